// The roller-shutter bill of materials on a hand-built catalogue: the whole line list of a
// spring, a manual cassette and a motor item, then each rule's choices and thresholds as cases
// that change one of them.
#include "rollers/RollBom.h"
#include "tests/rollers/FakeRollCatalogue.h"
#include "tests/rollers/FakeRollKits.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace roll;

namespace {

// The three inputs of one build: the state with its texts as chosen, the figures, and the optional
// rules. The figures are not derived from the texts here, so a case that changes a width or a box
// has to change both.
struct Item {
    RollState s;
    BomValues v;
    BomSwitches switches;
};

// PA 39, 1200 x 1500 on a spring, shaft 60, box 165, white, yellow key lock, corner caps.
Item spring() {
    Item i;
    RollState& s = i.s;
    s.width = u8("1200");
    s.height = u8("1500");
    s.quantity = u8("1");
    s.slat.text = u8("PA 39");
    s.slatColor.text = u8("білий");
    s.boxColor.text = u8("білий");
    s.shaft.text = u8("60");
    s.box.text = u8("165");
    s.guide.text = u8("PP 53+");
    s.bottomSlat.text = u8("ES 40");
    s.controlType = Spring;
    s.lock.text = KeyLockYellow;
    s.corner.text = u8("заглушки");
    // Goes with the texts above: 1200, 1500 and 165 repeat width, height and box. The slat length
    // 1130 and guide length 1355 come back as 1.13 and 1.355 m, 40 is the slat count, and the
    // guide's 53 is the 0.053 m of KT 30.
    i.v = {1200, 1500, 165, 10, 1130, 1355, 40, 53};
    return i;
}

// PA 39, 1000 x 1400, manual cassette, shaft 40, box 150, brown, automatic lock, no corner.
Item cassette() {
    // Starts from the spring item, so whatever is not set below is inherited: one piece, slat PA
    // 39, guide PP 53+ and bottom slat ES 40. A change to spring() reaches this item too.
    Item i = spring();
    RollState& s = i.s;
    s.width = u8("1000");
    s.height = u8("1400");
    s.slatColor.text = u8("коричневий");
    s.boxColor.text = u8("коричневий");
    s.shaft.text = u8("40");
    s.box.text = u8("150");
    s.controlType = Manual;
    s.manualControl.text = Cassette;
    s.lock.text = AutoLock;
    s.cassetteColor = u8("коричневий");
    s.cassette = u8("направляюча для шнура 250 мм");
    s.corner.text = u8("ні");
    i.v = {1000, 1400, 150, 8, 925, 1270, 36, 53};
    return i;
}

// PA 45, 3200 x 2200 on a motor with the emergency release, yellow key lock, box 205, radio unit
// RR07 with two remotes, full corner; the bottom-slat seal switched on for motors.
Item motor() {
    // Also built on the spring item, from which it keeps the white colours, shaft 60, guide PP 53+
    // and the yellow key lock.
    Item i = spring();
    RollState& s = i.s;
    s.width = u8("3200");
    s.height = u8("2200");
    s.slat.text = u8("PA 45");
    s.box.text = u8("205");
    s.bottomSlat.text = u8("ES 45");
    s.controlType = Motor;
    s.manualOverride = true;
    s.cardanTransmission.text = CardanLoop90;
    s.motor.text = u8("FT 45/40 NHK");
    s.controlUnit.text = u8("RR07");
    s.remoteControl.text = u8("GE02-1");
    s.rcQuantity = u8("2");
    s.corner.text = u8("так");
    // Replaces the whole set of figures, so nothing of the spring item's sizes, weight or slat
    // count is left over.
    i.v = {3200, 2200, 205, 40, 3130, 2015, 50, 53};
    i.switches.motorBottomSeal = true;
    return i;
}

// Catalogue shared by the tests. The parameter is the type its one secublock row returns; 0 leaves
// the row out, and the lookup then finds nothing.
FakeRollCatalogue catalogue(int secublockType = 2) {
    FakeRollCatalogue c;
    // The first figure is read from the last two characters of the name, so PA 39 gives 39, AEG 56
    // gives 56 and PA 375 gives 75. The end-piece codes APA 39, APA 56 and APA 75 expected below
    // carry the same figures.
    for (const char* profile : {"PA 39", "PA 375", "PA 42", "PA 45", "PA 77", "AEG 56"})
        c.slats.insert(u8(profile), {QString::fromUtf8(profile).right(2).toInt(), 4.0, 6.0, 20.0});
    c.bottomSlatWidths.insert(u8("ES 40"), 40);
    c.bottomSlatWidths.insert(u8("ES 45"), 45);
    // Valid for shaft 60 with box 205 at practically any distance, which is the motor item's pair.
    // Items with another shaft or box get type 0 whatever the parameter says.
    if (secublockType != 0)
        c.secublockRows.push_back({60, 205, -1e9, 1e9, secublockType});
    return c;
}

FakeRollKits kits() {
    FakeRollKits k;
    k.tiles.insert(u8("FT 45/40 NHK"), u8("MT 45"));
    // The key joins motor and shaft, so the same motor on another shaft has no adapter.
    k.adapters.insert(u8("FT 45/40 NHK|60"), u8("AC 60"));
    return k;
}

// Text form of a line used by the expectations. A line without a colour name gets no gap for it:
// "SW 6006 ×1" against "PA 39 білий ×40".
QString described(const BomLine& line) {
    return line.code + (line.colorName.isEmpty() ? QString() : QLatin1Char(' ') + line.colorName) +
           QStringLiteral(" ×") + QString::number(line.quantity);
}

// Keeps the order in which the build added the lines, so comparing two lists checks the sequence
// too.
QStringList described(const BomResult& result) {
    QStringList lines;
    for (const BomLine& line : result.lines)
        lines << described(line);
    return lines;
}

// Catalogue and kits are made anew for each build, so no test sees rows another one added.
BomResult build(const Item& i, int secublockType = 2) {
    FakeRollCatalogue c = catalogue(secublockType);
    FakeRollKits k = kits();
    return buildBillOfMaterials(i.s, i.v, c, k, i.switches);
}

// First line with exactly this code, or null. A code can occur on more than one line, and then the
// later ones are not reached. The pointer leads into the result and is good only while that result
// lives.
const BomLine* lineOf(const BomResult& result, const QString& code) {
    for (const BomLine& line : result.lines) {
        if (line.code == code)
            return &line;
    }
    return nullptr;
}

QStringList texts(std::initializer_list<const char*> lines) {
    QStringList result;
    for (const char* line : lines)
        result << u8(line);
    return result;
}

} // namespace

