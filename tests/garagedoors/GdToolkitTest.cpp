// The builders' shared toolkit: lift-type tests, band and class pickers, the spring split, the
// one-line rule writer, the panel lines and the door weight.
#include "garagedoors/GdToolkit.h"
#include "garagedoors/GdLines.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Pins the texts and numbers the toolkit must return for chosen inputs. The pure helpers are
// called directly, while the rules that write lines run against a filled form state, an empty
// draft and a small fake catalogue. For those, the form slots are set first, then a GdLineWriter,
// a BuildContext and a DoorWork are built in that order, since each is handed the one before.
// Results are read back both from the draft's lines and from the totals DoorWork keeps, so a rule
// that updates only one of the two fails.
constexpr int PlaceSlots[] = {DoorSlot::Panel1, DoorSlot::Panel2, DoorSlot::Panel3, DoorSlot::Panel4,
                              DoorSlot::Panel5, DoorSlot::Panel6, DoorSlot::Panel7, DoorSlot::Panel8,
                              DoorSlot::Panel9, DoorSlot::Panel10};
// Parallel to PlaceSlots: the same index in both arrays is the same place, which lets setPanels
// write size and type with one counter.
constexpr int TypeSlots[] = {DoorSlot::PanelType1, DoorSlot::PanelType2, DoorSlot::PanelType3,
                             DoorSlot::PanelType4, DoorSlot::PanelType5, DoorSlot::PanelType6,
                             DoorSlot::PanelType7, DoorSlot::PanelType8, DoorSlot::PanelType9,
                             DoorSlot::PanelType10};

// Panel places from the top: "500", "610", "a500" (a panoramic 500), "" (an empty place).
void setPanels(GdFormState& s, std::initializer_list<const char*> places) {
    // At most ten places fit, as n indexes both arrays unchecked. Places beyond the list keep what
    // the state already held.
    int n = 0;
    for (const char* place : places) {
        QString text = u8(place);
        const bool alum = text.startsWith(QLatin1Char('a'));
        s.setText(PlaceSlots[n], alum ? text.mid(1) : text);
        // A steel place has its type cleared, so a panoramic panel set there earlier doesn't
        // linger.
        s.setText(TypeSlots[n], alum ? AlumPanelType : QString());
        ++n;
    }
}

TEST(GdToolkitTest, LiftTypesAreTestedByNameOrByTheirLeadingAndTrailingCharacters) {
    struct Case {
        const char* name;
        bool standard, lowered, low, standardFamily, lowFamily, inclinedFamily, inclinedHigh, high, vertical,
            bottomShaft, topShaftChain;
    };
    // The near misses matter most. "низький плюс" belongs to the low family but is not low(),
    // which wants the exact name, and "похилий низький" is inclined only, because the family is
    // decided by how the name begins. Likewise "похилий високий…" is inclinedHigh() and not
    // high().
    const Case cases[] = {
        {"стандартний", true, false, false, true, false, false, false, false, false, false, false},
        {"стандартний понижений", false, true, false, true, false, false, false, false, false, false, false},
        {"низький", false, false, true, false, true, false, false, false, false, false, false},
        {"низький плюс", false, false, false, false, true, false, false, false, false, false, false},
        {"похилий низький", false, false, false, false, false, true, false, false, false, false, false},
        {"похилий високий з нижнім розміщенням валу", false, false, false, false, false, true, true, false,
         false, true, false},
        {"високий з верхнім розміщенням валу", false, false, false, false, false, false, false, true, false,
         false, true},
        {"вертикальний з нижнім розміщенням валу", false, false, false, false, false, false, false, false,
         true, true, false},
        {"вертикальний з верхнім розміщенням валу", false, false, false, false, false, false, false, false,
         true, false, true},
    };
    for (const Case& c : cases) {
        const LiftType t(u8(c.name));
        EXPECT_EQ(t.standard(), c.standard) << c.name;
        EXPECT_EQ(t.lowered(), c.lowered) << c.name;
        EXPECT_EQ(t.low(), c.low) << c.name;
        // Has no column of its own: it must hold exactly when the type is low or lowered.
        EXPECT_EQ(t.lowHeadroom(), c.low || c.lowered) << c.name;
        EXPECT_EQ(t.standardFamily(), c.standardFamily) << c.name;
        EXPECT_EQ(t.lowFamily(), c.lowFamily) << c.name;
        EXPECT_EQ(t.inclinedFamily(), c.inclinedFamily) << c.name;
        EXPECT_EQ(t.inclinedHigh(), c.inclinedHigh) << c.name;
        EXPECT_EQ(t.high(), c.high) << c.name;
        EXPECT_EQ(t.vertical(), c.vertical) << c.name;
        EXPECT_EQ(t.bottomShaft(), c.bottomShaft) << c.name;
        EXPECT_EQ(t.highOrVerticalTopShaft(), c.topShaftChain) << c.name;
    }
}

