// The panel set of a door: limits, the check with its fault lines, the counts and hinges the
// builders read, and the choice and arrangement of the set, on hand-built panel kits. Every
// expected set and cut below is worked out by hand in the comment beside it.
#include "garagedoors/GdPanels.h"
#include "garagedoors/GdSprings.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// The fixture's kits are filed under the first six characters of these names, such as "M-Type".
const char* const MType = "M-Type: середня вагонка";
const char* const SType = "S-Type: вузька вагонка";
const char* const LType = "L-Type: широка вагонка";
const char* const QType = "Q-Type: касета (фільонка)";

// A door with the default profiles and seal: top "1038" (10 mm, hidden part 20), bottom
// "1031RES" (0), seal "1035" (30): the allowance is 70 and the need is the height - 50.
GdFormState panelDoor(const QString& brand, const QString& type, const char* panel, const char* height) {
    GdFormState s = doorState(brand, type, panel, "білий");
    s.setText(DoorSlot::Height, u8(height));
    s.setText(DoorSlot::TopProfile, u8("1038"));
    s.setText(DoorSlot::BottomProfile, u8("1031RES"));
    s.setText(DoorSlot::BottomSeal, u8("1035"));
    s.setTicked(DoorSlot::DefaultHiddenPart, true);
    s.setText(DoorSlot::PanelCut, u8("0"));
    s.setText(DoorSlot::BottomPanelCut, u8("0"));
    // With these boxes off the door goes through the automatic choice; a test that wants selection
    // by hand, one size or a pass door ticks its own box afterwards.
    for (const int slot : {DoorSlot::ManualSelection, DoorSlot::OneSizePanelSet, DoorSlot::PassDoor,
                           DoorSlot::OptimizePanelSet, DoorSlot::AlumSection, DoorSlot::BottomPanelCutTicked})
        s.setTicked(slot, false);
    return s;
}

// Fills the places from the top, place 1 being the top panel, and empties the rest, so a shorter
// set leaves nothing behind from an earlier call. An empty text makes a gap. The list must not be
// longer than PanelPlaces, as the first loop does not check it.
void setPlaces(GdFormState& s, std::initializer_list<const char*> places) {
    int place = 1;
    for (const char* text : places)
        s.setText(panelPlaceSlot(place++), u8(text));
    for (; place <= PanelPlaces; ++place)
        s.setText(panelPlaceSlot(place), QString());
}

// Reads the set back from the top and stops at the first empty place, so panels below a gap are
// missing from the result. The place number is tested before the slot is read, which keeps a full
// set of fifteen in range.
std::vector<int> places(const GdFormState& s) {
    std::vector<int> set;
    for (int place = 1; place <= PanelPlaces && !s.text(panelPlaceSlot(place)).isEmpty(); ++place)
        set.push_back(s.text(panelPlaceSlot(place)).toInt());
    return set;
}

std::string show(const std::vector<int>& set) {
    std::string text;
    for (const int height : set)
        text += std::to_string(height) + " ";
    return text;
}

// Gives every model the same two kits, so the costs worked out in the tests are 18 for each 500
// and 21.5 for each 610: five 500s cost 90 and four 610s cost 86. Changing a price here changes
// which sets win further down.
class GdPanelsTest : public ::testing::Test {
protected:
    GdPanelsTest() {
        for (const char* model : {"S-Type", "M-Type", "L-Type", "V-Type", "Q-Type"}) {
            catalogue.addPanel(u8(model), u8("білий"), u8("вудгрейн"), 500, 18);
            catalogue.addPanel(u8(model), u8("білий"), u8("вудгрейн"), 610, 21.5);
        }
        // What the window would offer. The optimiser picks its profile and seal from these lists,
        // so a shorter list can leave it without a fitting pair, as its own test shows.
        choices.topProfiles = u8s({"1038", "1038H", "1030L", "1038BL"});
        choices.bottomProfiles = u8s({"1031RES", "1038", "1030L", "1038BL"});
        choices.bottomSeals = u8s({"1035", "1035F", "1035SR", "1035RES", "1039-52", "1039", "3103"});
    }

    // The state lives as long as the test and is passed by reference, so flags set or cleared by
    // one call are seen by the next.
    PanelSelection select(GdFormState& s) { return selectPanelSet(catalogue, s, choices, state); }

    FakeGdCatalogue catalogue;
    PanelChoices choices;
    PanelSelectionState state;
};