TEST(RollBom, SpringItemHasItsLinesInOrder) {
    const BomResult result = build(spring());
    // A failed build would make the long list comparison meaningless, so the test ends here in
    // that case.
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(described(result), texts({"SK 45/165 білий ×1", "PA 39 білий ×40", "SW 6006 ×1",
                                        "PP 53+ білий ×2",    "IS 11 ×4",        "ES 40+ білий ×1",
                                        "IS 19 ×1",           "SPR 6015 ×1",     "PSPR ×1",
                                        "BS 45/165 білий ×1", "APA 39/2 ×40",    "ZP 12 білий ×6",
                                        "BF 40 білий ×2",     "ZM2+ ×1",         "SAL ×2",
                                        "BBC 60 ×1",          "LO 28 ×1",        "WM 130 ×2",
                                        "PZ 68 ×3",           "KT 30 білий ×2",  "LBL 5020 ×1",
                                        "RVT 4x10 ×1",        "RVT 4x8 ×1",      "PIN 4x32 ×1"}));
    // Lengths in metres: box W - 10, slats and guides as measured, the shaft as cut (W - 60).
    const struct {
        const char* code;
        double lengthM;
    } lengths[] = {{"SK 45/165", 1.19}, {"PA 39", 1.13}, {"SW 6006", 1.14}, {"PP 53+", 1.355},
                   {"IS 11", 1.335},    {"SAL", 0.49},   {"KT 30", 0.053},  {"LBL 5020", 1.0}};
    // The seal IS 11 is 20 mm shorter than the guide it belongs to: 1355 - 20 = 1335 mm.
    for (const auto& expected : lengths) {
        const BomLine* line = lineOf(result, u8(expected.code));
        // Ends the test on a missing line, since the next check reads through the pointer.
        ASSERT_TRUE(line) << expected.code;
        EXPECT_DOUBLE_EQ(line->lengthM, expected.lengthM) << expected.code;
    }
    // -1 stands for no shaft warning, and an empty weightStop for a build that ran to its end.
    EXPECT_EQ(result.shaftWarningAfter, -1);
    EXPECT_TRUE(result.weightStop.isEmpty());
}