TEST(GdToolkitTest, BandsIncludeTheirUpperBoundAndClassesPickTheSmallestNotBelow) {
    // Each number is the last value its band still covers, so 2000 gives A and 2000.5 already
    // gives B. Above the last bound there is no band and the text is empty.
    static constexpr Band Bands[] = {{2000, u"A"}, {2100, u"B"}, {3500, u"C"}};
    EXPECT_EQ(pickBand(0, Bands), u8("A"));
    EXPECT_EQ(pickBand(2000, Bands), u8("A"));
    EXPECT_EQ(pickBand(2000.5, Bands), u8("B"));
    EXPECT_EQ(pickBand(3500, Bands), u8("C"));
    EXPECT_EQ(pickBand(3501, Bands), QString());

    static constexpr int Classes[] = {2583, 3420, 4000};
    EXPECT_EQ(pickClass(1, Classes), 2583);
    EXPECT_EQ(pickClass(2583, Classes), 2583);
    EXPECT_EQ(pickClass(2584, Classes), 3420);
    // There is a lower limit too: 1 still gets the smallest class, but 0.5 gets none rather than
    // 2583.
    EXPECT_EQ(pickClass(0.5, Classes), std::nullopt);
    EXPECT_EQ(pickClass(4001, Classes), std::nullopt);
}

TEST(GdToolkitTest, SpringSplitConeCodesAndHalfEvenRounding) {
    // Expected left count for 0 to 7 springs. An odd spring goes left, so 5 splits into 3 and 2; 7
    // is past the split and leaves all seven on the right.
    const int left[] = {0, 1, 1, 2, 2, 3, 3, 0};
    for (int n = 0; n <= 7; ++n) {
        EXPECT_EQ(springSplit(n).left, left[n]) << n;
        EXPECT_EQ(springSplit(n).right, n - left[n]) << n;
    }
    EXPECT_EQ(springConeCode(u8("2")), u8("FF263"));
    EXPECT_EQ(springConeCode(u8("6")), u8("FF600N"));
    EXPECT_EQ(springConeCode(u8("4")), QString());
    // A tie goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. Ordinary rounding
    // would give 3 for the first.
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(9.998), 10);
}

class GdToolkitLinesTest : public ::testing::Test {
protected:
    GdToolkitLinesTest() : s(doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий")) {
        // The last two numbers are price and weight; for panels the weight is per metre of length,
        // as the leaf weight expected below shows.
        catalogue.add(u8("PNL SWG 500"), u8("білий"), 20, 10);
        catalogue.add(u8("PNL SWG 610"), u8("білий"), 24, 12);
        catalogue.add(u8("417"), QString(), 3, 0.5);
        setPanels(s, {"610", "610", "610", "500"});
        // The two cuts add up to 122, the amount by which the tests expect the remainder to be
        // negative.
        s.setText(DoorSlot::PanelCut, u8("100"));
        s.setText(DoorSlot::BottomPanelCut, u8("22"));
    }

    GdFormState s;
    FakeGdCatalogue catalogue;
    orders::ItemDraft draft;
};

TEST_F(GdToolkitLinesTest, WritesALineWithItsFlagsAndSkipsEmptyCodesAndNoPieces) {
    GdLineWriter lines(draft, catalogue);
    BuildContext context{s, lines, draft, catalogue};
    DoorWork work(context, 28);
    // The 28 is an allowance on the length: 3000 + 28 = 3028.
    EXPECT_EQ(work.panelLength, 3028);
    EXPECT_EQ(work.remainder, -122);
    EXPECT_EQ(work.sectionCount, 4);

    // None of these three refused calls may use up a line number, which is why the first accepted
    // line below is still number 1.
    EXPECT_FALSE(work.writeLine(u"417", {}, 1.0, 0, {1, 1, 1, 0}));
    EXPECT_FALSE(work.writeLine(u"417", {}, 1.0, -2, {1, 1, 1, 0}));
    EXPECT_FALSE(work.writeLine(u"", {}, 1.0, 2, {1, 1, 1, 0}));
    // The four flags land in group, calc, calcPW and calcBPW, in that order; the values differ
    // enough to show a swap of calcPW and calcBPW.
    const std::optional<orders::TOrderCalcLine> line = work.writeLine(u"417", {}, 1.0, 2, {2, 1, 0, 1});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->number, 1);
    // lineIndex() is the number the next line will get, one more than the lines written.
    EXPECT_EQ(lines.lineIndex(), 2);
    const orders::TOrderCalcLine& stored = draft.line(1);
    EXPECT_EQ(stored.code, u8("417"));
    EXPECT_EQ(stored.quantity, 2);
    EXPECT_EQ(stored.group, 2);
    EXPECT_EQ(stored.calc, 1);
    EXPECT_EQ(stored.calcPW, 0);
    EXPECT_EQ(stored.calcBPW, 1);
    // Returns the new total, 2 + 3 = 5, and the draft's line must hold it as well.
    EXPECT_EQ(work.addToLine(1, 3), 5);
    EXPECT_EQ(draft.line(1).quantity, 5);

    // A code the catalogue lacks is an error line with the rule's flags.
    ASSERT_TRUE(work.writeLine(u"NO SUCH", {}, 1.0, 4, {5, 1, 0, 0}));
    EXPECT_EQ(draft.line(2).code, ErrorLineCode);
    EXPECT_EQ(draft.line(2).group, 5);
    EXPECT_EQ(lines.warnings().size(), 1);
}