TEST(GdPanelLimitsTest, AllowancesAndLimitsFollowTheModelProfilesAndSeal) {
    struct Case {
        const char* name;
        const char* brand;
        const char* type;
        const char* panel;
        const char* lift;
        const char* top;
        const char* bottom;
        const char* seal;
        bool defaultHidden;
        // Counts when the default hidden part is off; an empty text is then read as 0.
        const char* hiddenText;
        // The top panel's height, which some limits depend on: an M-Type under 1038 gets a
        // different forbidden band for a 500 than for a 610.
        const char* place1;
        // Expected values. A band of 0 to 0 means that the door has no forbidden band, and
        // qMinTop500 is 0 for models other than Q-Type.
        int hiddenPart, heightAllowance, minTopCut, minTopRemainder, qMinTop500, bandLow, bandHigh;
    };
    // The allowance is a base of 30 plus the top profile, the bottom profile, the seal and, for
    // some lifts, 10 more. The first door gives 30 + 10 + 0 + 30 = 70; the last one has codes that
    // are not listed and keeps the bare 30.
    const Case cases[] = {
        {"M-Type, 1038 over 1031RES and 1035", "Brevask", "гаражні", MType, "стандартний", "1038", "1031RES",
         "1035", true, "", "500", 20, 70, 35, 240, 0, 250, 285},
        {"M-Type 1038H with a 500 top panel has the band 230-260", "Brevask", "гаражні", MType, "стандартний",
         "1038H", "1038", "1039", true, "", "500", 10, 60, 15, 240, 0, 230, 260},
        {"M-Type 1030L with a 610 top panel", "Brevask", "гаражні", MType, "стандартний", "1030L", "1030L",
         "1039-52", true, "", "610", 10, 85, 50, 240, 0, 320, 335},
        {"a garage door with the low lift adds 10", "Brevask", "гаражні", SType, "низький", "1038BL",
         "1038BL", "1035RES", true, "", "610", 10, 75, 15, 240, 0, 0, 0},
        {"Quelmo with the lowered standard lift adds 10", "Quelmo", "гаражні", SType, "стандартний понижений",
         "1038", "1031RES", "3103", true, "", "", 20, 70, 15, 240, 0, 0, 0},
        {"Brevask with the lowered standard lift adds nothing", "Brevask", "гаражні", SType,
         "стандартний понижений", "1038", "1031RES", "3103", true, "", "", 20, 60, 15, 240, 0, 0, 0},
        {"the typed hidden part counts when the default is off", "Brevask", "промислові", SType,
         "стандартний", "1038", "1031RES", "1035F", false, "35", "", 35, 70, 15, 240, 0, 0, 0},
        {"an empty hidden part is 0", "Brevask", "промислові", SType, "стандартний", "1038", "1031RES",
         "1035SR", false, "", "", 0, 70, 15, 240, 0, 0, 0},
        {"other models have no minimum cut with 1038H", "Brevask", "гаражні", LType, "стандартний", "1038H",
         "1031RES", "1035", true, "", "500", 10, 70, 0, 240, 0, 0, 0},
        {"Q-Type has its own top limits and no least remainder", "Brevask", "гаражні", QType, "стандартний",
         "1038", "1031RES", "1035", true, "", "500", 20, 70, 15, 0, 440, 0, 0},
        {"unlisted codes have no allowance", "Brevask", "гаражні", MType, "стандартний", "X1", "X2", "X3",
         true, "", "500", 0, 30, 0, 240, 0, 0, 0},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(u8(c.brand), u8(c.type), c.panel, "2500");
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::TopProfile, u8(c.top));
        s.setText(DoorSlot::BottomProfile, u8(c.bottom));
        s.setText(DoorSlot::BottomSeal, u8(c.seal));
        s.setTicked(DoorSlot::DefaultHiddenPart, c.defaultHidden);
        s.setText(DoorSlot::HiddenPart, u8(c.hiddenText));
        // Place 2 is filled for every door, so where place 1 is empty the sum checked below is 0 +
        // 610. The sum thus goes past a gap, unlike countPanels, which stops there.
        setPlaces(s, {c.place1, "610"});
        const PanelLimits l = calcPanelSetLimits(s);
        EXPECT_EQ(l.hiddenPart, c.hiddenPart) << c.name;
        // Calculating the limits also writes the hidden part back into the door: 20 for 1038 by
        // default, and "0" where the field was empty.
        EXPECT_EQ(s.text(DoorSlot::HiddenPart), QString::number(c.hiddenPart)) << c.name;
        EXPECT_EQ(l.heightAllowance, c.heightAllowance) << c.name;
        EXPECT_EQ(l.minTopCut, c.minTopCut) << c.name;
        EXPECT_EQ(l.minTopRemainder, c.minTopRemainder) << c.name;
        EXPECT_EQ(l.qMinTop500, c.qMinTop500) << c.name;
        EXPECT_EQ(l.cutBandLow, c.bandLow) << c.name;
        EXPECT_EQ(l.cutBandHigh, c.bandHigh) << c.name;
        // This limit and the two after it are the same for every door in the table, whatever its
        // model, profiles or lift.
        EXPECT_EQ(l.passdoorMinTop, 450) << c.name;
        EXPECT_EQ(l.maxUniformCut, 100) << c.name;
        EXPECT_EQ(l.maxSplitCut, 200) << c.name;
        EXPECT_EQ(l.panelSum, QByteArray(c.place1).toInt() + 610) << c.name;
    }
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2500");
    // The text has two letters O in place of zeros. It must be refused, since reading it as 0
    // would silently give a wrong panel sum.
    s.setText(panelPlaceSlot(1), u8("5OO"));
    EXPECT_THROW(calcPanelSetLimits(s), PanelSetError) << "a place that is no number";
}