TEST(RollBom, ManualCassetteItemHasItsLinesInOrder) {
    const BomResult result = build(cassette());
    // With the automatic lock the end pieces are split over two codes, 20 of APA 39/2 and 16 of
    // APA 39/1, which together make one for each of the 36 slats. The bottom slat is the plain ES
    // 40, where the key lock of the spring item takes ES 40+.
    EXPECT_EQ(described(result), texts({"SK 45/150 коричневий ×1",
                                        "PA 39 коричневий ×36",
                                        "SW 4006 ×1",
                                        "PP 53+ коричневий ×2",
                                        "IS 11 ×4",
                                        "ES 40 коричневий ×1",
                                        "BS 45/150 коричневий ×1",
                                        "APA 39/2 ×20",
                                        "APA 39/1 ×16",
                                        "ZP 12 коричневий ×6",
                                        "BF 40 коричневий ×2",
                                        "RA ×1",
                                        "TP 125 ×1",
                                        "KU 40 ×1",
                                        "BBC 40 ×1",
                                        "LO 28 ×2",
                                        "WM 130 ×2",
                                        "PZ 45 ×2",
                                        "LN 45 коричневий ×1",
                                        "BGI коричневий ×1",
                                        "SPR 250 ×1",
                                        "ZWL 5 коричневий ×1",
                                        "LBL 5020 ×1",
                                        "RVT 4x10 ×1",
                                        "RVT 4x8 ×1",
                                        "PIN 4x32 ×1"}));
    EXPECT_DOUBLE_EQ(lineOf(result, u8("SW 4006"))->lengthM, 0.955); // W - 45
    EXPECT_DOUBLE_EQ(lineOf(result, u8("LN 45"))->lengthM, 3.5);     // H × 2.5
}

TEST(RollBom, MotorItemWithLockAndReleaseHasItsLinesInOrder) {
    const BomResult result = build(motor());
    // The secublock type 2 from the catalogue shows in the code WBM 2, and each of the six blocks
    // takes two PW 60. The two remotes come from the quantity text of the item.
    EXPECT_EQ(described(result),
              texts({"SK 45/205 білий ×1", "PA 45 білий ×50", "SW 6006 ×1",      "PP 53+ білий ×2",
                     "IS 11 ×4",           "ES 45 білий ×1",  "IS 19 ×1",        "BS 45/205 білий ×1",
                     "APA 45/2 ×50",       "ZP 12 білий ×10", "ZM2+ ×1",         "SAL ×2",
                     "BBC 60 ×1",          "LO 28 ×1",        "SBB 12100 ×2",    "KT 30 білий ×1",
                     "PGU 90 ×1",          "KRH 15 ×1",       "FT 45/40 NHK ×1", "MT 45 ×1",
                     "AC 60 ×1",           "WBM 2 ×6",        "PW 60 ×12",       "RR07 ×1",
                     "GE02-1 ×2",          "LBL 5020 ×1",     "RVT 4x10 ×1",     "RVT 4x8 ×1",
                     "PIN 4x32 ×1"}));
    // Two second bearings take 10 mm off the shaft: W - 55 - 10.
    EXPECT_DOUBLE_EQ(lineOf(result, u8("SW 6006"))->lengthM, 3.135);
}