TEST_F(GdToolkitLinesTest, PanelLinesWeighTheLeafLessTheCutAndSetTheBottomPanel) {
    // Makes the second place from the top panoramic, leaving two steel 610 panels and the steel
    // 500 at the bottom.
    s.setText(DoorSlot::PanelType2, AlumPanelType);
    GdLineWriter lines(draft, catalogue);
    BuildContext context{s, lines, draft, catalogue};
    DoorWork work(context, 28);
    addPanelLines(work);
    // 610 steel: two (top and third), the panoramic 610 priced as a steel 610 surcharge, 500 steel bottom.
    ASSERT_EQ(lines.lineIndex(), 4);
    // The smaller size is written first. Here it is also the bottom panel, hence its calcBPW of 1.
    EXPECT_EQ(draft.line(1).code, u8("PNL SWG 500"));
    EXPECT_EQ(draft.line(1).calcBPW, 1);
    EXPECT_EQ(draft.line(2).code, u8("PNL SWG 610"));
    EXPECT_EQ(draft.line(2).quantity, 2);
    EXPECT_EQ(draft.line(2).calcBPW, 0);
    // The catalogue holds no such code, so the price of 24 comes from the steel 610. Zero weight
    // and calcPW 0 keep the surcharge out of the leaf weight.
    EXPECT_EQ(draft.line(3).code, u8("ALU 610 COST"));
    EXPECT_EQ(draft.line(3).kitName, u8("Доплата за панораму 610"));
    EXPECT_DOUBLE_EQ(draft.line(3).price, 24);
    EXPECT_DOUBLE_EQ(draft.line(3).weight, 0);
    EXPECT_EQ(draft.line(3).calcPW, 0);
    const double l = 3.028;
    // The whole 122 comes off the 610 panels: 2 - 0.2 = 1.8 panels of 36.336 kg, plus a full 500
    // of 30.28 kg, about 95.68 kg.
    EXPECT_NEAR(work.leafWeight, 1 * l * 10 + (2 - 122.0 / 610) * l * 12, 1e-9);
    EXPECT_NEAR(work.bottomPanelWeight, l * 10, 1e-9);
    // Recomputes the weight from the written lines alone and must agree with the running total. It
    // is given lineIndex(), one past the last line.
    EXPECT_NEAR(doorWeight(draft, lines.lineIndex(), work.panels, work.remainder), work.leafWeight, 1e-9);
}

TEST_F(GdToolkitLinesTest, EndCapsBySizeWithTheBottomPanelsShare) {
    catalogue.add(u8("40TM500L"), QString(), 1, 0.2);
    catalogue.add(u8("40TM500R"), QString(), 1, 0.2);
    catalogue.add(u8("40TM610L"), QString(), 1, 0.3);
    catalogue.add(u8("40TM610R"), QString(), 1, 0.3);
    GdLineWriter lines(draft, catalogue);
    BuildContext context{s, lines, draft, catalogue};
    DoorWork work(context, 28);
    addEndCaps(work, false, true);
    // Two sizes with a left and a right cap each make four lines, so the next number is 5.
    ASSERT_EQ(lines.lineIndex(), 5);
    EXPECT_EQ(draft.line(1).code, u8("40TM500L"));
    EXPECT_EQ(draft.line(1).quantity, 1);
    EXPECT_EQ(draft.line(1).calcBPW, 1);
    EXPECT_EQ(draft.line(4).code, u8("40TM610R"));
    EXPECT_EQ(draft.line(4).quantity, 3);
    EXPECT_EQ(draft.line(4).calcBPW, 0);
    // Caps weigh by the piece, not by length: one pair for the 500 and three for the 610s give 0.4
    // + 1.8 = 2.2. Only the 500 pair counts towards the bottom panel.
    EXPECT_NEAR(work.leafWeight, 2 * 0.2 + 6 * 0.3, 1e-9);
    EXPECT_NEAR(work.bottomPanelWeight, 2 * 0.2, 1e-9);
}

TEST(GdToolkitTest, SizesThatAreNoWholeNumberStopTheBuild) {
    GdFormState s = doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий");
    // Letters o instead of zeros: the text starts with a digit, yet must not be read as 3.
    s.setText(DoorSlot::Width, u8("3ooo"));
    FakeGdCatalogue catalogue;
    orders::ItemDraft draft;
    GdLineWriter lines(draft, catalogue);
    BuildContext context{s, lines, draft, catalogue};
    // The constructor itself throws, so no rule can run on a door with an unreadable size.
    EXPECT_THROW(DoorWork(context, 28), std::invalid_argument);
}

} // namespace