TEST(GdPanelCheckTest, CutsAreJudgedByTheLimitsOfTheModel) {
    struct Case {
        const char* name;
        const char* panel;
        const char* top;
        std::initializer_list<const char*> places;
        const char* cut;
        // The cut of the bottom panel; together with the top cut it makes up the remainder passed
        // to the check.
        const char* bottomCut;
        bool passDoor;
        bool ok;
        QStringList lines; // for the supplier, before the summary line
    };
    // What is left of the top panel is its height less the cut plus 30. Most cases are built to
    // break one rule at a time: a 500 cut by 245 leaves 285, well over 240, so that case fails on
    // the band alone. The band's ends are allowed, so 260 passes where 245 does not.
    const Case cases[] = {
        // Top remainder 610 - 150 + 30 = 490; the band 300-335 does not hold 150.
        {"610, 610, 500 cut by 150", MType, "1038", {"610", "610", "500"}, "150", "0", false, true, {}},
        {"a cut strictly inside the band",
         MType,
         "1038H",
         {"500", "610", "610"},
         "245",
         "0",
         false,
         false,
         {u8("Не можна підрізати панель M-Type з профілем 1038H в межах = 230 - 260 мм")}},
        {"the band's end is allowed", MType, "1038H", {"500", "610", "610"}, "260", "0", false, true, {}},
        // 500 - 300 + 30 = 230 < 240.
        {"too little left of the top panel",
         MType,
         "1038",
         {"500", "610", "610"},
         "300",
         "0",
         false,
         false,
         {u8("Мінімальний залишок для панелі M-Type = 240 мм")}},
        {"a cut below the minimum",
         MType,
         "1038",
         {"500", "610", "610"},
         "20",
         "0",
         false,
         false,
         {u8("Мінімальний відріз для панелі M-Type з профілем 1038 = 35 мм")}},
        {"an S-Type door has no band", SType, "1038", {"610", "610", "610"}, "320", "0", false, true, {}},
        // 500 + 500 + 30 - 60 - 0 = 970 >= 880; top remainder 470 >= 440.
        {"Q-Type 500 over 500 cut by 60", QType, "1038", {"500", "610", "500"}, "60", "0", false, true, {}},
        // 610 - 150 + 30 = 490 < 495.
        {"Q-Type top 610 too short",
         QType,
         "1038",
         {"610", "500", "610"},
         "150",
         "0",
         false,
         false,
         {u8("Верхня панель Q-Type не може бути менша 495 мм")}},
        // Bottom 500 - 40 = 460 < 470; pair 500 + 500 + 30 - 20 - 40 = 970.
        {"Q-Type bottom panel cut too far",
         QType,
         "1038",
         {"500", "610", "500"},
         "20",
         "40",
         false,
         false,
         {u8("Нижня панель Q-Type не може бути менша 470 мм")}},
        // Top remainder 500 - 100 + 30 = 430 < 450 with four panels.
        {"a pass door with four panels",
         SType,
         "1038",
         {"500", "610", "610", "610"},
         "100",
         "0",
         true,
         false,
         {u8("Остання панель у воротах з дверцятами не може бути менша 450 мм")}},
        {"a pass door with five panels",
         SType,
         "1038",
         {"500", "610", "610", "610", "500"},
         "100",
         "0",
         true,
         true,
         {}},
        {"M-Type with two 500s over three 610s",
         MType,
         "1038",
         {"610", "610", "610", "500", "500"},
         "100",
         "0",
         false,
         true,
         {u8("Набір панелей не підходить для M-Type: рекомендовано тільки 1 панель 500мм для базового набору "
             "панелей 610мм!")}},
        {"M-Type with two 610s under three 500s",
         MType,
         "1038",
         {"500", "500", "500", "610", "610"},
         "100",
         "0",
         false,
         true,
         {u8("Набір панелей не підходить для M-Type: рекомендовано тільки 1 панель 610мм для базового набору "
             "панелей 500мм!")}},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(Brevask, GarageDoor, c.panel, "2500");
        // The top profile matters here because it sets both the least cut and the band: an M-Type
        // needs 35 under 1038 but 15 under 1038H.
        s.setText(DoorSlot::TopProfile, u8(c.top));
        setPlaces(s, c.places);
        s.setText(DoorSlot::PanelCut, u8(c.cut));
        s.setText(DoorSlot::BottomPanelCut, u8(c.bottomCut));
        s.setTicked(DoorSlot::PassDoor, c.passDoor);
        s.setTicked(DoorSlot::ManualSelection, true);
        // The remainder is the need less the height of the set, so a set that is cut has a
        // negative one. Cuts of 20 at the top and 40 at the bottom give -60.
        const int remainder = -(QByteArray(c.cut).toInt() + QByteArray(c.bottomCut).toInt());
        const PanelLimits limits = calcPanelSetLimits(s);
        // The number of panels is passed in because the pass door rule depends on it: the same top
        // remainder of 430 is refused with four panels and accepted with five. The bare verdict
        // must agree with that of the full check below.
        EXPECT_EQ(isPanelCutAllowed(s, limits, remainder, int(c.places.size())), c.ok) << c.name;
        const PanelCheck check = checkPanelSet(s, remainder);
        EXPECT_TRUE(check.checked) << c.name;
        EXPECT_EQ(check.ok, c.ok) << c.name;
        EXPECT_TRUE(check.clearFaults) << c.name;
        // The summary line comes last and only with a refusal. The two cases on mixing sizes in an
        // M-Type show that a line can also be mere advice: they have a fault line although the set
        // is accepted.
        QStringList expected = c.lines;
        if (!c.ok)
            expected << ImpossibleCutFault;
        EXPECT_EQ(check.faults, expected) << c.name;
        EXPECT_FALSE(check.placesCleared) << c.name << ": a set picked by hand stays";
    }
}

TEST(GdPanelCheckTest, AFailingAutomaticSetIsRemovedAndDealersSeeOnlyTheSummary) {
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2500");
    setPlaces(s, {"500", "610", "610"});
    s.setText(DoorSlot::PanelCut, u8("20"));
    // Everything else about this door would give the supplier the line on the least cut of 35
    // before the summary. A dealer gets the summary alone, and the check does not ask for the old
    // faults to be cleared.
    s.supplier = false;
    const PanelCheck check = checkPanelSet(s, -20);
    EXPECT_FALSE(check.ok);
    EXPECT_TRUE(check.placesCleared);
    // The check empties the places in the door itself, as this set was not picked by hand; callers
    // that still need the set must keep their own copy.
    EXPECT_TRUE(places(s).empty());
    EXPECT_FALSE(check.clearFaults);
    EXPECT_EQ(check.faults, QStringList{ImpossibleCutFault});

    // A set too short for the door says only that (the cut is negative).
    s = panelDoor(Brevask, GarageDoor, MType, "2500");
    s.setTicked(DoorSlot::ManualSelection, true);
    // Two 500s make 1000 against a need of 2450, so 1450 is missing. Missing height is a positive
    // remainder and a negative cut.
    setPlaces(s, {"500", "500"});
    s.setText(DoorSlot::PanelCut, u8("-1450"));
    const PanelCheck short_ = checkPanelSet(s, 1450);
    EXPECT_EQ(short_.faults,
              (QStringList{u8("Вибір панелей не дозволяє перекрити висоту воріт"), ImpossibleCutFault}));

    // Without a top panel nothing is checked.
    setPlaces(s, {"", "500"});
    // An empty place 1 ends the check early even though place 2 is filled, so no fault lines come
    // from a set that is still being entered from below.
    EXPECT_FALSE(checkPanelSet(s, -50).checked);
    EXPECT_TRUE(checkPanelSet(s, -50).faults.isEmpty());

    // The top panel has to be filled again first, or the check would end before it came to the
    // unreadable cut.
    s.setText(panelPlaceSlot(1), u8("610"));
    s.setText(DoorSlot::PanelCut, u8("abc"));
    EXPECT_THROW(checkPanelSet(s, -50), PanelSetError);
}