namespace {

using Setup = void (*)(Item&);

// One changed input on one of the three base items, with what has to appear and what must not. An
// empty list checks nothing on its side.
struct RuleCase {
    const char* name;
    // A function and not a finished item, so each case starts from a fresh copy and cannot pass
    // its changes on to the next.
    Item (*base)();
    Setup setup;
    std::initializer_list<const char*> present; // "code colour ×qty"
    std::initializer_list<const char*> absent;  // no line's code starts with these
    // Handed to catalogue(); a case that leaves it out runs with type 2, and 0 makes the lookup
    // come back empty.
    int secublockType = 2;
};

// Shaft and weight are set together because springs, brackets and bearings are chosen by the pair.
void setShaft(Item& i, const char* shaft, double weightKg) {
    i.s.shaft.text = u8(shaft);
    i.v.weightKg = weightKg;
}

// Changes the width in both places. The slat length, guide length and slat count stay those of the
// base item, so only what follows the width itself moves.
void setWidth(Item& i, int widthMm) {
    i.s.width = QString::number(widthMm);
    i.v.widthMm = widthMm;
}

// As with the width, the text and the figure have to agree.
void setBox(Item& i, int boxMm) {
    i.s.box.text = QString::number(boxMm);
    i.v.boxMm = boxMm;
}

// Thresholds are mostly tested as pairs, on the limit and just past it. The spring loads named are
// 1.2 times the weight passed in: 5 kg gives 6 and takes SPR 4010, 4.99 kg gives 5.988 and stays
// with SPR 4006. Likewise 55 kg gives 66, 51.6 kg gives 61.92 and 62.5 kg gives 75. For the
// windings and bolts the shaft is 60 mm shorter than the width, so 1560 means a shaft of 1500 and
// 1561 one of 1501.
const RuleCase RuleCases[] = {
    {"spring load of exactly 6 kg takes the next spring",
     spring,
     [](Item& i) { setShaft(i, "40", 5); },
     {"SPR 4010 ×1"},
     {"SPR 4006"}},
    {"spring load just below 6 kg", spring, [](Item& i) { setShaft(i, "40", 4.99); }, {"SPR 4006 ×1"}, {}},
    {"spring load of 66 kg on shaft 60 has no spring",
     spring,
     [](Item& i) { setShaft(i, "60", 55); },
     {"PSPR ×1"},
     {"SPR "}},
    {"spring load just below 62 kg", spring, [](Item& i) { setShaft(i, "60", 51.6); }, {"SPR 6062 ×1"}, {}},
    {"spring load of 75 kg on shaft 70",
     spring,
     [](Item& i) { setShaft(i, "70", 62.5); },
     {"SPR 70100 ×1"},
     {}},
    {"no spring on shaft 102", spring, [](Item& i) { setShaft(i, "102", 10); }, {"PSPR ×1"}, {"SPR "}},
    {"shaft 60 at 45 kg", spring, [](Item& i) { setShaft(i, "60", 45); }, {"BBC 60 ×1", "LO 28 ×1"}, {"APB"}},
    {"shaft 60 above 45 kg",
     spring,
     [](Item& i) { setShaft(i, "60", 45.5); },
     {"APB 60 ×1", "LO 42 ×1"},
     {"BBC"}},
    {"shaft 60 at 60 kg",
     spring,
     [](Item& i) { setShaft(i, "60", 60); },
     {"APB 60 ×1", "LO 42 ×1"},
     {"APB 60 AL"}},
    {"shaft 60 above 60 kg", spring, [](Item& i) { setShaft(i, "60", 60.5); }, {"APB 60 AL ×1"}, {}},
    {"shaft 70 at exactly 50 kg has neither bracket nor bearing",
     spring,
     [](Item& i) { setShaft(i, "70", 50); },
     {"SW 7012 ×1"},
     {"APB", "LO ", "SBB"}},
    {"shaft 70 below 50 kg", spring, [](Item& i) { setShaft(i, "70", 49); }, {"APB 70 ×1", "LO 42 ×1"}, {}},
    {"shaft 102 motor above 50 kg",
     motor,
     [](Item& i) { setShaft(i, "102", 51); },
     {"APB 102 S ×1", "SBB 32 ×1"},
     {"PW "}},
    {"heavy manual shaft 70 in a small box: one second SBB 32 beside the two first ones",
     cassette,
     [](Item& i) { setShaft(i, "70", 51); },
     {"SBB 32 ×2", "SBB 32 ×1"},
     {"LO "}},
    {"heavy manual shaft 102 in a box of 250: still one second SBB 32",
     cassette,
     [](Item& i) {
         setShaft(i, "102", 60);
         // On the light spring item this box adds one SBB 12100. Here the weight has already
         // called for a second bearing, and the box must not add another or change its kind.
         setBox(i, 250);
     },
     {"SBB 32 ×2", "SBB 32 ×1"},
     {"LO "}},
    {"box 205 at 3000 mm width has no second bearing",
     motor,
     [](Item& i) { setWidth(i, 3000); },
     {"LO 28 ×1"},
     {"SBB"}},
    {"box 250 on a spring: one second bearing",
     spring,
     [](Item& i) { setBox(i, 250); },
     {"SBB 12100 ×1"},
     {}},
    {"box 166 has no winding", spring, [](Item& i) { setBox(i, 166); }, {"PZ 68 ×3"}, {"WM"}},
    {"box 180 takes the large winding", spring, [](Item& i) { setBox(i, 180); }, {"WM 170 ×2"}, {}},
    {"shaft of 1500 mm: two windings, four bolts",
     spring,
     [](Item& i) { setWidth(i, 1560); },
     {"WM 130 ×2", "PZ 68 ×4"},
     {}},
    {"shaft of 1501 mm: three windings",
     spring,
     [](Item& i) { setWidth(i, 1561); },
     {"WM 130 ×3", "PZ 68 ×4"},
     {}},
    {"shaft of 1000 mm: two bolts", spring, [](Item& i) { setWidth(i, 1060); }, {"PZ 68 ×2"}, {}},
    {"shaft of 1001 mm: three bolts", spring, [](Item& i) { setWidth(i, 1061); }, {"PZ 68 ×3"}, {}},
    {"hangers on PA 42, slats of 1700 mm: halves to even give 3 blocks",
     motor,
     [](Item& i) {
         // The hanger lock does without the ZM2+ and SAL lines that the key lock brings, so their
         // absence shows that the lock was switched.
         i.s.lock.text = HangerLock;
         i.s.slat.text = QStringLiteral("PA 42");
         // Three blocks here against the six of the motor item's 3130 mm, with two PW 60 to each
         // block as before. The next case goes down to 700 mm, where the count stops at its
         // minimum of two.
         i.v.slatLengthMm = 1700;
     },
     {"WBM 2 ×3", "PW 60 ×6"},
     {"ZM2+", "SAL"}},
    {"short slats still take two blocks",
     motor,
     [](Item& i) { i.v.slatLengthMm = 700; },
     {"WBM 2 ×2", "PW 60 ×4"},
     {}},
    {"no lock type for any slat count: type 3, one slat less",
     motor,
     [](Item&) {},
     {"PA 45 білий ×49", "WBM 3 ×6", "APA 45/2 ×50"},
     {},
     0},
    {"PA 77 with a key lock: type raised to 3, key bottom slat",
     motor,
     [](Item& i) { i.s.slat.text = QStringLiteral("PA 77"); },
     {"WBD 3 ×6", "ESR 77R білий ×1", "IS 2 ×4", "IS 1 ×1", "ER ×1"},
     {"WD 190"}},
    {"motor without a lock: windings and bolts, no blocks",
     motor,
     [](Item& i) { i.s.lock.text = NoLock; },
     {"WM 170 ×6", "PZ 68 ×7"},
     {"WB", "PW ", "ZM"}},
    {"AEG 56 without a lock: ES 7, one slat more, end pieces doubled",
     spring,
     [](Item& i) {
         // The base count of 40 slats grows by one to 41. The 84 end pieces are twice 42, the next
         // even number above 41.
         i.s.slat.text = QStringLiteral("AEG 56");
         // Without a lock the bottom slat is ES 7; the AEG 56 case further down keeps the key lock
         // and gets ESR 60R.
         i.s.lock.text = NoLock;
     },
     {"AEG 56 білий ×41", "ES 7 білий ×1", "APA 56/2 ×84", "IS 9 ×1", "WD 190 ×2"},
     {"ZM"}},
    {"AEG 56 on a motor: the filler adds three slats",
     motor,
     [](Item& i) {
         // Starting from 50 slats, one is added as on the spring item and three more for the
         // filler, which makes 54. That is even already, so the end pieces are simply twice as
         // many, 108.
         i.s.slat.text = QStringLiteral("AEG 56");
         i.s.lock.text = NoLock;
         // The plus sign at the end matters: with it the guide takes seal IS 11, and the same
         // guide without it, in the next case, takes IS 12.
         i.s.guide.text = u8("GRM 66x27+");
     },
     {"AEG 56 білий ×54", "AEG 56 F ×1", "APA 56/2 ×108", "IS 11 ×4"},
     {"IS 12"}},
    {"AEG 56 with the plain GRM guide takes seal IS 12",
     spring,
     [](Item& i) {
         i.s.slat.text = QStringLiteral("AEG 56");
         i.s.guide.text = u8("GRM 66x27");
     },
     {"IS 12 ×4", "ESR 60R білий ×1"},
     {"IS 11"}},
    {"PA 375 with the automatic lock",
     cassette,
     [](Item& i) { i.s.slat.text = QStringLiteral("PA 375"); },
     {"APA 75/2 ×36", "APA 75/1 ×0"},
     {}},
    {"guides carrying their seal",
     spring,
     [](Item& i) { i.switches.guidesCarrySeal = true; },
     {"IS 19 ×1"},
     {"IS 11"}},
    {"bottom seal with the automatic lock when switched on",
     cassette,
     [](Item& i) { i.switches.autoLockBottomSeal = true; },
     {"IS 19 ×1"},
     {}},
    {"no bottom seal for a motor unless switched on",
     motor,
     [](Item& i) { i.switches.motorBottomSeal = false; },
     {"ES 45 білий ×1"},
     {"IS 19"}},
    {"lock raised from the bottom slat",
     spring,
     [](Item& i) {
         // The tick alone changes nothing, as the next case shows; it needs a lock slat above 1 as
         // well.
         i.s.lockSlatTicked = true;
         // With a raised lock a second bottom slat is used, so ES 40+ goes from one to two and KPU
         // R joins it.
         i.s.lockSlat = QStringLiteral("3");
     },
     {"ES 40+ білий ×2", "KPU R ×1"},
     {}},
    {"lock slat ticked but left at 1",
     spring,
     [](Item& i) { i.s.lockSlatTicked = true; },
     {"ES 40+ білий ×1"},
     {"KPU"}},
    {"wood box colour: fittings brown",
     spring,
     [](Item& i) {
         // The box keeps its wood colour on its own line, while clips, stoppers and the corner
         // switch to brown.
         i.s.boxColor.text = u8("золотий дуб");
         // The full corner gives one KT 30 where the caps of the base item give two, so the
         // expected line differs in quantity as well as colour.
         i.s.corner.text = u8("так");
     },
     {"SK 45/165 золотий дуб ×1", "ZP 12 коричневий ×6", "BF 40 коричневий ×2", "KT 30 коричневий ×1"},
     {}},
    {"silver box: grey corner caps",
     spring,
     [](Item& i) { i.s.boxColor.text = u8("срібний"); },
     {"KT 30 сірий ×2", "ZP 12 срібний ×6"},
     {}},
    {"guide of one metre: four clips",
     spring,
     [](Item& i) { i.v.guideLengthMm = 1000; },
     {"ZP 12 білий ×4"},
     {}},
    {"corner from the guide",
     spring,
     [](Item& i) { i.s.corner.text = u8("направляючі"); },
     {"PP 53+ білий ×2", "PP 53+ білий ×1"},
     {"KT 30"}},
    {"cassette Mignon",
     cassette,
     [](Item& i) { i.s.manualControl.text = CassetteMignon; },
     {"KPL коричневий ×1", "KRM 140 ×1", "TP 125 ×1", "KU 40 ×1"},
     {"ZWL"}},
    {"cassette over 3500 mm high",
     cassette,
     [](Item& i) { i.v.heightMm = 3501; },
     {"ZWL 9 коричневий ×1"},
     {}},
    {"white cassette: plain cord",
     cassette,
     [](Item& i) { i.s.cassetteColor = u8("білий"); },
     {"LN 45 ×1", "BGI білий ×1", "ZWL 5 білий ×1"},
     {}},
    {"cord at 40 kg",
     cassette,
     [](Item& i) {
         i.s.manualControl.text = Cord;
         // At 40 kg the cord still takes KPLS 2; the next case has KPLS 3 at 80 kg.
         setShaft(i, "60", 40);
         setBox(i, 180);
     },
     {"RP 60150 ×1", "LNS 2 ×1", "RGF ×1", "PT ×1", "SPG ×1", "KPLS 2 ×1", "LO 28 ×1"},
     {"LN 45", "BGI", "KU"}},
    {"cord at 80 kg",
     cassette,
     [](Item& i) {
         i.s.manualControl.text = Cord;
         // The heaviest weight a cord accepts, since 80.5 kg stops the build in a later test. LBL
         // 5020 belongs to the closing lines, so finding it shows that the build went on to its
         // end.
         setShaft(i, "60", 80);
     },
     {"KPLS 3 ×1", "LBL 5020 ×1"},
     {}},
    {"gear with the secret transmission",
     cassette,
     [](Item& i) {
         i.s.manualControl.text = Gear;
         i.s.lock.text = NoLock;
         i.s.cardanTransmission.text = u8("передача з секретом 45 градусів");
         // The limit for the gear, still accepted; 35.5 kg stops the build in a later test.
         setShaft(i, "60", 35);
     },
     {"GC 60 ×1", "ACE 11 ×1", "PK 45 ×1", "ZDZ ×1", "ZKR ×1", "KR ×1", "LO 28 ×1"},
     {"KRH", "TP "}},
    {"loop transmission over 2800 mm",
     motor,
     [](Item& i) { i.v.heightMm = 2801; },
     {"KRH 20 ×1"},
     {"KRH 15"}},
    {"no transmission without the emergency release",
     motor,
     [](Item& i) { i.s.manualOverride = false; },
     {"SBB 12100 ×1"},
     {"PGU", "KRH"}},
    {"built-in radio: remotes only",
     motor,
     [](Item& i) { i.s.controlUnit.text = BuiltInRadio; },
     {"GE02-1 ×2"},
     {"вбудоване"}},
    {"no radio, wall switch",
     motor,
     [](Item& i) {
         // The remote and its quantity are still set from the motor item, so the case also shows
         // that without radio they are not listed.
         i.s.controlUnit.text = NoRadio;
         i.s.switches.text = u8("клавішний настінний");
     },
     {"KUPF ×1", "KU-B ×1"},
     {"GE02", "RR07"}},
    {"key switch",
     motor,
     [](Item& i) { i.s.switches.text = u8("на ключ внутрішньостіний"); },
     {"SUPF ×1"},
     {"KU-B"}},
    {"the 70 adapter brings its ring; no cap marked 0",
     motor,
     [](Item& i) { i.s.motor.text = QStringLiteral("Nero 45/20"); },
     {"AC67-2 ×1", "AD67-2 ×1"},
     {"MT 45", "0"}},
    {"no motor chosen", motor, [](Item& i) { i.s.motor.text.clear(); }, {"WBM 2 ×6"}, {"FT ", "MT ", "AC "}},
    {"handle and sliding element",
     spring,
     [](Item& i) {
         // The two options are independent and add a line each, black although the item itself is
         // white.
         i.s.handle = true;
         i.s.guideWithSlide = true;
     },
     {"634 чорний ×1", "SLM чорний ×1"},
     {}},
};

} // namespace

