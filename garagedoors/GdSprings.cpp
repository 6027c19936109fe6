/*
 * Chooses the torsion springs of a door. From the form's sizes, lift type and drum and the given
 * weights it works out the turns and the torque per turn, asks the catalogue for candidates, and
 * keeps those that last the required cycles and fit the door width. The results go into the item's
 * list of choices as display texts, and the code, length and diameter of a chosen spring are later
 * read back out of such a text by position. The entry format and the functions that parse it must
 * therefore change together. Input that can't be calculated ends in a SpringError with a message
 * to show.
 */
#include "garagedoors/GdSprings.h"

#include "catalogue/DoorPanelKits.h"
#include "garagedoors/GdCatalogue.h"
#include "platform/win/Formats.h"
#include "shell/helpers.h"

#include <cmath>

namespace gd {

namespace {

const QString NoSpringsForLiftType = QStringLiteral("Для типу підйому \"%1\" пружини не розраховуються!");
const QString NoDrumDiameter = QStringLiteral("Барабан \"%1\" не має діаметра: пружини не розраховуються!");
const QString ZeroDivisor = QStringLiteral("Розміри воріт не дозволяють розрахувати пружини (%1)!");
const QString NotANumber = QStringLiteral("Неправильне значення \"%1\" для розрахунку пружин!");

// The code becomes the middle part of a spring code. It must stay one character, because
// springDiameterCode takes back just one. The plug allowance is counted per spring, the end
// allowance once per door.
struct InnerDiameter {
    int diameter;
    const char* code;
    double plugAllowance, endAllowance;
};
constexpr InnerDiameter InnerDiameters[] = {
    {51, "1", 98.0, 190}, {67, "2", 110.0, 190}, {95, "3", 110.5, 400}, {152, "6", 103.5, 400}};

const InnerDiameter* innerDiameter(int diameter) {
    for (const InnerDiameter& row : InnerDiameters) {
        if (row.diameter == diameter)
            return &row;
    }
    return nullptr;
}

// The cycle classes from the top, with the index of their column in SpringRow::cycles.
constexpr double ClassBounds[] = {100000, 50000, 25000, 20000, 15000, 10000};
// The two arrays run in step, from the longest life down, while SpringRow::cycles runs upwards:
// column 0 is the 10 000 class and column 5 the 100 000 class.
constexpr size_t ClassColumns[] = {5, 4, 3, 2, 1, 0};

// Takes a decimal comma or point. Unlike sizeOrZero, it does not count an empty box as 0 but
// throws, and the message quotes the text as entered.
double number(const QString& text) {
    bool ok = false;
    const double value = QString(text).replace(QLatin1Char(','), QLatin1Char('.')).trimmed().toDouble(&ok);
    if (!ok)
        throw SpringError(NotANumber.arg(text));
    return value;
}

// A divisor of the arithmetic; a zero one stops the calculation.
double divisor(double value, const char* what) {
    if (value == 0 || !std::isfinite(value))
        throw SpringError(ZeroDivisor.arg(QString::fromUtf8(what)));
    return value;
}

// Numbers as the entries show them: shortest general form with a decimal comma.
QString general(double value) {
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Keeps a comma in whole diameters too, 6 becoming "6,0", because wireDigits finds the wire by its
// comma.
QString wireText(double wire) {
    QString text = general(wire);
    if (!text.contains(QLatin1Char(',')))
        text += QStringLiteral(",0");
    return text;
}

double cut(double value, double scale) {
    return std::trunc(value * scale) / scale;
}

bool isHighLift(const QString& liftType) {
    return liftType.startsWith(QStringLiteral("високий")) ||
           liftType.startsWith(QStringLiteral("похилий високий"));
}

// The load at the open position.
double openLoad(const GdFormState& s, const SpringLoad& load, double alpha) {
    const QString& type = s.doorType();
    const QString& lift = s.text(DoorSlot::HeadroomType);
    const double w = number(s.text(DoorSlot::Width));
    const double h = number(s.text(DoorSlot::Height));
    const double hl = number(s.text(DoorSlot::LintelToTrack));
    const double wl = load.leafWeight, wb = load.bottomPanelWeight, hb = load.bottomPanelHeight;
    const bool standard =
        lift == QStringLiteral("стандартний") || lift == QStringLiteral("стандартний понижений");
    // Here wv is the weight of the panels above the bottom one that still hang vertically; the
    // rest counts by the sine of the pitch. With a leaf of 100, a bottom panel of 20 by 500, a
    // height of 2500 and a lift of 1000, wv is 80 * 500 / 2000 = 20, so a pitch of 0 gives 40.
    const auto highLift = [&](double wv) { return wb + wv + std::sin(alpha) * (wl - wv - wb); };
    if (type == GarageDoor) {
        if (standard)
            return 0.68 * wb;
        if (lift == QStringLiteral("низький"))
            return 0.54 * wb;
        if (lift.startsWith(QStringLiteral("високий")))
            return highLift((wl - wb) * (hl - hb) / divisor(h - hb, "висота без нижньої панелі"));
        return 0;
    }
    if (type != IndustrialDoor)
        return 0;
    const double rest = std::sin(alpha) * (wl - wb);
    if (standard)
        return 0.68 * wb + rest;
    if (lift == QStringLiteral("низький"))
        return 0.54 * wb + rest;
    if (lift == QStringLiteral("похилий"))
        return wb * (w < 4500 ? 0.8 : 1.0) + rest;
    if (lift.startsWith(QStringLiteral("високий")))
        return highLift((wl - wb) * (hl - hb) / divisor(h - hb, "висота без нижньої панелі"));
    if (lift.startsWith(QStringLiteral("похилий високий")))
        return highLift((wl - wb) * hl / divisor(h, "висота"));
    if (lift.startsWith(QStringLiteral("вертикальний")))
        return wl;
    // A lift type without a rule gives no load rather than an error; turnsAndTorque is what
    // rejects lifts it can't compute.
    return 0;
}

struct Turns {
    double turns, torquePerTurn;
};

Turns turnsAndTorque(GdCatalogue& catalogue, const GdFormState& s, const SpringLoad& load) {
    const QString& drumName = s.text(DoorSlot::Drum);
    const QString& lift = s.text(DoorSlot::HeadroomType);
    double d = load.drumDiameter, r = 0, wraps = 0;
    if (const std::optional<DrumRow> drum = catalogue.drum(drumName)) {
        // The catalogue's drum overrides the diameter passed in with the load. That diameter
        // serves only a drum the catalogue lacks, which is then treated as having no rise.
        d = 2 * drum->flatMoment;
        r = drum->risePerWrap;
        wraps = drum->spiralWraps;
    }
    if (d <= 0)
        throw SpringError(NoDrumDiameter.arg(drumName));
    const double ls = 2 * 3.14 * wraps * wraps * r;
    // Both surcharges enter only the branch for standard, low and inclined lifts below.
    const double k1 = 0.06;
    const double k2 = drumName == QStringLiteral("FFNL10") ? 0 : 0.03;
    const double h = number(s.text(DoorSlot::Height));
    const double hl = number(s.text(DoorSlot::LintelToTrack));
    const double alpha = number(s.text(DoorSlot::Pitch)) * M_PI / 180;
    const double n = divisor(number(s.text(DoorSlot::SpringsQuantity)), "кількість пружин");
    const double c = load.cableDiameter, wl = load.leafWeight;
    const double wo = openLoad(s, load, alpha);
    const double radius = (d + c) / 2;
    // Torque per spring with the door open; the arm reaches to the middle of the cable, hence the
    // added cable diameter in radius.
    const double mo = 9.81 * wo * radius / n;

    double t = 0, q = 0;
    if (lift.left(11) == QStringLiteral("стандартний") || lift == QStringLiteral("низький") ||
        lift == QStringLiteral("похилий")) {
        const double t0 = (h - ls) / divisor(3.14 * d, "діаметр барабана");
        const double mc = (1 + k1) * 9.81 * wl * radius / n;
        q = (mc - mo) * (1 + k2) / divisor(t0, "витки барабана");
        // The turns beyond t0 are those that still hold the open door. Leaving k2 aside, t0 = 8,
        // mc = 100 and mo = 20 give q = 10 and t = 10, and 10 turns of 10 are again the closed
        // torque of 100.
        t = t0 + mo / divisor(q, "момент на виток");
    } else if (isHighLift(lift)) {
        double x = 0, rho = d / 2, m = 0;
        for (;;) {
            // Each wrap is wider than the last by the drum's rise. Whole wraps are counted until
            // one would pass the high lift; that wrap is taken back and counted in part. With d =
            // 100, r = 5 and hl = 1000, two wraps take 722.2 and the third, 408.2 long, adds 0.68.
            rho += r;
            x += 2 * rho * 3.14;
            if (hl > x) {
                m += 1;
            } else {
                x -= 2 * rho * 3.14;
                break;
            }
        }
        const double w = m + (hl - x) / (6.28 * rho);
        const double t0 = (h - hl) / (3.14 * d);
        const double re = r * w + d / 2;
        const double mc = 9.81 * wl * (c / 2 + re) / n;
        q = (mc - mo) / divisor(t0 + w, "витки барабана");
        t = t0 + w + mo / divisor(q, "момент на виток");
    } else if (lift.startsWith(QStringLiteral("вертикальний"))) {
        double x = 0, rho = d / 2, m = 0, f = 0;
        while (h >= x) {
            // A wrap is measured at its mean diameter, as the radius grows by r along it. The
            // fraction f is set for the wrap that comes next, so leaving the loop on that wrap
            // keeps the right value.
            x += (2 * rho + r) * 3.14;
            if (h <= x)
                break;
            m += 1;
            rho += r;
            f = (h - x) / ((2 * rho + r) * 3.14);
        }
        const double w = m + f;
        const double re = r * w + d / 2;
        const double mc = 9.81 * wl * (c / 2 + re) / n;
        q = (mc - mo) / divisor(w, "витки барабана");
        t = w + mo / divisor(q, "момент на виток");
    } else {
        throw SpringError(NoSpringsForLiftType.arg(lift));
    }
    // The turns are cut down to a tenth, while the torque per turn stays unrounded.
    return {cut(t, 10), q};
}

// The cycles a spring row lasts at the turns: class bound and interpolated value; none when the
// row does not last 10 thousand cycles.
struct Cycles {
    double bound, value;
};
std::optional<Cycles> cyclesAt(const SpringRow& row, double turns) {
    for (size_t i = 0; i < std::size(ClassBounds); ++i) {
        const double tLo = row.cycles[ClassColumns[i]];
        // Finds the longest-lived class whose turn limit covers the need, then interpolates
        // towards the class above. With limits of 8 turns at 25 000 and 7 at 50 000, a need of 7.5
        // gives the bound 25 000 and the value 37 500. The top class returns before the lookup at
        // i - 1.
        if (tLo < turns)
            continue;
        const double cLo = ClassBounds[i];
        if (cLo >= 100000)
            return Cycles{cLo, 100000};
        const double tHi = row.cycles[ClassColumns[i - 1]];
        const double cHi = ClassBounds[i - 1];
        return Cycles{cLo, cLo + (tLo - turns) * (cHi - cLo) / divisor(tLo - tHi, "ресурс пружини")};
    }
    return std::nullopt;
}

QString entryText(const SpringRow& row, double shownCycles) {
    const QString description = wireText(row.wireDiam) + QStringLiteral(" x ") +
                                QString::number(row.innerDiam) + QStringLiteral(" x ") + general(row.length);
    return description + QStringLiteral("  ( ") + general(shownCycles) +
           (shownCycles == 100 ? QStringLiteral("K+ )") : QStringLiteral("K )"));
}

// The parts of an entry: wire digits ("60") and inner diameter ("67").
QString wireDigits(const QString& entry) {
    const qsizetype comma = entry.indexOf(QLatin1Char(','));
    if (comma < 0)
        return QString();
    // Takes one digit after the comma, so "6,0" becomes "60", which springCode divides by 10
    // again.
    return entry.left(comma) + entry.mid(comma + 1, 1);
}

QString innerDiameterText(const QString& entry) {
    const qsizetype x = entry.indexOf(QLatin1Char('x'));
    if (x < 0)
        return QString();
    return entry.mid(x + 2, 3).remove(QLatin1Char(' '));
}

} // namespace

SpringError::SpringError(const QString& message) : std::runtime_error(message.toStdString()) {}

// Only panels 500 and 610 high add weight, and the catalogue is asked only for heights the set
// contains. The panels are wider than the opening by 20 or 28 mm: at a width of 3000 with standard
// lift, four 500 panels at 6 per metre weigh 3028 * 24 / 1000 = 72.672.
double leafWeight(GdCatalogue& catalogue, const GdFormState& s, const std::vector<int>& panelSet) {
    int n500 = 0, n610 = 0;
    for (const int height : panelSet) {
        n500 += height == 500;
        n610 += height == 610;
    }
    static const std::pair<const char*, const char*> Surfaces[] = {
        {"вудгрейн", "WG"}, {"штукко", "ST"}, {"гладка", "SM"}, {"сендгрейн", "SG"}, {"полігрейн", "PG"}};
    QString surface;
    for (const auto& [name, code] : Surfaces) {
        if (s.text(DoorSlot::PanelStructure) == QString::fromUtf8(name))
            surface = QString::fromLatin1(code);
    }
    const double width = number(s.text(DoorSlot::Width)) +
                         (s.text(DoorSlot::HeadroomType) == QStringLiteral("низький") ? 20 : 28);
    const QString kitStem = panelKitStem(s.text(DoorSlot::Panel)) + surface;
    const auto perMetre = [&](int count, const char* height) {
        return count > 0
                   ? catalogue.panelWeightPerMetre(kitStem + QLatin1Char(' ') + QString::fromLatin1(height),
                                                   s.text(DoorSlot::PanelColor))
                   : 0.0;
    };
    return width * (perMetre(n610, "610") * n610 + perMetre(n500, "500") * n500) / 1000;
}

TorsionSprings searchTorsionSprings(GdCatalogue& catalogue, const GdFormState& s, const SpringLoad& load,
                                    orders::ItemBuffers& item) {
    // Nothing of the previous door carries over: turns, length and code start empty.
    TorsionSprings found;
    const QString remembered = s.text(DoorSlot::Spring);
    // Cleared before anything can throw, so a failed calculation does not leave the previous
    // door's springs on offer.
    item.springChoices.clear();

    const QString typeText = s.text(DoorSlot::TorsionSpringType).left(3).remove(QLatin1Char(' '));
    // The type text starts with the cycles in thousands: "25 " at its head means 25 000.
    const double requiredCycles = number(typeText) * 1000;
    const double width = number(s.text(DoorSlot::Width));
    const double n = number(s.text(DoorSlot::SpringsQuantity));

    const Turns needed = turnsAndTorque(catalogue, s, load);
    const double t = needed.turns;
    const double q = needed.torquePerTurn * (1 - load.reductionPercent / 100);
    found.turns = t;
    found.torquePerTurn = q;
    // Called only for its check: a zero or non-finite torque must stop here, before the catalogue
    // search and the coil count use it.
    divisor(q, "момент на виток");

    const bool upTo67 =
        s.doorType() == GarageDoor && s.text(DoorSlot::HeadroomType) != QStringLiteral("високий");
    const SpringRow* previous = nullptr;
    const std::vector<SpringRow> candidates = catalogue.springCandidates(t, q, upTo67);
    for (const SpringRow& candidate : candidates) {
        // Only neighbours are compared, so this relies on the catalogue returning rows of the same
        // wire and inner diameter together.
        const bool same = previous && previous->wireDiam == candidate.wireDiam &&
                          previous->innerDiam == candidate.innerDiam;
        previous = &candidate;
        if (same)
            continue;
        const double d = candidate.wireDiam;
        const double coils =
            206000 * Power(d, 4) / divisor(10.2 * (d + candidate.innerDiam) * q, "момент на виток");
        // Rounds to a whole millimetre first and then up to the next ten, so 580.3 stays 580 while
        // 581.84 becomes 590.
        const int length = 10 * CeilToInt(std::nearbyint((coils + 4) * d + 20) / 10);
        const InnerDiameter* inner = innerDiameter(candidate.innerDiam);
        const std::optional<SpringRow> row = catalogue.springOfLength(d, candidate.innerDiam, length);
        if (!row)
            continue;
        const std::optional<Cycles> cycles = cyclesAt(*row, t);
        if (!cycles)
            continue;
        // A wound spring grows by one wire diameter per turn. Two springs of 590 with wire 6,
        // inner diameter 67 and 8.4 turns need 2 * (590 + 110 + 50.4) + 190 = 1690.8.
        const double space =
            n * (length + (inner ? inner->plugAllowance : 0) + t * d) + (inner ? inner->endAllowance : 0);
        // The class bound decides, not the interpolated value: a spring shown with 37,5K counts as
        // 25 000.
        if (cycles->bound < requiredCycles || width < space)
            continue;
        // Cuts to a tenth of a thousand: 37 560 gives 375 and then 37.5.
        const double shown = cut(cycles->value / 100, 1) / 10;
        if (found.firstCode.isEmpty()) {
            found.firstCode = general(d * 10) + QLatin1Char('-') +
                              QString::fromLatin1(inner ? inner->code : "") + QLatin1Char('-') +
                              general(row->fullLength) + QStringLiteral("PS");
            found.firstLength = int(row->length);
            found.firstCycles = general(shown) + QLatin1Char('K');
        }
        item.springChoices.append(entryText(*row, shown));
    }
    // One blank entry keeps the list from being empty, which first() below requires.
    if (item.springChoices.isEmpty())
        item.springChoices.append(QString());
    found.selected = item.springChoices.contains(remembered) ? remembered : item.springChoices.first();
    found.panelsWeightText = win::formatFloat(load.leafWeight, 1);
    found.turnsText = win::formatFloat(t, 1);
    return found;
}

// Rebuilds the code from the entry's text and the catalogue's full length: "6,0 x 67 x 590" with a
// full length of 620 gives "60-2-620PS" after the prefix. An entry that can't be read or isn't in
// the catalogue falls back to the first spring found, and if there was none, only the prefix
// remains.
QString springCode(GdCatalogue& catalogue, const QString& entry, const QString& prefix,
                   const TorsionSprings& found) {
    const QString digits = wireDigits(entry);
    const QString inner = innerDiameterText(entry);
    const int length = springLength(entry, found);
    bool wireOk = false, innerOk = false;
    const double wire = digits.toDouble(&wireOk) / 10;
    const int innerDiam = inner.toInt(&innerOk);
    const InnerDiameter* row = innerOk ? innerDiameter(innerDiam) : nullptr;
    if (entry.isEmpty() || !wireOk || !row)
        return prefix + found.firstCode;
    const std::optional<double> fullLength = catalogue.springFullLength(wire, innerDiam, length);
    if (!fullLength)
        return prefix + found.firstCode;
    return prefix + digits + QLatin1Char('-') + QString::fromLatin1(row->code) + QLatin1Char('-') +
           general(*fullLength) + QStringLiteral("PS");
}

// Reads the five characters after the second "x", which hold a space and up to four digits. Text
// that is no whole number gives the first spring's length.
int springLength(const QString& entry, const TorsionSprings& found) {
    const qsizetype first = entry.indexOf(QLatin1Char('x'));
    const qsizetype next = first < 0 ? -1 : entry.indexOf(QLatin1Char('x'), first + 1);
    if (next < 0)
        return found.firstLength;
    bool ok = false;
    const int length = entry.mid(next + 1, 5).remove(QLatin1Char(' ')).toInt(&ok);
    return ok ? length : found.firstLength;
}

// Without a diameter in the entry, the character after the first dash of the first code is used,
// so "60-2-620PS" gives "2". A diameter missing from the table gives an empty text.
QString springDiameterCode(const QString& entry, const TorsionSprings& found) {
    const QString inner = innerDiameterText(entry);
    if (inner.isEmpty()) {
        const qsizetype dash = found.firstCode.indexOf(QLatin1Char('-'));
        return dash < 0 ? QString() : found.firstCode.mid(dash + 1, 1);
    }
    const InnerDiameter* row = innerDiameter(inner.toInt());
    return row ? QString::fromLatin1(row->code) : QString();
}

// None means there is no list to choose from. Otherwise the stored text is preferred, then the
// current one if the stored text is empty, and the first choice replaces a spring no longer
// offered.
std::optional<QString> restoredSpring(const QStringList& choices, const QString& text,
                                      const QString& current) {
    if (choices.isEmpty())
        return std::nullopt;
    const QString wanted = text.isEmpty() ? current : text;
    return choices.contains(wanted) ? wanted : choices.first();
}

} // namespace gd