TEST(GdPanelCountTest, CountsStopAtTheFirstGapAndTellSteelFromPanoramicSections) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> places;
        std::initializer_list<int> alumPlaces;
        // Expected counts and heights. For a panoramic top or bottom panel the height appears in
        // the field for panoramic sections and the steel one is 0.
        int steel500, steel610, alum500, alum610, top, bottom, topAlum, bottomAlum;
    };
    // The case with a gap shows that the bottom panel is the last one before the gap: the 500 in
    // place 2 and not the 610 in place 4.
    const Case cases[] = {
        {"steel panels", {"610", "500", "500", "610"}, {}, 2, 2, 0, 0, 610, 610, 0, 0},
        {"panels below a gap are not counted", {"610", "500", "", "610"}, {}, 1, 1, 0, 0, 610, 500, 0, 0},
        {"panoramic top and bottom", {"500", "610", "610", "610"}, {1, 4}, 0, 2, 1, 1, 0, 0, 500, 610},
        {"fifteen places",
         {"500", "500", "500", "500", "500", "500", "500", "500", "500", "500", "500", "500", "500", "500",
          "610"},
         {},
         14,
         1,
         0,
         0,
         500,
         610,
         0,
         0},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2500");
        setPlaces(s, c.places);
        // Places count from 1 and the array of slots from 0, hence the - 1.
        for (const int place : c.alumPlaces)
            s.setText(PanelTypeSlots[place - 1], AlumPanelType);
        const PanelCounts counts = countPanels(s);
        EXPECT_EQ(counts.steelPanels500, c.steel500) << c.name;
        EXPECT_EQ(counts.steelPanels610, c.steel610) << c.name;
        EXPECT_EQ(counts.alumPanels500, c.alum500) << c.name;
        EXPECT_EQ(counts.alumPanels610, c.alum610) << c.name;
        EXPECT_EQ(counts.topPanelHeight, c.top) << c.name;
        EXPECT_EQ(counts.bottomPanelHeight, c.bottom) << c.name;
        EXPECT_EQ(counts.topAlumPanelHeight, c.topAlum) << c.name;
        EXPECT_EQ(counts.bottomAlumPanelHeight, c.bottomAlum) << c.name;
        EXPECT_EQ(counts.topPanelIsAlum, c.topAlum != 0) << c.name;
        EXPECT_EQ(counts.bottomPanelIsAlum, c.bottomAlum != 0) << c.name;
        // This code is part of the kit names used for weights, as in "PNL MWG 610" in the last
        // test, so a different code would look up other kits.
        EXPECT_EQ(counts.panelSurfaceCode, u8("WG")) << c.name;
    }
}

TEST(GdPanelCountTest, HingesFollowTheWidthBandPassDoorAndPanoramicSections) {
    struct Case {
        const char* name;
        bool passDoor, panoramic;
        int panels, width, hinges;
    };
    // A plain door has hinges per joint times the joints, one fewer than the panels: 5 panels at
    // 2750 give 4 x 2 = 8. For a pass door the worked lines take 900 off the width first, 3000
    // becoming 2100. The divisions are not whole-number ones: 2100 / 2000 - 1 is 0.05, which
    // rounds up to 1, where a whole-number division would give 0 and lose eight hinges.
    const Case cases[] = {
        {"one per joint up to 2749", false, false, 5, 2749, 4},
        {"two per joint from 2750", false, false, 5, 2750, 8},
        {"three per joint from 4000", false, false, 5, 4000, 12},
        {"seven per joint up to 8999", false, false, 5, 8999, 28},
        {"eight per joint from 9000, one more for every further thousand", false, false, 5, 9000, 32},
        {"nine per joint from 10000", false, false, 5, 10028, 36},
        // 4 x ceil(3000 / 1200 - 1) = 4 x 2.
        {"panoramic sections", false, true, 5, 3000, 8},
        // 2 x 4 x ceil(2100 / 2000 - 1) + 2 x (5 - 4).
        {"pass door", true, false, 5, 3000, 10},
        // 2 x 2 x ceil(-0.75) + 2 x (3 - 4) = -2.
        {"a pass door count never goes below zero", true, false, 3, 1400, 0},
        // 3 x ceil(2000 / 1200 - 1) - 6 = -3.
        {"pass door and panoramic sections never below zero", true, true, 4, 2000, 0},
        // 5 x ceil(5000 / 1200 - 1) - 6 = 5 x 4 - 6.
        {"pass door and panoramic sections", true, true, 6, 5000, 14},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2500");
        s.setTicked(DoorSlot::PassDoor, c.passDoor);
        s.setTicked(DoorSlot::AlumSection, c.panoramic);
        // The number of panels comes as an argument and the test does not fill in a matching set,
        // so the result must not depend on the door's places.
        EXPECT_EQ(calcHingeQuantity(s, c.panels, c.width), c.hinges) << c.name;
    }
}

