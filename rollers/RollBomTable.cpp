/*
 * Holds the choice tables and the ordered rule list from which the component lines of a roller
 * shutter are built. A rule pairs a condition with a fixed code or with a function that finds one
 * by shaft, weight, profile, box height or lock; an empty code means that no line is written. Some
 * of these functions also change the build state: the slat count, the block count, the adapter or
 * the failure flag. Later rules rely on those changes, so a row's place in the list is part of its
 * meaning, and such a function must run only once per build.
 */
#include "rollers/RollBomTable.h"

#include <QStringView>
#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace roll::bom {

namespace {

// A short list of texts in a table row; a null entry ends it.
using Names = std::array<QStringView, 8>;

// Leaves a band open at one end: every finite weight is above -Infinite and below Infinite, so
// such a band needs no real limit there.
constexpr double Infinite = std::numeric_limits<double>::infinity();

// A weight band of a shaft: from < M (or <=) and M < to (or <=).
struct WeightBand {
    QStringView shaft;
    // Neighbouring bands share a bound, and the two flags decide which of them owns it. Setting
    // both to true would make the earlier row win; setting both to false leaves that exact weight
    // without a code.
    double from;
    bool fromIncluded;
    double to;
    bool toIncluded;
    QStringView code;
};

bool inBand(const WeightBand& band, const QString& shaft, double weightKg) {
    if (band.shaft != shaft)
        return false;
    const bool aboveFrom = band.fromIncluded ? weightKg >= band.from : weightKg > band.from;
    const bool belowTo = band.toIncluded ? weightKg <= band.to : weightKg < band.to;
    return aboveFrom && belowTo;
}

// The first matching band wins, and a shaft or weight outside the table gives an empty code. In
// Brackets, shaft "60" at exactly 45 kg gives "BBC 60", because that upper bound is included,
// while 45.1 kg gives "APB 60".
QString bandCode(const WeightBand* first, const WeightBand* last, const QString& shaft, double weightKg) {
    for (const WeightBand* band = first; band != last; ++band) {
        if (inBand(*band, shaft, weightKg))
            return band->code.toString();
    }
    return QString();
}

// Springs by shaft and spring load F = M × 1.2 (kg).
const WeightBand Springs[] = {
    {u"40", -Infinite, false, 6, false, u"SPR 4006"},  {u"40", 6, true, 10, false, u"SPR 4010"},
    {u"40", 10, true, 15, false, u"SPR 4015"},         {u"40", 15, true, 20, false, u"SPR 4020"},
    {u"40", 20, true, 24, false, u"SPR 4024"},         {u"40", 24, true, 25, false, u"SPR 4025"},
    {u"60", -Infinite, false, 15, false, u"SPR 6015"}, {u"60", 15, true, 24, false, u"SPR 6024"},
    {u"60", 24, true, 34, false, u"SPR 6034"},         {u"60", 34, true, 62, false, u"SPR 6062"},
    {u"70", -Infinite, false, 50, false, u"SPR 7050"}, {u"70", 50, true, 75, false, u"SPR 7072"},
    {u"70", 75, true, 100, false, u"SPR 70100"},
};

// End brackets by shaft and M; exactly 50 kg on "70" and "102" has none.
const WeightBand Brackets[] = {
    {u"40", -Infinite, false, Infinite, false, u"BBC 40"},
    {u"60", -Infinite, false, 45, true, u"BBC 60"},
    {u"60", 45, false, 60, true, u"APB 60"},
    {u"60", 60, false, Infinite, false, u"APB 60 AL"},
    {u"70", -Infinite, false, 50, false, u"APB 70"},
    {u"70", 50, false, Infinite, false, u"APB 70 AL"},
    {u"102", -Infinite, false, 50, false, u"APB 102 B"},
    {u"102", 50, false, Infinite, false, u"APB 102 S"},
};

// The first bearing by shaft and M.
const WeightBand Bearings[] = {
    {u"40", -Infinite, false, Infinite, false, u"LO 28"}, {u"60", -Infinite, false, 45, true, u"LO 28"},
    {u"60", 45, false, Infinite, false, u"LO 42"},        {u"70", -Infinite, false, 50, false, u"LO 42"},
    {u"70", 50, false, Infinite, false, u"SBB 32"},       {u"102", -Infinite, false, 50, false, u"LO 42"},
    {u"102", 50, false, Infinite, false, u"SBB 32"},
};

struct ShaftCode {
    QStringView shaft;
    QStringView code;
};

// The three shaft tables cover different shafts: "125" has a kit but neither bolts nor pins, and
// "102" has no pins. The lookup then returns an empty code, and the build leaves that line out.
const ShaftCode ShaftKits[] = {
    {u"40", u"SW 4006"},   {u"60", u"SW 6006"},   {u"70", u"SW 7012"},
    {u"102", u"SW 10206"}, {u"125", u"AW 12518"},
};
const ShaftCode ShaftBolts[] = {{u"40", u"PZ 45"}, {u"60", u"PZ 68"}, {u"70", u"PZ 78"}, {u"102", u"PZ 102"}};
const ShaftCode ShaftPins[] = {{u"40", u"PW 40"}, {u"60", u"PW 60"}, {u"70", u"PW 70"}};

// Taking the array by reference lets the compiler work out its size, so a table can grow without a
// count being kept beside it.
template <std::size_t N> QString shaftCode(const ShaftCode (&table)[N], const QString& shaft) {
    for (const ShaftCode& row : table) {
        if (row.shaft == shaft)
            return row.code.toString();
    }
    return QString();
}

// Windings by profile and box height (inclusive bounds).
struct WindingRow {
    Names profiles;
    int boxFrom, boxTo;
    QStringView code;
};

const Names WindingGroupM = {u"PA 37", u"PA 375", u"PA 39", u"PA 42", u"PA 45", u"PD 45", u"PH 45"};
const Names WindingGroupS = {u"PA 52", u"PE 44", u"PE 45"};
// Upper bound for rows without a height limit; it is the largest int, so the inclusive comparison
// holds for any box.
const int AnyBox = std::numeric_limits<int>::max();

// For the first two groups, heights between 165 and 180 match no row, so a box of 170 would get no
// winding line. The other profiles take one winding whatever the box.
const WindingRow WindingRows[] = {
    {WindingGroupM, 0, 165, u"WM 130"},
    {WindingGroupM, 180, AnyBox, u"WM 170"},
    {WindingGroupS, 0, 165, u"WMS 130"},
    {WindingGroupS, 180, AnyBox, u"WMS 170"},
    {{u"PH 55"}, 0, AnyBox, u"WMS 170"},
    {{u"PA 55", u"PE 63"}, 0, AnyBox, u"WS 190"},
    {{u"PA 77", u"AEG 56", u"PD 77", u"PH 77"}, 0, AnyBox, u"WD 190"},
};

// Anti-lift blocks by profile and lock type.
struct BlockRow {
    Names profiles;
    int type;
    QStringView code;
};

// This list fills all eight places of Names, so a ninth profile needs a larger array first.
const Names BlockGroupM = {u"PA 37", u"PA 375", u"PA 39", u"PA 42", u"PA 45", u"PE 44", u"PD 45", u"PH 45"};
const Names BlockGroupD = {u"PA 55", u"PA 77", u"PD 77", u"PE 63", u"AEG 56", u"PH 77"};

// A profile and type without a row, such as "PA 45" with type 4, gives an empty code. Then no
// block line is written, and the pins of rule 49 are left out too, because they wait for that
// line.
const BlockRow BlockRows[] = {
    {BlockGroupM, 2, u"WBM 2"}, {BlockGroupM, 3, u"WBM 3"}, {BlockGroupD, 3, u"WBD 3"},
    {BlockGroupD, 4, u"WBD 4"}, {{u"PH 55"}, 3, u"WBM 3"},  {{u"PH 55"}, 4, u"WBD 4"},
};
const Names BlocksAtLeastType3 = {u"PA 55", u"PA 77", u"PD 77", u"PH 77", u"PH 55", u"PE 63", u"AEG 56"};

// Shaft length Ls = W minus the deduction of the control, minus 5 mm per second bearing where
// the row says so. Columns: spring, cassette, Mignon, gear, cord, motor.
struct ShaftLengthRow {
    Names guides;
    // Indexed by the result of controlColumn, so the order here and the numbers there must change
    // together. That function can return -1, which has to be ruled out before indexing.
    int deductionMm[6];
    bool perBearing;
};

// The last row has the same deduction in all six columns and no bearing part, so its result does
// not depend on the control.
const ShaftLengthRow ShaftLengths[] = {
    {{u"PP 53+", u"PP 65+", u"PP 66+"}, {60, 45, 45, 60, 45, 55}, true},
    {{u"PP 75+", u"PP 70+"}, {70, 55, 55, 60, 55, 65}, true},
    {{u"PP 250+", u"PP 100+"}, {105, 105, 105, 105, 105, 105}, false},
};

QString boxSK(Bom& b) {
    return QStringLiteral("SK 45/") + b.s.box.text;
}
QString boxBS(Bom& b) {
    return QStringLiteral("BS 45/") + b.s.box.text;
}
QString profileCode(Bom& b) {
    return b.profile();
}
QString shaftKit(Bom& b) {
    return shaftCode(ShaftKits, b.shaft());
}
QString guideCode(Bom& b) {
    return b.s.guide.text;
}
// The profile decides first, and the guide matters for "AEG 56" only. Everything else, including
// "AEG 56" on another guide, ends at "IS 11".
QString guideSeal(Bom& b) {
    if (b.profile77())
        return QStringLiteral("IS 2");
    if (b.profile() == u"AEG 56" && b.s.guide.text == u"GRM 66x27")
        return QStringLiteral("IS 12");
    return QStringLiteral("IS 11");
}
// A key lock replaces the chosen slat by an "R" code on the 77 profiles and on "AEG 56", but not
// on the others. Elsewhere the chosen code is kept, with a "+" added unless the control is a motor
// or, outside the 77 profiles, the lock is AutoLock.
QString bottomSlatCode(Bom& b) {
    const QString& code = b.s.bottomSlat.text;
    // KeyLock3Yellow is tested by itself here, while the rules for the lock parts ask keyLock()
    // alone.
    const bool keyLock = b.keyLock() || b.lock() == KeyLock3Yellow;
    if (b.profile77()) {
        if (keyLock)
            return QStringLiteral("ESR 77R");
        return b.control() == Motor ? code : code + QLatin1Char('+');
    }
    if (b.profile() == u"AEG 56") {
        if (keyLock)
            return QStringLiteral("ESR 60R");
        // Raises the slat count by one as well as choosing the code. The profile line of rule 2
        // has to exist by then, and calling this function again would add another slat.
        b.addSlats(1);
        return QStringLiteral("ES 7");
    }
    return b.lock() == AutoLock || b.control() == Motor ? code : code + QLatin1Char('+');
}
QString bottomSeal(Bom& b) {
    if (b.profile77())
        return QStringLiteral("IS 1");
    return b.profile() == u"AEG 56" ? QStringLiteral("IS 9") : QStringLiteral("IS 19");
}
QString springCode(Bom& b) {
    return springFor(b.shaft(), b.v.weightKg);
}
QString endPiece2(Bom& b) {
    return QStringLiteral("APA ") + b.profileEnd() + QStringLiteral("/2");
}
QString endPiece1(Bom& b) {
    return QStringLiteral("APA ") + b.profileEnd() + QStringLiteral("/1");
}
QString bracketCode(Bom& b) {
    return bandCode(std::begin(Brackets), std::end(Brackets), b.shaft(), b.v.weightKg);
}
// Both bearing rows of rule 26 start from this code, so the second bearing always follows from the
// first. Shaft "125" has no band and gets neither.
QString firstBearing(const Bom& b) {
    return bandCode(std::begin(Bearings), std::end(Bearings), b.shaft(), b.v.weightKg);
}
QString bearing1Code(Bom& b) {
    return firstBearing(b);
}
// Second bearings are needed only for boxes from 250 up, or for a 205 box wider than 3000 mm: at
// 3000 the answer is 0, at 3001 the control decides. The result is also what shortens the shaft,
// by way of the line that rule 26 writes.
int secondBearingCount(const Bom& b) {
    if (!(b.v.boxMm >= 250 || (b.v.boxMm == 205 && b.v.widthMm > 3000)))
        return 0;
    if (b.control() == Spring)
        return 1;
    if (b.cassette())
        return 2;
    if (b.manualIs({Gear, Cord}))
        return 1;
    // With a motor, the manual override takes the count from 1 to 2.
    if (b.control() == Motor)
        return b.s.manualOverride ? 2 : 1;
    return 0;
}
// Only the code is wanted here. The build asks bearing2 again for the quantity, so both answers
// come from the same state and agree.
QString bearing2Code(Bom& b) {
    int count = 0;
    return bearing2(b, &count);
}
// Profile and box height must both match the same row; when none does, the empty code drops the
// winding line.
QString windingCode(Bom& b) {
    for (const WindingRow& row : WindingRows) {
        if (calculators::isOneOf(b.profile(), row.profiles) && b.boxIn(row.boxFrom, row.boxTo))
            return row.code.toString();
    }
    return QString();
}
QString boltCode(Bom& b) {
    return shaftCode(ShaftBolts, b.shaft());
}
QString motorCode(Bom& b) {
    return b.s.motor.text;
}
// Turns the answer "0" into an empty code, so that the build writes no line instead of one with
// the code "0".
QString usable(const QString& code) {
    return code == u"0" ? QString() : code;
}
QString tileCode(Bom& b) {
    return usable(b.kits.motorTile(b.s.motor.text));
}
QString adapterCode(Bom& b) {
    // The unfiltered answer is kept in the state because the condition of rule 45 compares it with
    // "AC67-2" to add a further part. Rule 44 therefore has to stay ahead of rule 45.
    b.adapter = b.kits.motorAdapter(b.s.motor.text, b.shaft());
    return usable(b.adapter);
}
QString aegFiller(Bom& b) {
    // The filler comes with three more slats. They are added before rule 47 looks for the lock
    // type, so that search already works with the raised count.
    b.addSlats(3);
    return QStringLiteral("AEG 56 F");
}
// Rule 47: the number of blocks and the lock type of the curtain, moving the slat count by one
// up or two down when the count itself gives no type.
QString blockCode(Bom& b) {
    // One block per 500 mm of slat length after the first 450 mm, plus one, and never fewer than
    // 2. A slat of 1960 mm gives 1510 / 500 = 3.02, rounded to 3, so 4 blocks and later 8 pins. In
    // the default rounding mode halves go to the even number: 1700 mm gives 2.5, so 2, and 3
    // blocks.
    b.blockCount = std::max(2, int(std::nearbyint((b.v.slatLengthMm - 450) / 500.0)) + 1);
    // Asks for the type at the present slat count. The failure flag is only ever added to, so a
    // later good answer in the same search cannot hide an earlier failed one.
    const auto typeFor = [&b]() {
        const Outcome<int> type = secublockType(b.s, b.catalogue, b.slats());
        b.failed = b.failed || type.failed;
        return type.value;
    };
    // Type 0 means that the count fits no lock. From 20 slats the search tries 20, then 21, then
    // 19, the step of -2 undoing the first move as well. The count is left where the search ends,
    // since the type found belongs to that count; after three misses type 3 is taken.
    int type = typeFor();
    if (type == 0) {
        b.addSlats(1);
        type = typeFor();
        if (type == 0) {
            b.addSlats(-2);
            type = typeFor();
            if (type == 0)
                type = 3;
        }
    }
    // Raises a found type 2 to 3 for profiles that have no type 2 row; types 3 and 4 stay as they
    // are. It must come before the table lookup, or those profiles would get no block.
    if (calculators::isOneOf(b.profile(), BlocksAtLeastType3))
        type = std::max(type, 3);
    for (const BlockRow& row : BlockRows) {
        if (row.type == type && calculators::isOneOf(b.profile(), row.profiles))
            return row.code.toString();
    }
    return QString();
}
QString pinCode(Bom& b) {
    return shaftCode(ShaftPins, b.shaft());
}
QString radioCode(Bom& b) {
    return b.s.controlUnit.text;
}
QString remoteCode(Bom& b) {
    return b.s.remoteControl.text;
}

// Gives the column of the deduction table for the control in use, or -1 when the control or its
// manual kind is not one the table knows.
int controlColumn(const Bom& b) {
    if (b.control() == Spring)
        return 0;
    if (b.control() == Motor)
        return 5;
    if (b.control() != Manual)
        return -1;
    // Listed in the order of table columns 1 to 4, because the position in this array becomes the
    // column; moving an entry would pick another control's deduction.
    const QStringView kinds[] = {Cassette, CassetteMignon, Gear, Cord};
    for (int i = 0; i < 4; ++i) {
        if (kinds[i] == b.manual())
            return i + 1;
    }
    return -1;
}

// The build calls every rule's condition without checking for null, so a rule without a condition
// needs this function.
bool always(const Bom&) {
    return true;
}

} // namespace