TEST(RollBom, EachRuleChoosesByItsInputs) {
    for (const RuleCase& c : RuleCases) {
        Item item = c.base();
        c.setup(item);
        FakeRollCatalogue cat = catalogue(c.secublockType);
        FakeRollKits k = kits();
        // Present in each case but looked up only by the one that chooses this motor. A cap stored
        // as "0" means there is none, and that case checks that no line with the code 0 comes out.
        k.tiles.insert(u8("Nero 45/20"), u8("0"));
        k.adapters.insert(u8("Nero 45/20|60"), u8("AC67-2"));
        const BomResult result = buildBillOfMaterials(item.s, item.v, cat, k, item.switches);
        // Ends the whole test, so the cases after a failed build are not run.
        ASSERT_FALSE(result.failed) << c.name;
        const QStringList lines = described(result);
        // Compares the full text including colour and quantity, but not the position; the order of
        // lines is covered by the three whole-item tests.
        for (const char* line : c.present)
            EXPECT_TRUE(lines.contains(u8(line))) << c.name << ": no " << line << " in\n"
                                                  << lines.join(QLatin1Char('\n')).toStdString();
        for (const char* prefix : c.absent) {
            // Compares the start of the code alone. A longer prefix can therefore forbid one
            // variant while the shorter code is expected: "APB 60 AL" is ruled out where "APB 60"
            // has to be present.
            for (const BomLine& line : result.lines)
                EXPECT_FALSE(line.code.startsWith(u8(prefix))) << c.name << ": " << line.code.toStdString();
        }
    }
}