TEST_F(GdPanelsTest, TheCheapestFittingSetIsChosenAcrossSizesAndBrands) {
    struct Case {
        const char* name;
        const char* brand;
        const char* type;
        const char* panel;
        const char* top;
        const char* height;
        // Listed from the top panel down, after the model's arrangement rule has been applied.
        std::vector<int> set;
        int cut;
    };
    // In the notes t is what the cut leaves of the top panel: five 500s make 2500, 50 over the
    // need of 2450, so t is 500 - 50 = 450. The cut of 35 on the 2125 door is exactly the least
    // one for an M-Type under 1038, and is allowed.
    const Case cases[] = {
        // Need 2450: five 500s cost 90 (t = 450); five 610s leave 10 of the top panel; 610 over four
        // 500s costs 93.5.
        {"Brevask M-Type 2500", "Brevask", "гаражні", MType, "1038", "2500", {500, 500, 500, 500, 500}, 50},
        // Need 2075: three 500s under one 610 (2110) cost 75.5 against four 610s at 86; the single
        // 610 goes to the bottom.
        {"Brevask M-Type 2125", "Brevask", "гаражні", MType, "1038", "2125", {500, 500, 500, 610}, 35},
        // Need 1750: three 610s (t = 530, cost 64.5) against four 500s at 72; 610 on three more
        // 610s comes to the same 64.5 and does not replace them.
        {"Brevask M-Type 1800", "Brevask", "гаражні", MType, "1038", "1800", {610, 610, 610}, 80},
        // Need 2300: four 610s (86) beat five 500s (90); one 500 over three 610s (2330) costs 82.5;
        // its single 500 at the top stays there.
        {"Brevask S-Type 2350", "Brevask", "гаражні", SType, "1038", "2350", {500, 610, 610, 610}, 30},
        // Need 2250: 500 from the bottom, then 610s while 610 is needed (2330, cost 82.5) against
        // four 610s at 86; the single 500 goes on top as the cut is 80 >= 60.
        {"Quelmo L-Type 2300", "Quelmo", "гаражні", LType, "1038", "2300", {500, 610, 610, 610}, 80},
        // Need 2290: the same stack with a cut of 40 keeps its 500 at the bottom.
        {"Quelmo L-Type 2340", "Quelmo", "гаражні", LType, "1038", "2340", {610, 610, 610, 500}, 40},
        // Need 2660: 500, 610, 500, 610, 500 from the bottom (2720, c = 60 <= 500 - 440, odd).
        {"Brevask Q-Type 2710", "Brevask", "гаражні", QType, "1038", "2710", {500, 610, 500, 610, 500}, 60},
        // 1038BL: hidden part 10, need 4940: ten 500s cost 180; four 500s over five 610s (5050)
        // cost 179.5.
        {"Brevask S-Type industrial 5000",
         "Brevask",
         "промислові",
         SType,
         "1038BL",
         "5000",
         {500, 500, 500, 500, 610, 610, 610, 610, 610},
         110},
        // Need 3350: a 500 over five 610s (3550, cost 125.5) against seven 500s at 126.
        {"Brevask M-Type 3400",
         "Brevask",
         "гаражні",
         MType,
         "1038",
         "3400",
         {500, 610, 610, 610, 610, 610},
         200},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(u8(c.brand), u8(c.type), c.panel, c.height);
        s.setText(DoorSlot::TopProfile, u8(c.top));
        // Besides returning the set, this writes the places and the cut into the door, and the
        // checks below compare both copies.
        const PanelSelection selection = select(s);
        EXPECT_EQ(selection.panelSet, c.set) << c.name << ": " << show(selection.panelSet);
        EXPECT_EQ(places(s), c.set) << c.name;
        EXPECT_EQ(s.text(DoorSlot::PanelCut), QString::number(c.cut)) << c.name;
        EXPECT_EQ(selection.remainder, -c.cut) << c.name;
        // Works the remainder out again from the slots alone. It would differ if the selection
        // stored a cut without the places, profiles or hidden part that belong to it.
        EXPECT_EQ(panelSetRemainder(s), -c.cut) << c.name << ": the stored slots give the same remainder";
        // The place right under the set stays open so that one more panel can be added; places are
        // off from the one after it.
        EXPECT_EQ(selection.disableFrom, int(c.set.size()) + 2) << c.name;
        EXPECT_FALSE(selection.message) << c.name;
        EXPECT_TRUE(checkPanelSet(s, selection.remainder).ok) << c.name;
    }
}

TEST_F(GdPanelsTest, OfTwoSetsOfTheSameCostTheOneFoundFirstWins) {
    // M-Type, need 2300: five 500s and four 610s both fit (t = 300 and 470).
    catalogue.panelKitList.clear();
    // Five at 20 and four at 25 both come to 100. One 500 over three 610s would cost just 95, but
    // its 2330 leaves a cut of 30, below the M-Type minimum of 35, so it does not spoil the tie.
    catalogue.addPanel(u8("M-Type"), u8("білий"), u8("вудгрейн"), 500, 20);
    catalogue.addPanel(u8("M-Type"), u8("білий"), u8("вудгрейн"), 610, 25);
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2350");
    EXPECT_EQ(select(s).panelSet, (std::vector<int>{500, 500, 500, 500, 500})) << "100 against 100";

    // The first kit in the list is the 500, added first above. Five of them now cost 100.05, so
    // the 610s win by the smallest step.
    catalogue.panelKitList.front().price = 20.01;
    // The door still holds the five 500s of the first choice. They do not bind the second one,
    // because an automatic selection starts afresh.
    EXPECT_EQ(select(s).panelSet, (std::vector<int>{610, 610, 610, 610})) << "100.05 against 100";
}