// Quantity for the first row of rule 26. A manual control that is neither a cassette, a gear nor a
// cord gives 0, and the row then writes no line.
int bearingCount(const Bom& b) {
    if (b.control() == Spring || b.control() == Motor)
        return 1;
    if (b.cassette())
        return 2;
    return b.manualIs({Gear, Cord}) ? 1 : 0;
}

// The heavy manual shaft takes one "SBB 32" whatever the count says.
QString bearing2(const Bom& b, int* count) {
    // Through the pointer the caller gets the count even when the returned code is empty. The
    // first bearing settles "LO 28" and "LO 42"; what goes past them is the heavy shafts, or no
    // first bearing at all.
    const QString first = firstBearing(b);
    *count = secondBearingCount(b);
    if (first == u"LO 28")
        return QStringLiteral("SBB 12100");
    if (first == u"LO 42")
        return QStringLiteral("SBB 42");
    // Here a count of 2, as for a cassette, is cut to 1, while 0 stays 0 and no line is written. A
    // heavy shaft with a motor or spring does not pass this test and gets no second bearing code.
    if (calculators::isOneOf(b.shaft(), {u"70", u"102"}) && b.v.weightKg > 50 && b.control() == Manual) {
        *count = secondBearingCount(b) > 0 ? 1 : 0;
        return QStringLiteral("SBB 32");
    }
    return QString();
}