TEST(RollBom, ShaftWithoutALengthIsFlaggedForItsWarningAndPrice) {
    Item item = spring();
    setShaft(item, "102", 10);
    const BomResult result = build(item);
    const BomLine* shaft = lineOf(result, u8("SW 10206"));
    ASSERT_TRUE(shaft);
    EXPECT_TRUE(shaft->wrongPrice);
    EXPECT_DOUBLE_EQ(shaft->lengthM, 1.0);
    // The warning comes where the shaft length is worked out: after the bearings.
    ASSERT_GT(result.shaftWarningAfter, 0);
    // The position is a count of the lines before the warning, so the last of them sits one lower.
    // The check above keeps the subtraction from going below zero.
    EXPECT_EQ(result.lines[size_t(result.shaftWarningAfter) - 1].code, u8("LO 42"));

    // Shafts 70 and 60 under the same weight do have a length, so the marker stays at its -1.
    for (const char* shaftText : {"70", "60"}) {
        Item fine = spring();
        setShaft(fine, shaftText, 10);
        EXPECT_EQ(build(fine).shaftWarningAfter, -1) << shaftText;
    }
}

TEST(RollBom, ShaftLengthByShaftGuideAndControl) {
    const struct {
        const char* name;
        Item (*base)();
        const char* shaft;
        const char* guide;
        // What is cut from the width differs by row. From 1200 mm the spring item loses 70 with PP
        // 75+ and 105 with PP 100+ or on shaft 70; the cassette loses 55 from 1000 with PP 70+.
        // From 3200 the motor loses 115 on shaft 102 and 65 with PP 66+.
        double expectedM;
    } cases[] = {
        {"spring, PP 75+", spring, "60", "PP 75+", 1.13},
        {"cassette, PP 70+", cassette, "40", "PP 70+", 0.945},
        {"spring, PP 100+", spring, "60", "PP 100+", 1.095},
        {"shaft 70 whatever the guide", spring, "70", "PP 75+", 1.095},
        {"motor on shaft 102", motor, "102", "PP 53+", 3.085},
        {"motor, PP 66+", motor, "60", "PP 66+", 3.135},
    };
    for (const auto& c : cases) {
        Item item = c.base();
        // Only the two texts change, while weight, box and the other figures stay those of the
        // base item.
        item.s.shaft.text = u8(c.shaft);
        item.s.guide.text = u8(c.guide);
        const BomResult result = build(item);
        // Guards the fixed index below, which would otherwise read past a list that broke off
        // early.
        ASSERT_GT(result.lines.size(), 2u) << c.name;
        const BomLine& shaft = result.lines[2]; // after the box and the profile
        // Confirms that the third line is the shaft before its length is judged.
        EXPECT_TRUE(shaft.code.startsWith(u8("SW "))) << c.name;
        EXPECT_DOUBLE_EQ(shaft.lengthM, c.expectedM) << c.name;
    }
}