TEST_F(GdPanelsTest, NoMixedSetLeavesThePlacesEmpty) {
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2500");
    s.setText(DoorSlot::PanelColor, u8("золотий дуб")); // no kits in that colour
    // Filled beforehand so that the test can tell places that were emptied from places that were
    // never written.
    setPlaces(s, {"500", "500"});
    const PanelSelection selection = select(s);
    EXPECT_TRUE(selection.panelSet.empty());
    EXPECT_TRUE(places(s).empty());
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("0"));
    // Unlike the one-size selection, which reports that no uniform set fits, this path leaves the
    // door empty without a message.
    EXPECT_FALSE(selection.message);

    // The white kits of the fixture are there for this door, so the brand alone is what leaves it
    // without a set.
    s = panelDoor(u8("Інший"), GarageDoor, MType, "2500");
    EXPECT_TRUE(select(s).panelSet.empty()) << "only the two brands have panel kits";
}

TEST_F(GdPanelsTest, OneSizeSetsCutTheTopPanelOrSplitTheCut) {
    struct Case {
        const char* name;
        const char* height;
        std::vector<int> set;
        const char* bottomProfile;
        int cut, bottomCut;
    };
    // A one-size set takes its cut at the top if that is between the model's least cut and 100.
    // Otherwise the cut is split between top and bottom, at most 200 each, with 1038BL at the
    // bottom; that profile adds 5 to the allowance and so lowers the need by 5. Five 610s
    // splitting 605 would lose over 300 at each end and are refused. Of the sets that pass, the
    // cheapest wins.
    const Case cases[] = {
        // Need 2450: five 500s leave a cut of 50 (35 to 100); five 610s would split 605.
        {"the top panel takes the cut", "2500", {500, 500, 500, 500, 500}, "1031RES", 50, 0},
        // Need 2150, split need 2145: five 500s split 355 (178 + 177, cost 90), four 610s split 295:
        // 147.5 rounds to the even 148 at the bottom (cost 86).
        {"the cut split between top and bottom", "2200", {610, 610, 610, 610}, "1038BL", 147, 148},
        // Need 2370: five 500s split 135 (cost 90), then four 610s cut 70 at the top (cost 86): the
        // door keeps its own bottom profile and the cut is that of its own allowances.
        {"a split beaten by a top cut", "2420", {610, 610, 610, 610}, "1031RES", 70, 0},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(Brevask, GarageDoor, MType, c.height);
        s.setTicked(DoorSlot::OneSizePanelSet, true);
        const PanelSelection selection = select(s);
        EXPECT_EQ(selection.panelSet, c.set) << c.name << ": " << show(selection.panelSet);
        EXPECT_EQ(places(s), c.set) << c.name;
        // The bottom profile changes when a split set wins, not when one was merely tried: in the
        // third case a split comes first and is then beaten.
        EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8(c.bottomProfile)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::PanelCut), QString::number(c.cut)) << c.name;
        EXPECT_EQ(s.text(DoorSlot::BottomPanelCut), QString::number(c.bottomCut)) << c.name;
        // The stored profile must match the stored cuts. In the split case four 610s are 295 over
        // the need with 1038BL; had the door kept 1031RES, the slots would give 290.
        EXPECT_EQ(panelSetRemainder(s), -(c.cut + c.bottomCut)) << c.name;
        EXPECT_FALSE(selection.message) << c.name;
    }

    // Need 2490: five 500s cut only 10 (split 8 + 7, the top below 35); five 610s split 565.
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2540");
    s.setTicked(DoorSlot::OneSizePanelSet, true);
    // Old panels are put in first to show that a failed search clears them.
    setPlaces(s, {"610", "610"});
    const PanelSelection none = select(s);
    EXPECT_EQ(none.message, NoUniformSetMessage);
    EXPECT_TRUE(places(s).empty());
    // The split was tried with another bottom profile, so after the failure the door must have its
    // own one back.
    EXPECT_EQ(s.text(DoorSlot::BottomProfile), u8("1031RES"));
}

TEST_F(GdPanelsTest, ByHandThePlacesAreKeptAndTheCutFollows) {
    // Need 1550 under places 610, 500, (empty), 500: 1610, a cut of 60.
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "1600");
    s.setTicked(DoorSlot::ManualSelection, true);
    setPlaces(s, {"610", "500", "", "500"});
    PanelSelection selection = select(s);
    // The returned set closes the gap and counts the 500 below it, while the slots keep the gap as
    // the user left it.
    EXPECT_EQ(selection.panelSet, (std::vector<int>{610, 500, 500}));
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("60"));
    EXPECT_EQ(s.text(panelPlaceSlot(3)), QString()) << "the places stay as they are";
    EXPECT_FALSE(selection.placesWritten);

    // Too short: the cut is negative.
    setPlaces(s, {"500", "500"});
    selection = select(s);
    // Two 500s are 550 short of the need of 1550. The height is reported as missing and the panels
    // are not touched.
    EXPECT_EQ(selection.remainder, 550);
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("-550"));

    // A loaded item picked by hand keeps its panels even with the box off.
    s.setTicked(DoorSlot::ManualSelection, false);
    // This flag does the work of the box for an item loaded from an order. Without it the
    // automatic choice would replace the three 610s, which lose 3 x 610 - 1550 = 280.
    state.loadedManualSelection = true;
    setPlaces(s, {"610", "610", "610"});
    EXPECT_EQ(select(s).panelSet, (std::vector<int>{610, 610, 610}));
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("280"));
}

TEST_F(GdPanelsTest, TheFirstManualSelectionProposesTheCheapestTwoBlockSet) {
    // Need 2075, any model: m 500s over 4 - m 610s, m = 3 gives 2110 (a cut of 35, cost 75.5).
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2125");
    s.setTicked(DoorSlot::ManualSelection, true);
    // While this is set, a selection by hand fills in a proposal. Four 500s would be 75 short, and
    // two 500s over two 610s cost 79, so m = 3 is the cheapest that covers the door.
    state.manualProposalPending = true;
    const PanelSelection selection = select(s);
    EXPECT_EQ(places(s), (std::vector<int>{500, 500, 500, 610}));
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("35"));
    EXPECT_EQ(selection.remainder, -35);
    // The proposal is made once. If the flag stayed set, the next selection would overwrite the
    // panels the user had just picked.
    EXPECT_FALSE(state.manualProposalPending);
}