// Shaft length in millimetres, where 0 means that none was found and makes the build raise its
// warning. At 1500 mm with guide "PP 53+", a motor and one second bearing, a shaft "60" gets 1500
// - 55 - 5 = 1440. It reads the bearings counted by rule 26, so it must run after that rule.
int shaftLength(const Bom& b) {
    int length = 0;
    const int column = controlColumn(b);
    if (calculators::isOneOf(b.shaft(), {u"40", u"60"})) {
        for (const ShaftLengthRow& row : ShaftLengths) {
            if (!calculators::isOneOf(b.s.guide.text, row.guides))
                continue;
            // Checked before the column, so that these guides get a length even when the control
            // has no column; any index would do, as the six values are equal.
            if (!row.perBearing)
                length = b.v.widthMm - row.deductionMm[0];
            else if (column >= 0)
                length = b.v.widthMm - row.deductionMm[column] - 5 * b.secondBearings;
        }
    }
    // This shaft loses a fixed 105 mm, whatever the guide, control or bearings: 2000 mm of width
    // gives 1895.
    if (b.shaft() == u"70")
        length = b.v.widthMm - 105;
    // With another control, shaft "102" keeps the length 0, as "125" does with every control.
    if (b.shaft() == u"102" && b.control() == Motor)
        length = b.v.widthMm - 115;
    return length;
}