// Half a kilogram over the limit ends the build part-way. The lines gathered so far stay in the
// result, and the last of them shows at which point it stopped.
TEST(RollBom, TooHeavyForCordOrGearStopsTheBuild) {
    const struct {
        const char* name;
        const char* manual;
        double weightKg;
        // Points at the rule code's own message, so a reworded text does not break the test, while
        // mixing up the two messages does.
        const QString* stop;
        const char* lastCode;
    } cases[] = {
        {"cord over 80 kg", "кордовий (під стальний тросик)", 80.5, &CordWeightStop, "SPG"},
        {"gear over 35 kg", "редукторний", 35.5, &GearWeightStop, "PZ 68"},
    };
    for (const auto& c : cases) {
        Item item = cassette();
        item.s.manualControl.text = u8(c.manual);
        setShaft(item, "60", c.weightKg);
        const BomResult result = build(item);
        EXPECT_EQ(result.weightStop, *c.stop) << c.name;
        // Needed before back(), which must not be called on an empty list.
        ASSERT_FALSE(result.lines.empty()) << c.name;
        EXPECT_EQ(result.lines.back().code, u8(c.lastCode)) << c.name;
    }
}

// Texts are turned into numbers at two places, and each has to report failure on its own:
// bomValues() for the sizes and the build itself for the number of remotes.
TEST(RollBom, FiguresThatAreNoNumbersFailTheBuild) {
    FakeRollCatalogue c = catalogue();
    Item item = spring();
    // The unchanged item passes first, so the failure after the next line can only come from the
    // box text.
    EXPECT_FALSE(bomValues(item.s, c).failed);
    item.s.box.text = u8("16x");
    EXPECT_TRUE(bomValues(item.s, c).failed);

    Item remotes = motor();
    // The figures of this item are already numbers, so the word in the quantity is met only inside
    // the build.
    remotes.s.rcQuantity = u8("два");
    EXPECT_TRUE(build(remotes).failed);
}
