/*
 * Works out the sizes, weight, torque and part counts of a roller shutter from the form's texts,
 * and checks them against limits held in tables. The functions keep no state of their own: they
 * read the RollState and ask the catalogue for profile, bottom slat and guide figures. Results
 * build on each other, with slat length and slat count giving the curtain weight, the weight
 * giving the torque, and the guide length entering the choice of lock type. An Outcome separates a
 * calculation that failed, such as a size that is not a number, from one that succeeded, whose
 * value may still be empty when inputs are missing. The order of table rows matters where the last
 * or the first match decides.
 */
#include "rollers/RollRules.h"

#include "platform/win/Formats.h"
#include "shell/helpers.h"

#include <QStringView>
#include <algorithm>
#include <array>
#include <cmath>

namespace roll {

namespace {

// A short list of texts in a table row; a null entry ends it, an empty list matches anything.
template <std::size_t N> using Texts = std::array<QStringView, N>;

// Unfilled places of the array are null views, so the first null ends the list. An empty list
// therefore matches nothing here, which is what the torque table needs; anyOrListed gives it the
// opposite meaning.
template <std::size_t N> bool listed(const Texts<N>& texts, const QString& text) {
    for (QStringView entry : texts) {
        if (entry.isNull())
            break;
        if (entry == text)
            return true;
    }
    return false;
}

template <std::size_t N> bool anyOrListed(const Texts<N>& texts, const QString& text) {
    return texts[0].isNull() || listed(texts, text);
}

// Slat length: W minus the deduction of the last row that matches.
struct SlatLengthRow {
    Texts<2> guides;
    Texts<2> profiles;
    QStringView lock;
    QStringView box;
    int deductionMm;
};

// General rows stand before special ones because a later match overrides an earlier one. Guide PP
// 70+ gives 70, then 92, and with profile AEG 56 finally 94. The row for box 360 is last and so
// outweighs any guide; a new row must be placed with this in mind.
const SlatLengthRow SlatLengthRows[] = {
    {{}, {}, {}, {}, 70},
    {{u"PP 53+", u"PK 53+"}, {}, u"автозамок", {}, 75},
    {{u"PP 66+"}, {u"PA 52"}, {}, {}, 73},
    {{u"PP 66+"}, {u"PA 55", u"PE 63"}, {}, {}, 82},
    {{u"GRM 66x27+"}, {}, {}, {}, 80},
    {{u"PP 70+"}, {}, {}, {}, 92},
    {{u"PP 70+"}, {u"AEG 56"}, {}, {}, 94},
    {{u"PP 75+"}, {}, {}, {}, 102},
    {{u"PP 250+"}, {}, {}, {}, 98},
    {{u"PP 100+"}, {}, {}, {}, 104},
    {{}, {}, {}, u"360", 122},
};

// Torque factor k by shaft and profile; pairs that are missing have no value.
struct TorqueRow {
    QStringView shaft;
    Texts<8> profiles;
    double k;
};

// Shaft and profile must match exactly, and torqueFactor takes the first row that does. A profile
// should therefore stand in one row per shaft.
const TorqueRow TorqueRows[] = {
    {u"40", {u"PA 37", u"PA 375", u"PA 39"}, 2.3},
    {u"40", {u"PA 41", u"PA 42", u"PA 45", u"PD 45", u"PH 45"}, 2.9},
    {u"60", {u"PA 37", u"PA 375", u"PA 39", u"PA 41", u"PA 45", u"PD 45", u"PH 45"}, 2.9},
    {u"60", {u"PA 42", u"PA 52", u"PA 55", u"PH 55"}, 3.7},
    {u"60", {u"PA 77", u"AEG 56", u"PD 77", u"PH 77"}, 4.8},
    {u"60", {u"PE 44", u"PE 63", u"PE 45"}, 4.9},
    {u"70", {u"PA 37", u"PA 375", u"PA 39", u"PA 41", u"PA 45", u"PD 45", u"PH 45"}, 2.9},
    {u"70", {u"PA 42", u"PA 52", u"PA 55", u"PH 55"}, 3.8},
    {u"70", {u"PA 77", u"AEG 56", u"PD 77", u"PH 77"}, 4.8},
    {u"70", {u"PE 44", u"PE 63", u"PE 45"}, 4.9},
    {u"102", {u"PA 77", u"AEG 56", u"PD 77"}, 4.9},
    {u"102", {u"PE 44", u"PE 63"}, 5},
};

// What a control type can move; 0 is no bound. A row applies when its control type and manual
// control (empty: any) match and, for rows that ask for it, the emergency release is ticked.
struct ControlLimit {
    QStringView controlType;
    QStringView manualControl;
    bool withManualOverride;
    double maxWeightKg;
    int maxHeightMm;
    int minWidthMm;
};

// Rows add up instead of replacing each other. A cassette must keep to 15 kg and 2500 mm and also
// to the 250 mm width of the general manual row; a motor with emergency release meets both 600 and
// 750, so 750 decides.
const ControlLimit ControlLimits[] = {
    {u"ручний", u"касета", false, 15, 2500, 0},
    {u"ручний", u"касета Mignon", false, 20, 0, 0},
    {u"ручний", u"редукторний", false, 35, 0, 0},
    {u"ручний", u"кордовий (під стальний тросик)", false, 80, 0, 0},
    {u"ручний", {}, false, 0, 0, 250},
    {u"пружина", {}, false, 0, 0, 580},
    {u"двигун", {}, false, 0, 0, 600},
    {u"двигун", {}, true, 0, 0, 750},
};

// Manual controls too weak for the curtain: the first that matches adds its line.
struct ManualWeightFault {
    QStringView manualControl;
    double maxWeightKg;
    QStringView line;
};

// The weights repeat those in ControlLimits: this table words the fault and that one refuses the
// item. Change them together, or the list and the OK check will disagree.
const ManualWeightFault ManualWeightFaults[] = {
    {u"касета", 15, u"Завелика вага для касети!"},
    {u"касета Mignon", 20, u"Завелика вага для касети Mignon!"},
    {u"редукторний", 35, u"Завелика вага для редуктора!"},
    {u"кордовий (під стальний тросик)", 80, u"Завелика вага для корда!"},
};

// Slats an automatic lock leaves without its own end piece.
struct AutoLockFreeSlats {
    Texts<4> profiles;
    int slats;
};

// A profile that is not listed has no free slats. The counts are even, which endPieceCount relies
// on to give an even number of pieces.
const AutoLockFreeSlats AutoLockFree[] = {
    {{u"PA 37", u"PA 39"}, 16},
    {{u"PA 42", u"PA 45", u"PD 45", u"PH 45"}, 14},
};

} // namespace

int slatWidth(const RollState& s, RollCatalogue& catalogue) {
    const std::optional<SlatProfile> profile = catalogue.slatProfile(s.slat.text);
    // A profile the catalogue lacks gives 0, which slatCount must catch before it divides.
    return profile ? profile->slatWidthMm : 0;
}

int bottomSlatWidth(const RollState& s, RollCatalogue& catalogue) {
    return catalogue.bottomSlatWidth(s.bottomSlat.text);
}

int guideWidth(const RollState& s, RollCatalogue& catalogue) {
    return catalogue.guideWidth(s.guide.text);
}

Outcome<int> slatCount(const RollState& s, RollCatalogue& catalogue, int boxMm) {
    // Inputs not filled in yet are no failure: the count is 0 and the caller goes on. Text that is
    // filled in but is not a number fails below.
    if (s.height.isEmpty() || s.slat.text.isEmpty() || s.bottomSlat.text.isEmpty())
        return {false, 0};
    const std::optional<int> height = toInt(s.height);
    // A caller trying out boxes passes the size; 0 means the box chosen in the state.
    const std::optional<int> box = boxMm != 0 ? std::optional<int>(boxMm) : toInt(s.box.text);
    const int sw = slatWidth(s, catalogue);
    // A profile without a slat width cannot be counted: the caller reports it.
    if (!height || !box || sw == 0)
        return {true, 0};
    const int bsw = bottomSlatWidth(s, catalogue);
    // The division is done in double so that the rounding up sees the fraction. Height 1500, box
    // 165, bottom slat 50 and slat 45 give 1285 / 45 = 28.56, rounded up to 29, plus 2 makes 31.
    return {false, CeilToInt(double(*height - *box - bsw) / sw) + 2};
}

Outcome<int> slatLength(const RollState& s) {
    const std::optional<int> width = toInt(s.width);
    if (!width)
        return {true, 0};
    int deduction = 0;
    // The loop runs to the end without a break, since the last match counts. The first table row
    // matches anything, so the deduction is at least set to 70: width 1200 gives 1130, or 1098
    // with guide PP 75+.
    for (const SlatLengthRow& row : SlatLengthRows) {
        if (anyOrListed(row.guides, s.guide.text) && anyOrListed(row.profiles, s.slat.text) &&
            (row.lock.isNull() || row.lock == s.lock.text) && (row.box.isNull() || row.box == s.box.text))
            deduction = row.deductionMm;
    }
    return {false, *width - deduction};
}

Outcome<int> guideLength(const RollState& s) {
    const std::optional<int> height = toInt(s.height);
    const std::optional<int> box = toInt(s.box.text);
    if (!height || !box)
        return {true, 0};
    const bool profile77 = s.slat.text == u"PA 77" || s.slat.text == u"PD 77";
    // These cases go without the extra 20 mm. Height 1500 and box 165 give 1335 here and 1355
    // otherwise; guide PP 75+ keeps the 20 mm even with a slide, unless the profile is one of the
    // two named above.
    if (profile77 || (s.guideWithSlide && s.guide.text != u"PP 75+"))
        return {false, *height - *box};
    return {false, *height - *box + 20};
}

// No value means that a required field is empty or the profile is unknown; failed means that a
// filled field could not be used. Callers have to test both.
Outcome<std::optional<double>> curtainWeight(const RollState& s, RollCatalogue& catalogue) {
    if (!requiredFilled(s))
        return {false, std::nullopt};
    const std::optional<SlatProfile> profile = catalogue.slatProfile(s.slat.text);
    if (!profile)
        return {false, std::nullopt};
    const Outcome<int> length = slatLength(s);
    const Outcome<int> count = slatCount(s, catalogue);
    if (length.failed || count.failed)
        return {true, std::nullopt};
    // The first factor is made double so that the product in square millimetres cannot overflow an
    // int. A length of 1130, slat width 45 and 31 slats give 1576350, or 1.57635 square metres,
    // which at 3 kg each weigh about 4.73 kg.
    const double areaMm2 = double(length.value) * profile->slatWidthMm * count.value;
    return {false, areaMm2 / 1000000.0 * profile->weightKgPerM2};
}

std::optional<double> torqueFactor(const QString& shaft, const QString& profile) {
    for (const TorqueRow& row : TorqueRows) {
        if (row.shaft == shaft && listed(row.profiles, profile))
            return row.k;
    }
    return std::nullopt;
}

// Stands in for a pair the table lacks, with the largest factor known for the shaft: 2.9 for shaft
// 40. For a shaft that is not in the table it is the largest of all, 5.
double assumedTorqueFactor(const QString& shaft) {
    double largest = 0;
    double largestOfShaft = 0;
    for (const TorqueRow& row : TorqueRows) {
        largest = std::max(largest, row.k);
        if (row.shaft == shaft)
            largestOfShaft = std::max(largestOfShaft, row.k);
    }
    return largestOfShaft > 0 ? largestOfShaft : largest;
}

Outcome<std::optional<double>> torque(const RollState& s, std::optional<double> weightKg) {
    const std::optional<int> height = toInt(s.height);
    if (!height)
        return {true, std::nullopt};
    if (!weightKg)
        return {false, std::nullopt};
    const double k = torqueFactor(s.shaft.text, s.slat.text).value_or(assumedTorqueFactor(s.shaft.text));
    // The height is taken in metres. For 1500 mm, a factor of 2.9 and 20 kg the result is (1.5 +
    // 2.9) * 20 / 10 = 8.8.
    return {false, (*height / 1000.0 + k) * *weightKg / 10};
}

Outcome<int> secublockType(const RollState& s, RollCatalogue& catalogue, int slats) {
    const std::optional<int> box = toInt(s.box.text);
    const std::optional<int> shaft = toInt(s.shaft.text);
    const Outcome<int> gl = guideLength(s);
    if (!box || !shaft || gl.failed)
        return {true, 0};
    const int sw = slatWidth(s, catalogue);
    // Slats of 77 mm use a fixed 15 in place of the catalogue's bottom slat width, which is then
    // not looked up.
    const int bsw = sw == 77 ? 15 : bottomSlatWidth(s, catalogue);
    // How far the curtain reaches above the guide, corrected by at most one slat. With bottom slat
    // 50, slat 45 and guide 1355, 31 slats give 90, which is over 45 + 10, so 30 slats are used
    // and give 45; 29 slats give 0, under 10, and also end at 45.
    int above = bsw + slats * sw - gl.value;
    if (above < 10)
        above = bsw + (slats + 1) * sw - gl.value;
    else if (above > sw + 10)
        above = bsw + (slats - 1) * sw - gl.value;
    // Measured from half the box size: box 165 and 45 above the guide give 82.5 - 45 = 37.5. The
    // value may be negative when the curtain reaches higher than that.
    const double distanceMm = *box / 2.0 - above;
    return {false, catalogue.secublockType(*shaft, *box, distanceMm)};
}

int endPieceCount(const RollState& s, int slats) {
    int count = 0;
    if (s.lock.text != AutoLock) {
        // An odd number of slats is rounded up to even: 31 slats take 32 pieces.
        count = slats % 2 != 0 ? slats + 1 : slats;
    } else {
        int free = 0;
        for (const AutoLockFreeSlats& row : AutoLockFree) {
            if (listed(row.profiles, s.slat.text))
                free = row.slats;
        }
        // With 14 free slats, 31 slats give 31 - 14 + 1 = 18 and 30 give 16. At 14 slats or fewer
        // the count stays 0 instead of going negative.
        if (slats > free)
            count = slats - free + (slats % 2 != 0 ? 1 : 0);
    }
    return s.slat.text == u"AEG 56" ? 2 * count : count;
}

// Tests only that the texts are not empty, not that they are numbers. The motor and the manual
// control are left out because they depend on the control type, so callers test the motor
// themselves.
bool requiredFilled(const RollState& s) {
    for (const QString* text : {&s.width, &s.height, &s.quantity, &s.slat.text, &s.guide.text, &s.shaft.text,
                                &s.box.text, &s.bottomSlat.text, &s.controlType, &s.lock.text}) {
        if (text->isEmpty())
            return false;
    }
    return true;
}

bool controlLimitsOk(const RollState& s, double weightKg) {
    const std::optional<int> width = toInt(s.width);
    const std::optional<int> height = toInt(s.height);
    if (!width || !height)
        return false;
    for (const ControlLimit& limit : ControlLimits) {
        if (limit.controlType != s.controlType)
            continue;
        if (!limit.manualControl.isNull() && limit.manualControl != s.manualControl.text)
            continue;
        if (limit.withManualOverride && !s.manualOverride)
            continue;
        // The bounds themselves are allowed: exactly 15 kg or 2500 mm passes for a cassette. A
        // bound of 0 is skipped for weight and height, while a minimum width of 0 needs no test of
        // its own.
        if ((limit.maxWeightKg > 0 && weightKg > limit.maxWeightKg) ||
            (limit.maxHeightMm > 0 && *height > limit.maxHeightMm) || *width < limit.minWidthMm)
            return false;
    }
    return true;
}

Outcome<QStringList> listFaults(const RollState& s, RollCatalogue& catalogue,
                                std::optional<double> weightKg) {
    const std::optional<int> width = toInt(s.width);
    const std::optional<int> height = toInt(s.height);
    if (!width || !height)
        return {true, {}};
    QStringList faults;
    const QString& profile = s.slat.text;
    if (!profile.isEmpty()) {
        const SlatProfile limits = catalogue.slatProfile(profile).value_or(SlatProfile{});
        // Width goes before area, and only one of the two is reported. The limits are in metres
        // and square metres, hence the factors 1000 and 1000000; the area is multiplied in double
        // because two four-digit sizes are safe in an int but longer ones may not be.
        if (limits.maxWidthM * 1000 < *width)
            faults << QStringLiteral("Для ") + profile + QStringLiteral(" максимальна ширина ролети - ") +
                          numberText(limits.maxWidthM) + QStringLiteral(" м");
        else if (limits.maxSquareM2 * 1000000 < double(*width) * *height)
            faults << QStringLiteral("Для ") + profile + QStringLiteral(" максимальна площа - ") +
                          numberText(limits.maxSquareM2) + QStringLiteral(" кв.м");
        if (*height >= 3000 && s.controlType == Spring)
            faults << QStringLiteral("Зверніть увагу, що при висоті ролети понад 3000 мм процес "
                                     "відкриття-закриття може бути ускладненим");
    }
    if (s.controlType == Manual) {
        if (*width < 250)
            faults << QStringLiteral("Мінімальна ширина ролети для ручного типу управління - 250 мм");
        // Without a weight, lines that depend on it are left out, while the width checks still
        // run.
        if (weightKg && *weightKg < 6)
            faults << QStringLiteral("Для ролети з вагою полотна < 6 кг з ручним управлінням можуть "
                                     "виникнути проблеми при підйомі-опусканні полотна");
        for (const ManualWeightFault& fault : ManualWeightFaults) {
            if (weightKg && fault.manualControl == s.manualControl.text && *weightKg > fault.maxWeightKg) {
                faults << fault.line.toString();
                break;
            }
        }
    }
    if (s.controlType == Motor && *width < 600)
        faults << QStringLiteral("Мінімальна ширина ролети для управління на двигуні - 600 мм");
    if (s.controlType == Spring) {
        if (*width < 580)
            faults << QStringLiteral("Мінімальна ширина ролети для управління на пружині - 580 мм");
        // The wording equals what noSpringWarning builds for shaft 102, so keep the two texts
        // alike.
        if (s.shaft.text == u"102")
            faults << QStringLiteral("Неможливо встановити пружину на 102 вал");
    }
    return {false, faults};
}

QString shownValue(std::optional<double> value) {
    return value ? win::formatFloat(*value, 3) : QStringLiteral("0");
}

QString numberText(double value) {
    // Fifteen significant digits hide the binary tail of a fraction, and the 'g' format drops
    // trailing zeros: 2.4 shows as 2,4 and 3.0 as 3.
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace roll