TEST(GdPanelArrangementTest, TheModelsRulePlacesThePanels) {
    struct Case {
        const char* name;
        const char* brand;
        const char* panel;
        bool passDoor, manual;
        int remainder;
        // Both sets are listed from the top panel down.
        std::vector<int> set, arranged;
    };
    // The rules move panels without changing the set's height or cost. The pass door case makes a
    // single pass, swapping a 610 with a 500 right below it: 610, 500, 610, 500 ends as 500, 610,
    // 500, 610, where a full sort would give 500, 500, 610, 610.
    const Case cases[] = {
        {"M-Type puts a single 610 at the bottom",
         "Brevask",
         MType,
         false,
         false,
         -35,
         {610, 500, 500, 500},
         {500, 500, 500, 610}},
        {"S-Type lifts a single bottom 500 to the top",
         "Brevask",
         SType,
         false,
         false,
         -80,
         {610, 610, 610, 500},
         {500, 610, 610, 610}},
        {"a top cut below 60 keeps the single 500 at the bottom",
         "Brevask",
         SType,
         false,
         false,
         -59,
         {610, 610, 610, 500},
         {610, 610, 610, 500}},
        {"S-Type puts a pair of 610s on the edges",
         "Brevask",
         SType,
         false,
         false,
         -50,
         {500, 500, 610, 610},
         {610, 500, 500, 610}},
        {"S-Type puts a pair of 500s on the edges",
         "Brevask",
         SType,
         false,
         false,
         -50,
         {610, 610, 610, 500, 500},
         {500, 610, 610, 610, 500}},
        {"Quelmo M-Type pairs too",
         "Quelmo",
         MType,
         false,
         false,
         -50,
         {500, 500, 500, 610, 610},
         {610, 500, 500, 500, 610}},
        {"Brevask M-Type pairs only by hand",
         "Brevask",
         MType,
         false,
         false,
         -50,
         {500, 500, 500, 610, 610},
         {500, 500, 500, 610, 610}},
        {"Brevask M-Type by hand",
         "Brevask",
         MType,
         false,
         true,
         -50,
         {500, 500, 500, 610, 610},
         {610, 500, 500, 500, 610}},
        {"a pass door moves 610s down in one pass",
         "Brevask",
         SType,
         true,
         false,
         -50,
         {610, 500, 610, 500},
         {500, 610, 500, 610}},
        {"one panel stays", "Brevask", MType, false, false, -50, {610}, {610}},
    };
    for (const Case& c : cases) {
        GdFormState s = panelDoor(u8(c.brand), GarageDoor, c.panel, "2500");
        s.setTicked(DoorSlot::PassDoor, c.passDoor);
        s.setTicked(DoorSlot::ManualSelection, c.manual);
        PanelSelection selection;
        selection.panelSet = c.set;
        // Given by hand instead of worked out from the set, since the arrangement reads it for one
        // thing in these cases: whether the top cut is at least 60, as with -80 against -59.
        selection.remainder = c.remainder;
        // Rearranges the set inside the selection and writes it to the door's places, so both are
        // checked below.
        getPanelArrangement(s, selection);
        EXPECT_EQ(selection.panelSet, c.arranged) << c.name << ": " << show(selection.panelSet);
        EXPECT_EQ(places(s), c.arranged) << c.name;
        EXPECT_EQ(selection.disableFrom, int(c.set.size()) + 2) << c.name;
    }
}

TEST_F(GdPanelsTest, TheOptimiserTradesA610ForA500WithTheCheapestFittingProfileAndSeal) {
    // Places 610, 610, 610, 500 (2330) for a door of 2260: need 2210 with 1038 and 1035, cut 120.
    // With 500 on top (2220): 1038H over 1035, 1035F, 1035SR cuts 20 and over 1039-52 cuts 30, both
    // at least 15 and outside the band 230-260; every other pair cuts too little.
    catalogue.add(u8("1038-6090"), QString(), 5);
    catalogue.add(u8("1038H6090"), QString(), 6);
    catalogue.add(u8("1030L-S6090"), QString(), 4);
    catalogue.add(u8("1038BL-6100"), u8("чорний"), 5);
    // The seals at 1 are the cheapest, but under 1038H they cut at most 10, less than the 15 it
    // needs, so a low price alone must not win. Of the fitting pairs, 1038H with 1039-52 costs 6 +
    // 3 = 9 against 6 + 4 = 10 with 1035F.
    const struct {
        const char* code;
        double price;
    } seals[] = {{"1035", 5},    {"1035F", 4}, {"1035SR", 6}, {"1035RES", 1},
                 {"1039-52", 3}, {"1039", 1},  {"3103", 1}};
    for (const auto& seal : seals)
        catalogue.add(u8(seal.code), u8("чорний"), seal.price);

    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2260");
    s.setTicked(DoorSlot::ManualSelection, true);
    setPlaces(s, {"610", "610", "610", "500"});
    PanelSelection selection = select(s);
    // The optimiser acts on cuts from 110 to 140. If this precondition failed, the checks after it
    // would say nothing about the trade.
    ASSERT_EQ(s.text(DoorSlot::PanelCut), u8("120"));
    optimizePanelCodes(catalogue, s, choices, selection);
    // Just the top 610 is traded, which takes 110 off the set: 2330 becomes 2220.
    EXPECT_EQ(places(s), (std::vector<int>{500, 610, 610, 500}));
    EXPECT_EQ(s.text(DoorSlot::TopProfile), u8("1038H"));
    EXPECT_EQ(s.text(DoorSlot::BottomSeal), u8("1039-52"));
    // The new top profile brings its own hidden part, 10 in place of 20. With an allowance of 80
    // the need becomes 2260 - 80 + 10 = 2190, and 2220 - 2190 gives the cut of 30.
    EXPECT_EQ(s.text(DoorSlot::HiddenPart), u8("10"));
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("30"));
    EXPECT_EQ(selection.remainder, -30);

    // Only 1038 over 1035 offered: it cuts 10, so the 610 and the profiles come back.
    GdFormState t = panelDoor(Brevask, GarageDoor, MType, "2260");
    t.setTicked(DoorSlot::ManualSelection, true);
    setPlaces(t, {"610", "610", "610", "500"});
    selection = select(t);
    // The copy narrows the offer for this door without changing the fixture's lists, which the
    // third door uses again.
    PanelChoices few = choices;
    few.topProfiles = u8s({"1038"});
    few.bottomSeals = u8s({"1035"});
    optimizePanelCodes(catalogue, t, few, selection);
    // The trade is tried on the door itself, so a failed attempt has to put back the panel, the
    // profile and the cut together; a leftover of one would no longer fit the others.
    EXPECT_EQ(places(t), (std::vector<int>{610, 610, 610, 500}));
    EXPECT_EQ(t.text(DoorSlot::TopProfile), u8("1038"));
    EXPECT_EQ(t.text(DoorSlot::PanelCut), u8("120"));

    // A cut outside 110 to 140 is left alone; so is a one-size set.
    GdFormState u = panelDoor(Brevask, GarageDoor, MType, "2300");
    u.setTicked(DoorSlot::ManualSelection, true);
    setPlaces(u, {"610", "610", "610", "500"});
    selection = select(u);
    // Here the need is 2250, so the cut is 2330 - 2250 = 80 and the top 610 stays, although the
    // same lists gave the first door a cheaper fit.
    optimizePanelCodes(catalogue, u, choices, selection);
    EXPECT_EQ(places(u), (std::vector<int>{610, 610, 610, 500}));
    EXPECT_EQ(u.text(DoorSlot::PanelCut), u8("80"));
}