// Every rule in the order its line is written; alternatives of one rule are rows of the same
// number, of which at most one holds.
// clang-format off
const Rule Rules[] = {
    {1, [](const Bom& b) { return !b.s.box.text.isEmpty() && b.boxColor(); },
     {}, boxSK, Colour::Box, Length::BoxWidth},
    {2, [](const Bom& b) { return !b.profile().isEmpty() && !b.s.slatColor.text.isEmpty(); },
     {}, profileCode, Colour::Profile, Length::Slat, Qty::Slats, Mark::Profile},
    {3, always, {}, shaftKit, Colour::None, Length::One, Qty::One, Mark::Shaft},
    {4, [](const Bom& b) { return !b.s.guide.text.isEmpty() && b.boxColor(); },
     {}, guideCode, Colour::Box, Length::Guide, Qty::Two, Mark::Guide},
    {5, [](const Bom& b) { return !b.switches.guidesCarrySeal; },
     {}, guideSeal, Colour::None, Length::GuideSeal, Qty::Four},
    {6, [](const Bom& b) { return !b.s.bottomSlat.text.isEmpty() && b.boxColor(); },
     {}, bottomSlatCode, Colour::Box, Length::Slat, Qty::BottomSlats},
    {7, [](const Bom& b) { return !b.s.bottomSlat.text.isEmpty() && b.bottomSealWanted(); },
     {}, bottomSeal, Colour::None, Length::Slat},
    {8, [](const Bom& b) { return calculators::isOneOf(b.profile(), {u"PH 45", u"PH 55"}); },
     u"RH41KN", nullptr, Colour::None, Length::Slat},
    {9, [](const Bom& b) { return b.control() == Spring; }, {}, springCode},
    {10, [](const Bom& b) { return b.control() == Spring; }, u"PSPR", nullptr},
    {11, [](const Bom& b) { return !b.s.box.text.isEmpty() && b.boxColor(); }, {}, boxBS, Colour::Box},
    {12, [](const Bom& b) { return b.s.guideWithSlide && calculators::isOneOf(b.profile(), {u"PA 39", u"PA 45"}); },
     u"SLM", nullptr, Colour::Black},
    {12, [](const Bom& b) { return b.s.guideWithSlide && b.profile() == u"PA 55"; },
     u"SLS", nullptr, Colour::Black},
    {13, [](const Bom& b) { return !b.profile().isEmpty(); },
     {}, endPiece2, Colour::None, Length::One, Qty::EndPieces2, Mark::EndPieces},
    {14, [](const Bom& b) { return b.lock() == AutoLock && (b.profile().size() == 5 || b.profile().size() == 6); },
     {}, endPiece1, Colour::None, Length::One, Qty::EndPieces1},
    {15, [](const Bom& b) { return !b.s.guide.text.isEmpty(); },
     u"ZP 12", nullptr, Colour::BoxWood, Length::One, Qty::Clips},
    {16, [](const Bom& b) { return (b.control() == Spring || b.control() == Manual) && b.boxColor(); },
     u"BF 40", nullptr, Colour::BoxWood, Length::One, Qty::Two},
    {17, [](const Bom& b) { return b.lock() == AutoLock; }, u"RA", nullptr},
    {17, [](const Bom& b) { return b.lock() == KeyLockBlack; }, u"ZM1", nullptr},
    {17, [](const Bom& b) { return b.lock() == KeyLockYellow; }, u"ZM2+", nullptr},
    {17, [](const Bom& b) { return b.lock() == u"ручні засувки"; }, u"RY", nullptr},
    {18, [](const Bom& b) { return b.keyLock(); },
     u"SAL", nullptr, Colour::None, Length::LockBar, Qty::Two, Mark::None, false, true},
    {19, [](const Bom& b) { return b.lock() == KeyLockBlack; }, u"PZM", nullptr},
    {20, [](const Bom& b) { return b.lockSlatRaised() && calculators::isOneOf(b.profile(), {u"PA 39", u"PA 45", u"PA 55"}); },
     u"KPU R", nullptr, Colour::None, Length::Slat},
    {21, [](const Bom& b) { return b.s.handle; }, u"634", nullptr, Colour::Black},
    {22, [](const Bom& b) { return b.profile77() && b.boxColor(); }, u"ER", nullptr},
    {23, [](const Bom& b) { return b.cassette() && calculators::isOneOf(b.s.box.text, {u"137", u"150"}); },
     u"TP 125", nullptr},
    {23, [](const Bom& b) { return b.cassette() && calculators::isOneOf(b.s.box.text, {u"165", u"180"}); },
     u"TP 155", nullptr},
    {23, [](const Bom& b) { return b.cassette() && b.s.box.text == u"205"; }, u"TP 190", nullptr},
    {23, [](const Bom& b) { return b.manualIs({Cord}) && b.shaft() == u"40" && b.boxIn(165, 205); },
     u"RP 40150", nullptr},
    {23, [](const Bom& b) { return b.manualIs({Cord}) && b.shaft() == u"60" && b.boxIn(165, 205); },
     u"RP 60150", nullptr},
    {23, [](const Bom& b) { return b.manualIs({Cord}) && b.shaft() == u"60" && b.v.boxMm >= 250; },
     u"RP 60180", nullptr},
    {23, [](const Bom& b) { return b.manualIs({Cord}) && b.shaft() == u"70" && b.v.boxMm >= 250; },
     u"RP 70210", nullptr},
    {24, [](const Bom& b) { return b.cassette() && b.shaft() == u"40"; }, u"KU 40", nullptr},
    {24, [](const Bom& b) { return b.cassette() && b.shaft() == u"60"; }, u"KU 60", nullptr},
    {24, [](const Bom& b) { return b.manualIs({Gear}) && b.shaft() == u"40"; }, u"GC 40", nullptr},
    {24, [](const Bom& b) { return b.manualIs({Gear}) && b.shaft() == u"60"; }, u"GC 60", nullptr},
    {25, [](const Bom& b) { return calculators::isOneOf(b.control(), {Spring, Manual, Motor}); }, {}, bracketCode},
    {26, [](const Bom& b) { return calculators::isOneOf(b.control(), {Spring, Manual, Motor}); },
     {}, bearing1Code, Colour::None, Length::One, Qty::Bearings1, Mark::None, true},
    {26, always, {}, bearing2Code, Colour::None, Length::One, Qty::Bearings2, Mark::SecondBearing, true},
    {27, always, {}, nullptr, Colour::None, Length::One, Qty::One, Mark::None, false, false, Act::ShaftLength},
    {28, [](const Bom& b) { return !(b.control() == Motor && b.lock() != NoLock); },
     {}, windingCode, Colour::None, Length::One, Qty::Windings, Mark::None, true},
    {29, [](const Bom& b) {
         // A motor takes bolts only without a lock. With one, rule 47 writes blocks in their
         // place, so the two conditions must stay opposite to each other for motors; the windings
         // of rule 28 follow the same split.
         return calculators::isOneOf(b.control(), {Spring, Manual}) || (b.control() == Motor && b.lock() == NoLock);
     },
     {}, boltCode, Colour::None, Length::One, Qty::Bolts, Mark::None, true},
    {30, [](const Bom& b) { return b.s.corner.text == orders::SlotYes; },
     u"KT 30", nullptr, Colour::Corner, Length::Width},
    {30, [](const Bom& b) { return b.s.corner.text == u"заглушки"; },
     u"KT 30", nullptr, Colour::Corner, Length::GuideWidth, Qty::Two},
    {30, [](const Bom& b) { return b.s.corner.text == u"направляючі"; },
     {}, guideCode, Colour::Corner, Length::Width},
    {31, [](const Bom& b) { return b.cassette(); },
     u"LN 45", nullptr, Colour::CassetteBrown, Length::Cord, Qty::One, Mark::None, false, true},
    {31, [](const Bom& b) { return b.manualIs({Cord}); },
     u"LNS 2", nullptr, Colour::None, Length::Cord, Qty::One, Mark::None, false, true},
    {32, [](const Bom& b) { return b.cassette(); }, u"BGI", nullptr, Colour::Cassette},
    {32, [](const Bom& b) { return b.manualIs({Cord}); }, u"RGF", nullptr},
    {33, [](const Bom& b) { return b.cordGuide(u"105"); },
     u"SPR 105", nullptr},
    {33, [](const Bom& b) { return b.cordGuide(u"250"); },
     u"SPR 250", nullptr},
    {33, [](const Bom& b) { return b.cordGuide(u"500"); },
     u"SPR 500", nullptr},
    {34, [](const Bom& b) { return b.manualIs({Cord}); }, u"PT", nullptr},
    {35, [](const Bom& b) { return b.manualIs({Cord}); }, u"SPG", nullptr},
    {36, [](const Bom& b) { return b.manualIs({Cassette}) && b.v.heightMm <= 3500; },
     u"ZWL 5", nullptr, Colour::Cassette},
    {36, [](const Bom& b) { return b.manualIs({Cassette}) && b.v.heightMm > 3500; },
     u"ZWL 9", nullptr, Colour::Cassette},
    {36, [](const Bom& b) { return b.manualIs({CassetteMignon}); }, u"KPL", nullptr, Colour::Cassette},
    {36, [](const Bom& b) { return b.manualIs({Cord}) && b.v.weightKg <= 40; }, u"KPLS 2", nullptr},
    {36, [](const Bom& b) { return b.manualIs({Cord}) && b.v.weightKg > 40 && b.v.weightKg <= 80; },
     u"KPLS 3", nullptr},
    {36, [](const Bom& b) { return b.manualIs({Cord}) && b.v.weightKg > 80; },
     {}, nullptr, Colour::None, Length::One, Qty::One, Mark::None, false, false, Act::CordStop},
    {37, [](const Bom& b) { return b.manualIs({Gear}) && b.v.weightKg <= 35; }, u"ACE 11", nullptr},
    {37, [](const Bom& b) { return b.manualIs({Gear}) && b.v.weightKg > 35; },
     {}, nullptr, Colour::None, Length::One, Qty::One, Mark::None, false, false, Act::GearStop},
    {38, [](const Bom& b) { return b.transmission(u"передача з секретом 45 градусів"); },
     u"PK 45", nullptr},
    {38, [](const Bom& b) { return b.transmission(u"передача з секретом 90 градусів"); },
     u"PK 90", nullptr},
    {38, [](const Bom& b) { return b.transmission(u"передача з петлею 45 градусів"); },
     u"PGU 45", nullptr},
    {38, [](const Bom& b) { return b.transmission(CardanLoop90); },
     u"PGU 90", nullptr},
    {39, [](const Bom& b) { return b.transmissionWith(u"секретом"); },
     u"ZDZ", nullptr},
    {40, [](const Bom& b) { return b.transmissionWith(u"секретом"); },
     u"ZKR", nullptr},
    {41, [](const Bom& b) { return b.manualIs({CassetteMignon}); }, u"KRM 140", nullptr},
    {41, [](const Bom& b) { return b.transmissionWith(u"секретом"); },
     u"KR", nullptr},
    {41, [](const Bom& b) { return b.transmissionWith(u"петлею") && b.v.heightMm <= 2800; },
     u"KRH 15", nullptr},
    {41, [](const Bom& b) { return b.transmissionWith(u"петлею") && b.v.heightMm > 2800; },
     u"KRH 20", nullptr},
    {42, [](const Bom& b) { return b.control() == Motor; }, {}, motorCode},
    {43, [](const Bom& b) { return b.control() == Motor && !b.s.motor.text.isEmpty(); }, {}, tileCode},
    {44, [](const Bom& b) { return b.control() == Motor && !b.s.motor.text.isEmpty(); }, {}, adapterCode},
    {45, [](const Bom& b) { return b.adapter == u"AC67-2"; }, u"AD67-2", nullptr},
    {46, [](const Bom& b) {
         // The filler is as long as the shaft, so this row depends on rule 27 having set that
         // length. It must also come before rule 48, which recounts the end pieces once the slat
         // count has stopped moving.
         return b.lock() != HangerLock && b.profile() == u"AEG 56" && (b.manualIs({Gear}) || b.control() == Motor);
     },
     {}, aegFiller, Colour::None, Length::ShaftLine},
    {47, [](const Bom& b) { return b.control() == Motor && b.lock() != NoLock; },
     {}, blockCode, Colour::None, Length::One, Qty::Blocks, Mark::Block, true},
    {48, [](const Bom& b) { return b.lock() != AutoLock; },
     {}, nullptr, Colour::None, Length::One, Qty::One, Mark::None, false, false, Act::EndPieceCount},
    {49, [](const Bom& b) { return b.blockWritten; }, {}, pinCode, Colour::None, Length::One, Qty::BlockPins},
    {50, [](const Bom& b) { return b.control() == Motor && !calculators::isOneOf(b.s.controlUnit.text, {NoRadio, BuiltInRadio}); },
     {}, radioCode},
    {51, [](const Bom& b) { return b.control() == Motor && b.s.controlUnit.text != NoRadio; },
     {}, remoteCode, Colour::None, Length::One, Qty::Remotes, Mark::None, true},
    {52, [](const Bom& b) { return b.motorSwitch(u"клавішний настінний") || b.motorSwitch(u"клавішний внутрішньостінний"); },
     u"KUPF", nullptr},
    {52, [](const Bom& b) { return b.motorSwitch(u"на ключ настінний"); },
     u"SAPF", nullptr},
    {52, [](const Bom& b) { return b.motorSwitch(u"на ключ внутрішньостіний"); },
     u"SUPF", nullptr},
    {53, [](const Bom& b) { return b.motorSwitch(u"клавішний настінний"); },
     u"KU-B", nullptr},
    {54, always, u"LBL 5020", nullptr},
    {55, always, u"RVT 4x10", nullptr},
    {56, always, u"RVT 4x8", nullptr},
    {57, always, u"PIN 4x32", nullptr},
};
// clang-format on

const std::size_t RuleCount = std::size(Rules);

} // namespace roll::bom

namespace roll {

// The bands are in terms of load, not curtain weight: 22 kg gives 26.4, so shaft "60" gets "SPR
// 6034". At 52 kg the load is 62.4, past that shaft's last band, and the result is empty.
QString springFor(const QString& shaft, double weightKg) {
    return bom::bandCode(std::begin(bom::Springs), std::end(bom::Springs), shaft, weightKg * 1.2);
}

} // namespace roll