TEST_F(GdPanelsTest, TickingTheBottomCutMovesWhatTheTopPanelMayNotLose) {
    // Top 610, cut 500, least remainder 240: the top may lose 400, 100 goes to the bottom.
    GdFormState s = panelDoor(Brevask, GarageDoor, MType, "2500");
    setPlaces(s, {"610", "610", "610", "610", "610"});
    s.setText(DoorSlot::PanelCut, u8("500"));
    // The top panel may lose 610 + 30 - 240 = 400; the rest of the 500 moves down, and the sum of
    // both cuts stays the same.
    moveBottomPanelCut(s, true);
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("400"));
    EXPECT_EQ(s.text(DoorSlot::BottomPanelCut), u8("100"));
    // Ticking again must change nothing, or a repeated call would move more of the cut down or
    // overwrite a bottom cut that was already set.
    moveBottomPanelCut(s, true);
    EXPECT_EQ(s.text(DoorSlot::BottomPanelCut), u8("100")) << "a bottom cut already there stays";
    moveBottomPanelCut(s, false);
    // Unticking adds the bottom cut back to the top one, 400 + 100, so the original cut returns
    // without having been stored anywhere.
    EXPECT_EQ(s.text(DoorSlot::PanelCut), u8("500"));
    EXPECT_EQ(s.text(DoorSlot::BottomPanelCut), u8("0"));

    // Q-Type with a 500 top panel may lose 500 + 30 - 440 = 90; a smaller cut stays on top.
    GdFormState q = panelDoor(Brevask, GarageDoor, QType, "2500");
    setPlaces(q, {"500", "610", "500"});
    // 80 is within the 90 this top panel may lose, so ticking the box leaves the bottom cut at 0.
    q.setText(DoorSlot::PanelCut, u8("80"));
    moveBottomPanelCut(q, true);
    EXPECT_EQ(q.text(DoorSlot::PanelCut), u8("80"));
    EXPECT_EQ(q.text(DoorSlot::BottomPanelCut), u8("0"));
}

TEST_F(GdPanelsTest, AHeavyLeafOfTheChosenSetRefusesAWideTallDoor) {
    // Need 3350: 500 over five 610s; the leaf of 5028 mm weighs 5.028 x (5 x 6.3 + 5.2) = 184.5 kg.
    catalogue.panelWeights.insert(u8("PNL MWG 610|білий"), 6.3);
    // Weights are kept apart from prices, under the kit name and the colour, and count per metre
    // of width.
    catalogue.panelWeights.insert(u8("PNL MWG 500|білий"), 5.2);
    // Both doors have the same height and the same panels. The narrower one weighs 4.528 x 36.7 =
    // 166.2 kg, so width and weight are what separate the refused door from the allowed one.
    for (const auto& [width, allowed] : {std::pair{"5000", false}, std::pair{"4500", true}}) {
        GdFormState s = panelDoor(Brevask, GarageDoor, MType, "3400");
        s.setText(DoorSlot::Width, u8(width));
        const PanelSelection selection = select(s);
        // The expected weight below holds for this set alone, so another choice must stop the test
        // here.
        ASSERT_EQ(selection.panelSet, (std::vector<int>{500, 610, 610, 610, 610, 610}));
        const double kg = leafWeight(catalogue, s, panelSetOf(s));
        // The leaf is 28 mm wider than the door, and 36.7 is the weight per metre of the six
        // panels together, 5 x 6.3 + 5.2. Dividing by 1000 turns the millimetres into metres.
        EXPECT_NEAR(kg, (std::stoi(width) + 28) * 36.7 / 1000, 1e-9) << width;
        EXPECT_EQ(isDoorSizeAllowed(s, kg), allowed) << width;
    }
}

} // namespace
