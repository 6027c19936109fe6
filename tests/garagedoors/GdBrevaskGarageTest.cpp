// The Brevask garage door's bill of materials on the demo catalogue: the full line lists of a
// standard, a low and a lowered door (written from the rule tables), their weights, the same door
// priced by components and by the price list, the edge cases of the rules as a table, and the
// leaf-weight classes of the shaft and the cable.
#include "garagedoors/GdBrevaskGarage.h"
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdToolkit.h"
#include "platform/win/Formats.h"
#include "shell/dmProg.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/garagedoors/ExpectedLines.h"
#include "tests/garagedoors/WeightedCatalogue.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace gd;

namespace {

// A Brevask garage door of 3000 x 2500 with four 610 panels, a 45 mm top cut, profiles 1038 on
// top and 1031RES below, seal 1035, drum FF05NL8 and two springs.
GdFormState standardDoor() {
    // Start from the common form state; the table below fills in the slots this door depends on,
    // and whatever it does not name, such as width and height, keeps the value set here. The tests
    // then change single slots of the returned copy.
    GdFormState s = doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий");
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::TopProfile, "1038"},   {DoorSlot::BottomProfile, "1031RES"},
        {DoorSlot::BottomSeal, "1035"},   {DoorSlot::Drum, "FF05NL8"},
        {DoorSlot::SpringsQuantity, "2"}, {DoorSlot::TorsionSpringType, "10 тис. циклів"},
        {DoorSlot::PanelCut, "45"},       {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::Panel1, "610"},        {DoorSlot::Panel2, "610"},
        {DoorSlot::Panel3, "610"},        {DoorSlot::Panel4, "610"},
        {DoorSlot::Pitch, "0"},
    };
    for (const auto& t : texts)
        s.setText(t.slot, u8(t.text));
    return s;
}

// Runs the Brevask rules against a weighted catalogue. The test framework makes a new fixture
// object for each test, so weights and prices changed in one test do not reach the next; within a
// test they stay in force until they are changed again.
class GdBrevaskGarageTest : public DataModuleTest {
protected:
    WeightedCatalogue catalogue{dm->q1};

    // What one run of the rules leaves behind, copied out because the line writer and the build
    // context end with build().
    struct Built {
        orders::ItemDraft item;
        double leafWeight = 0;
        double doorWeight = 0;
        QStringList warnings;
    };

    // Writer and context are given the same draft, so the finished lines are in the item that is
    // returned. The weights can be read only after the rules have run, since the rules leave them
    // in the context. Warnings come from two places, the writer and the context, and are joined so
    // that one check covers both.
    Built build(const GdFormState& s) {
        Built built;
        GdLineWriter lines(built.item, catalogue);
        BuildContext context{s, lines, built.item, catalogue};
        buildBrevaskGarageDoor(context);
        built.leafWeight = context.leafWeightKg;
        built.doorWeight = context.doorWeightKg;
        built.warnings = lines.warnings() + context.warnings;
        return built;
    }
};

// Pins the complete line list of the plainest door and then, with the same door, both weights. An
// added, dropped or reordered line in the rules has to be matched here.
TEST_F(GdBrevaskGarageTest, StandardManualDoorListsEverySectionInOrder) {
    const Built door = build(standardDoor());
    EXPECT_TRUE(door.warnings.isEmpty()) << door.warnings.join(u8(" | ")).toStdString();
    // Lengths are in metres: the width of 3000 plus 28 mm gives the 3.028 of the panels and leaf
    // profiles. Four panels meet at three joints, and two hinges for each joint make the 6 of
    // "420RZ10R"; the carriers "450SZ" come in the same number.
    expectLines(door.item,
                {
                    // Leaf panels and end caps (L = 3028).
                    {"PNL SWG 610", 4, 1, 1, 1, 1, 3.028},
                    {"40TM610L", 4, 1, 1, 1, 1, 1},
                    {"40TM610R", 4, 1, 1, 1, 1, 1},
                    // Leaf profiles and hardware.
                    {"1031RES-6090", 1, 1, 1, 1, 1, 3.028},
                    {"1038-6090", 1, 1, 1, 1, 0, 3.028},
                    {"1035", 1, 1, 1, 1, 1, 3.028},
                    {"417", 2, 1, 1, 1, 0, 1},
                    {"420RZ10R", 6, 1, 1, 1, 0},
                    {"450SZ", 6, 1, 1, 1, 0},
                    {"420HZ10R", 6, 1, 1, 1, 0},
                    {"428TAI-S", 1, 1, 1, 1, 1},
                    {"574RES", 10, 1, 1, 1, 0}, // 2, the middle rollers' 6 and the bottom pair's 2
                    {"643BL", 1, 4, 1, 1, 1},
                    // Locks and options.
                    {"200EKO", 1, 4, 1, 0, 0},
                    {"1056-8", 1, 4, 1, 0, 0, 2.7},
                    // Tracks and suspension.
                    {"RSCHT50", 1, 2, 1, 0, 0},
                    {"RSCVB50Z", 1, 2, 1, 0, 0},
                    {"1085-2535", 2, 2, 1, 0, 0},
                    {"915VRA5490", 1, 2, 1, 0, 0, 3.005},
                    {"1085-3060", 1, 2, 1, 0, 0},
                    {"215C-B6500", 1, 2, 1, 0, 0, 3.13},
                    {"2602", 2, 2, 1, 0, 0},
                    {"3022HD", 4, 2, 1, 0, 0},
                    {"3021HL", 4, 2, 1, 0, 0},
                    {"3021S", 4, 2, 1, 0, 0},
                    {"2100S", 1, 2, 1, 0, 0},
                    {"870RS", 2, 2, 1, 0, 0},
                    // Shaft, drums, cables and springs.
                    {"702GBL6000", 1, 3, 1, 0, 0, 3.2},
                    {"310K", 1, 3, 1, 0, 0},
                    {"325", 2, 3, 1, 0, 0},
                    {"USA-B", 2, 3, 1, 0, 0},
                    {"1065", 2, 3, 1, 0, 0},
                    {"563SL", 1, 3, 1, 0, 0},
                    {"563SR", 1, 3, 1, 0, 0},
                    {"656SL", 1, 3, 1, 0, 0},
                    {"656SR", 1, 3, 1, 0, 0},
                    {"FF05NL8", 1, 3, 1, 0, 0},
                    {"711A-75", 2, 3, 1, 0, 0},
                    {"503-PP-250", 2, 3, 1, 0, 0, 3.345},
                    {"521", 2, 3, 1, 0, 0},
                    {"516", 2, 3, 1, 0, 0},
                    {"511", 2, 3, 1, 0, 0},
                    {"VL*", 1, 3, 1, 0, 0},
                    {"VR*", 1, 3, 1, 0, 0},
                    {"FF*", 1, 3, 1, 0, 0, 1.0},
                    // Fasteners.
                    {"2066-10P", 8, 5, 1, 0, 0},
                    {"1052BV", 100, 5, 1, 0, 0}, // 6 x 6 + 4 x 6 + 16 + 4 x 2 + 4 x 1 + 12
                    {"1062B", 12, 5, 1, 0, 0},
                    {"1062BF12", 18, 5, 1, 0, 0},
                    {"1062M", 30, 5, 1, 0, 0},
                    {"1006B12", 2, 5, 1, 0, 0},
                    {"1070BF", 24, 5, 1, 0, 0},
                    {"1068M", 30, 5, 1, 0, 0},
                    // Labels, manuals and packing.
                    {"LBL BRV 9030", 1, 5, 1, 0, 0},
                    {"LBL BRV TECH", 1, 5, 1, 0, 0},
                    {"LBL BRV ATNT", 1, 5, 1, 0, 0},
                    {"LBL DOOR LBR", 1, 5, 1, 0, 0},
                    {"BRV MNL NL", 1, 5, 1, 0, 0},
                    {"BRV MNL", 1, 5, 1, 0, 0},
                    {"BOX 372519", 1, 5, 1, 0, 0},
                },
                "standard door");

    // The leaf: the panels less the cut-off part of the top panel and the top rollers.
    const double l = 3.028;
    // The weight of one roller is taken from the built line, so this check does not depend on what
    // the catalogue gives an unlisted kit.
    const orders::TOrderCalcLine& rollers = door.item.line(findCalcLine(door.item, u8("574RES")));
    // A cut of 45 mm takes 45 / 610, about 0.074, of the top panel, which leaves 3.926 panels of
    // 3.028 m at 6.3 kg a metre: about 74.9 kg before the two top rollers.
    EXPECT_NEAR(door.leafWeight, (4 - 45.0 / 610) * l * 6.3 + 2 * rollers.weight, 1e-9);

    // The door weighs every line. With every kit weightless but the panels (6.3 kg a metre), the
    // rollers (0.25 kg) and the screws (10 g): the panels less the cut-off part, the ten rollers
    // and the hundred screws; the leaf has the panels and the two top rollers only.
    catalogue.otherWeights = 0;
    // Replaces the whole weight table. The kits left out of it take otherWeights, just set to
    // zero, so a line that wrongly joined the sum with one of these three codes would show up in
    // the totals.
    catalogue.weights = {{u8("PNL SWG 610"), 6.3}, {u8("574RES"), 0.25}, {u8("1052BV"), 0.01}};
    // A second build is needed because the first result still carries the weights of the earlier
    // catalogue settings.
    const Built light = build(standardDoor());
    // About 74.9 + 0.5 = 75.4 kg: of the ten rollers only the top pair counts towards the leaf.
    EXPECT_NEAR(light.leafWeight, (4 - 45.0 / 610) * l * 6.3 + 2 * 0.25, 1e-9);
    // About 74.9 + 2.5 + 1 = 78.4 kg. The cut-off part of the top panel is missing from the door
    // as well as from the leaf.
    EXPECT_NEAR(light.doorWeight, (4 - 45.0 / 610) * l * 6.3 + 10 * 0.25 + 100 * 0.01, 1e-9);
}

// Changes nearly every option at once, so that rules which replace each other's parts are seen
// working together. Where one option has to be judged alone, RuleEdgesAsATable does it.
TEST_F(GdBrevaskGarageTest, LowLiftMotorDoorWithTandemRollersAndAntiRust) {
    GdFormState s = standardDoor();
    s.setText(DoorSlot::Width, u8("5000"));
    s.setText(DoorSlot::Height, u8("2200"));
    s.setText(DoorSlot::Headroom, u8("150"));
    s.setText(DoorSlot::HeadroomType, u8("низький"));
    s.setText(DoorSlot::ControlType, u8("автоматика"));
    s.setText(DoorSlot::Motor, u8("Nice SU 2000"));
    // Only the first two panel slots change; slots three and four keep their 610 from the standard
    // door, which gives two panels of each height. The top cut now comes off a 500 panel.
    s.setText(DoorSlot::Panel1, u8("500"));
    s.setText(DoorSlot::Panel2, u8("500"));
    s.setText(DoorSlot::PanelCut, u8("20"));
    // Among these, tandem rollers bring "450FZB" with "596-11HD", and anti-rust swaps the screws
    // for their "-RVS" codes and "574RES" for "574SSH".
    for (const int ticked : {DoorSlot::TandemRollers, DoorSlot::AntiRust, DoorSlot::Lock,
                             DoorSlot::ManualOverride, DoorSlot::Handle, DoorSlot::LengthenShaft})
        s.setTicked(ticked, true);
    const Built door = build(s);
    EXPECT_TRUE(door.warnings.isEmpty()) << door.warnings.join(u8(" | ")).toStdString();
    // The ten rollers of the standard door are spread over three codes here: 2 of "574S", 6 of
    // "596-11HD" and 2 of "574SSH". Hinges go by four at this width, so three joints need 12 of
    // "450FZB". The end caps stay the small "40TM" ones, although a plain door of 5000 takes the
    // "40TL" ones.
    expectLines(door.item,
                {
                    // L = 5016; top 500, bottom 610.
                    {"PNL SWG 500", 2, 1, 1, 1, 0, 5.016},
                    {"PNL SWG 610", 2, 1, 1, 1, 1, 5.016},
                    {"40TM500L", 2, 1, 1, 1, 0},
                    {"40TM500R", 2, 1, 1, 1, 0},
                    {"40TM610L", 2, 1, 1, 1, 1},
                    {"40TM610R", 2, 1, 1, 1, 1},
                    {"1031RES-6090", 1, 1, 1, 1, 1},
                    {"1038-6090", 1, 1, 1, 1, 0},
                    {"1035", 1, 1, 1, 1, 1},
                    {"419SD", 2, 1, 1, 1, 0},
                    {"419CB", 2, 1, 1, 0, 0},
                    {"450FZB", 12, 1, 1, 1, 0},
                    {"420HZ10R", 24, 1, 1, 1, 0}, // 4 x 3 joints and the 12 double carriers
                    {"421N", 1, 1, 1, 1, 1},
                    {"574S", 2, 1, 1, 1, 0},
                    {"596-11HD", 6, 1, 1, 1, 0},
                    {"574SSH", 2, 1, 1, 1, 0},
                    {"68SC5020", 1, 1, 1, 1, 1, 5.02},
                    {"641-B", 1, 4, 1, 1, 1},
                    {"LCK KASTEL 5", 1, 4, 0, 1, 0},
                    {"HT56x9", 1, 4, 0, 1, 0},
                    {"1056-8", 1, 4, 1, 0, 0, 2.4},
                    {"RSCHT20", 1, 2, 1, 0, 0},
                    {"RSC560L", 1, 2, 1, 0, 0},
                    {"RSC560R", 1, 2, 1, 0, 0},
                    {"RSCVB30Z", 1, 2, 1, 0, 0},
                    {"1085-2260", 2, 2, 1, 0, 0},
                    {"915VRA5490", 1, 2, 1, 0, 0, 5.045},
                    {"1085-5060", 1, 2, 1, 0, 0},
                    {"50SU6000", 1, 2, 1, 0, 0, 5.18},
                    {"340S", 2, 2, 1, 0, 0},
                    {"3022HD", 4, 2, 1, 0, 0},
                    {"3021H", 5, 2, 1, 0, 0},
                    {"3021S", 5, 2, 1, 0, 0},
                    {"2100-15", 2, 2, 1, 0, 0},
                    {"870RS", 2, 2, 1, 0, 0},
                    {"705GB-6000", 1, 3, 1, 0, 0, 5.4},
                    {"708S90", 1, 3, 1, 0, 0},
                    {"310K", 1, 3, 1, 0, 0},
                    {"325", 2, 3, 1, 0, 0},
                    {"USA-B", 2, 3, 1, 0, 0},
                    {"1065", 2, 3, 1, 0, 0},
                    {"340SL", 1, 3, 1, 0, 0},
                    {"340SR", 1, 3, 1, 0, 0},
                    {"656SL", 1, 3, 1, 0, 0},
                    {"656SR", 1, 3, 1, 0, 0},
                    {"FF05NL8", 1, 3, 1, 0, 0},
                    {"711A-75", 1, 3, 1, 0, 0},
                    {"503-PP-250-RVS", 2, 3, 1, 0, 0, 5.62}, // 2200 + 2125 + 600 + 695
                    {"519", 2, 3, 1, 0, 0},
                    {"516", 2, 3, 1, 0, 0},
                    {"511", 2, 3, 1, 0, 0},
                    {"VL*", 1, 3, 1, 0, 0},
                    {"VR*", 1, 3, 1, 0, 0},
                    {"FF*", 1, 3, 1, 0, 0, 1.0},
                    {"2060B27", 2, 3, 1, 0, 0},
                    {"570-60", 2, 3, 1, 0, 0},
                    {"RX60L", 1, 3, 1, 0, 0},
                    {"RX60R", 1, 3, 1, 0, 0},
                    {"2066-10P", 8, 5, 1, 0, 0},
                    // 4 x 12 + 4 x 24 + 16 + 12, and (10 x 2 + 4) for the one strut of a wide door.
                    {"1055BV-RVS", 196, 5, 1, 0, 0},
                    {"1062B-RVS", 50, 5, 1, 0, 0}, // 2 x 12, and 18 + 6 + 2 of the short screws
                    {"1062M-RVS", 54, 5, 1, 0, 0},
                    {"1006B12", 6, 5, 1, 0, 0},
                    {"1070BF", 36, 5, 1, 0, 0},
                    {"1068M-RVS", 44, 5, 1, 0, 0},
                    {"1008B", 2, 5, 1, 0, 0},
                    {"LBL BRV 9030", 1, 5, 1, 0, 0},
                    {"LBL BRV TECH", 1, 5, 1, 0, 0},
                    {"LBL BRV ATNT", 1, 5, 1, 0, 0},
                    {"LBL DOOR LBR", 1, 5, 1, 0, 0},
                    {"BRV MNL LHR", 1, 5, 1, 0, 0},
                    {"BRV MNL", 1, 5, 1, 0, 0},
                    {"BRV MNL RFP", 1, 5, 1, 0, 0},
                    {"BOX 372519", 1, 5, 1, 0, 0},
                },
                "low door");

    // The leaf of that door with only the panels, the top rollers and the strut weighing: the
    // top 500 panel less its 20 mm cut, the two 610 panels, two "574S" and the strut, which
    // weighs as a piece of the leaf's length (5.016 m) cut from its 5.02 m bar.
    catalogue.otherWeights = 0;
    // "574S" is the code of the top rollers alone on this door, so giving it a weight brings in
    // exactly that pair; the other rollers weigh nothing.
    catalogue.weights = {
        {u8("PNL SWG 500"), 5}, {u8("PNL SWG 610"), 6}, {u8("574S"), 0.5}, {u8("68SC5020"), 2}};
    // Worked out: the cut is 20 / 500 = 0.04 of a panel, so 1.96 x 5.016 x 5 = 49.157, then 60.192
    // for the 610 panels, 1 for the rollers and 10.032 for the strut, about 120.38 kg together.
    EXPECT_NEAR(build(s).leafWeight, (2 - 20.0 / 500) * 5.016 * 5 + 2 * 5.016 * 6 + 2 * 0.5 + 5.016 * 2,
                1e-9);
}

// Checks the parts that the lowered lift exchanges and, by setting a single spring, that the
// right-hand parts drop out. Only the telling codes are checked, not the full list.
TEST_F(GdBrevaskGarageTest, LoweredLiftTakesItsOwnShaftParts) {
    GdFormState s = standardDoor();
    s.setText(DoorSlot::HeadroomType, u8("стандартний понижений"));
    s.setText(DoorSlot::Headroom, u8("800"));
    s.setText(DoorSlot::SpringsQuantity, u8("1"));
    const Built door = build(s);
    const auto has = [&](const char* code) { return findCalcLine(door.item, u8(code)) != NoLine; };
    // These are the lowered counterparts of the standard shaft ends: "563SCL" and "563SCR" stand
    // where the standard door has "563SL" and "563SR". The manual stays the one of the standard
    // lift.
    for (const char* code : {"312RC", "563SCL", "563SCR", "656SCL", "BRV MNL NL"})
        EXPECT_TRUE(has(code)) << code;
    // Both names of the right spring part are ruled out, the lowered "656SCR" and the standard
    // "656SR", so a rule that merely picks the wrong variant fails too.
    for (const char* code : {"310K", "325", "656SCR", "656SR", "3021S", "BRV MNL LHR"})
        EXPECT_FALSE(has(code)) << code << ": one spring has no right side, a lowered lift no bearing";
    // Headroom 800: three mounting angles instead of hangers; no bearings for the fasteners.
    const orders::TOrderCalcLine angles = door.item.line(findCalcLine(door.item, u8("30B20-3000-S")));
    EXPECT_EQ(angles.quantity, 3);
    // The same 24 and 30 as on the standard door, although the suspension and the shaft parts
    // differ.
    EXPECT_EQ(door.item.line(findCalcLine(door.item, u8("1070BF"))).quantity, 24);
    EXPECT_EQ(door.item.line(findCalcLine(door.item, u8("1068M"))).quantity, 30);
    // The cone set follows the one spring line: half a set.
    int spring = NoLine;
    // Searches by prefix because the rest of the spring's code depends on the spring chosen. The
    // loop stops at the first match, and places count from 1.
    for (int place = 1; place <= door.item.lineCount() && spring == NoLine; ++place) {
        if (door.item.line(place).code.startsWith(u8("VL")))
            spring = place;
    }
    // Has to end the test on failure, since the next step uses the place after this one.
    ASSERT_NE(spring, NoLine) << "the left spring";
    // The cone line is taken by its place, directly after the left spring. A search for "FF" would
    // not do, as the drum "FF05NL8" begins the same way. With two springs the right one stands in
    // between.
    const orders::TOrderCalcLine& cone = door.item.line(spring + 1);
    EXPECT_TRUE(cone.code.startsWith(u8("FF"))) << cone.code.toStdString();
    // The half is carried by qunt while the piece count stays 1; the two-spring doors above expect
    // 1.0 in their lists.
    EXPECT_NEAR(cone.qunt, 0.5, 1e-9) << "one spring: half a cone set";
    EXPECT_EQ(cone.quantity, 1);
}

// Calculates one form state twice, with nothing but the flag in PriceTerms differing, and compares
// the door-set line "BVK PANEL". A third calculation with two hand-set prices then checks the
// amounts against figures worked out on paper.
TEST_F(GdBrevaskGarageTest, TheSameDoorPricedByComponentsAndByThePriceList) {
    const GdFormState s = standardDoor();
    orders::ItemDraft start;
    // The 20 is the product margin in percent: it reappears as the factor 1.2 in the check of the
    // price by components. The second member selects pricing by components.
    const Calculation byList = calculateItem(s, start, catalogue, PriceTerms{20, false}, 1);
    const Calculation byParts = calculateItem(s, start, catalogue, PriceTerms{20, true}, 1);
    ASSERT_EQ(byList.status, Calculation::Status::Ready);
    ASSERT_EQ(byParts.status, Calculation::Status::Ready);
    // The door set is found by code in each draft separately, so that the comparison of places
    // below tests something.
    const int listPlace = findCalcLine(byList.draft, u8("BVK PANEL"));
    const int partsPlace = findCalcLine(byParts.draft, u8("BVK PANEL"));
    EXPECT_EQ(listPlace, partsPlace) << "the door set follows the same component lines";
    // The price list's 3000 x 2500 class of the micro-wave panel name.
    EXPECT_DOUBLE_EQ(byList.draft.line(listPlace).price, 1375);
    double costed = 0;
    for (int place = 1; place < partsPlace; ++place) {
        // Adds up the lines that stand before the door set and have calc equal to 1. Lines with
        // another calc value, and anything after the door set, do not belong to the cost.
        if (byParts.draft.line(place).calc == 1)
            costed += orders::lineValue(byParts.draft.line(place));
    }
    EXPECT_NEAR(byParts.draft.line(partsPlace).price, 1.2 * costed, 1e-6);
    EXPECT_NEAR(byParts.total, byParts.draft.line(partsPlace).price, 1e-6) << "only the door set is priced";
    // The total equals the price of the door set, so the component lines add nothing of their own
    // when the price list is used.
    EXPECT_NEAR(byList.total, 1375, 1e-6);
    // The form keeps the door weight as text with one decimal, so the number is formatted in the
    // same way before comparing.
    EXPECT_EQ(byParts.draft.formDetail(DoorSlot::DoorWeight), win::formatFloat(byParts.doorWeightKg, 1));

    // Priced by hand: with only the panels (10 a metre) and the screws (0.05 each) costing, and no
    // waste or margin, one door costs 4 x 3.028 x 10 + 100 x 0.05 = 126.12, 151.344 with the
    // product margin; two doors twice that.
    catalogue.plainPrices = true;
    // The price is for four full panels: the 45 mm top cut is taken off the weight but not off the
    // cost, which is why 4 x 3.028 stands here instead of 3.926 x 3.028.
    catalogue.prices = {{u8("PNL SWG 610"), 10}, {u8("1052BV"), 0.05}};
    GdFormState two = s;
    // Two doors, to tell a price for one door from a total for the order.
    two.setText(DoorSlot::Quantity, u8("2"));
    const Calculation plain = calculateItem(two, start, catalogue, PriceTerms{20, true}, 1);
    ASSERT_EQ(plain.status, Calculation::Status::Ready);
    const int plainPlace = findCalcLine(plain.draft, u8("BVK PANEL"));
    ASSERT_NE(plainPlace, NoLine);
    // The line price stays that of one door, 126.12 x 1.2, even with a quantity of two; only the
    // total doubles, to 302.688.
    EXPECT_NEAR(plain.draft.line(plainPlace).price, 151.344, 1e-9);
    EXPECT_NEAR(plain.total, 2 * 151.344, 1e-9);
}

// One edge case: what changes on the standard door and the lines it must and must not have; a code
// ending in "*" stands for any code that begins so.
struct Case {
    // The change is stored as a function and applied to a fresh standard door, so a case names
    // only what differs. Quantities in the present list are compared with the first line whose
    // code matches.
    const char* name;
    std::function<void(GdFormState&)> change;
    std::vector<std::pair<const char*, int>> present; // code and quantity
    std::vector<const char*> absent;
};

// Without a star the whole code must be equal. That matters for codes that begin alike: "1062B" in
// an absent list does not trip over "1062B-RVS" or "1062BF12". The star has a meaning only at the
// end.
bool codeMatches(const QString& have, const char* pattern) {
    const QString wanted = u8(pattern);
    return wanted.endsWith(QLatin1Char('*')) ? have.startsWith(wanted.chopped(1)) : have == wanted;
}

// Each case changes a few slots around a limit or an option and names the lines that must appear
// or disappear. Limits are tested from both sides, for instance 4999 against 5000.
TEST_F(GdBrevaskGarageTest, RuleEdgesAsATable) {
    const auto texts = [](std::initializer_list<std::pair<int, const char*>> list) {
        // The list is copied into a vector because the array behind an initializer_list is gone by
        // the time the returned function runs in the loop below. The texts themselves are literals
        // and outlive it.
        std::vector<std::pair<int, const char*>> copy(list);
        return [copy](GdFormState& s) {
            for (const auto& [slot, text] : copy)
                s.setText(slot, u8(text));
        };
    };
    // Ticks the given slots and then applies a second change, so tick boxes and texts can be
    // combined in one case. Where there is nothing more to change, texts({}) serves as a change
    // that does nothing.
    const auto ticked = [](std::initializer_list<int> list, std::function<void(GdFormState&)> more) {
        std::vector<int> copy(list);
        // Both captures are by value, for the same reason as in texts: the function outlives the
        // arguments it was made from.
        return [copy, more](GdFormState& s) {
            for (const int slot : copy)
                s.setTicked(slot, true);
            more(s);
        };
    };
    // The limits seen here: tandem rollers switch hinge between 3999 and 4000, while a plain door
    // keeps its hinge at 4000; at 5000 hinges go from two to four for each joint, 6 to 12 over
    // three joints. Track sets include their upper height: 2000 still takes the first set and 2001
    // the next, and above 3500 there is none. Anti-rust merges two screw lines of the standard
    // door, 12 and 18, into one of 30.
    const Case cases[] = {
        {"width 3999 with tandem rollers: the narrow tandem hinge, no plain carriers",
         ticked({DoorSlot::TandemRollers}, texts({{DoorSlot::Width, "3999"}})),
         {{"420FZN10R", 6}, {"595RSF", 6}},
         {"450FZB", "420RZ10R", "450SZ", "447DOUB"}},
        {"width 4000 with tandem rollers: the double carrier",
         ticked({DoorSlot::TandemRollers}, texts({{DoorSlot::Width, "4000"}})),
         {{"450FZB", 6}, {"596-11HD", 6}},
         {"420FZN10R", "420RZ10R", "450SZ"}},
        {"width 4000 without tandem rollers: the plain hinge and its carriers",
         texts({{DoorSlot::Width, "4000"}}),
         {{"420RZ10R", 6}, {"450SZ", 6}},
         {"420FZN10R", "450FZB"}},
        {"width 4999: two 417, hinges by two, the small end caps",
         texts({{DoorSlot::Width, "4999"}}),
         {{"417", 2}, {"420RZ10R", 6}, {"450SZ", 6}, {"40TM610L", 4}, {"40TM610R", 4}, {"574RES", 10}},
         {"40TL610L", "40TL610R", "447DOUB", "575-100"}},
        {"width 5000: four 417, hinges by four, the large end caps",
         texts({{DoorSlot::Width, "5000"}}),
         {{"417", 4},
          {"420RZ10R", 12},
          {"447DOUB", 6},
          {"40TL610L", 4},
          {"40TL610R", 4},
          {"575-100", 8},
          {"574RES", 2}},
         {"40TM610L", "40TM610R", "450SZ"}},
        {"height 3500: the tallest track set, track, angles, rail and width angle",
         texts({{DoorSlot::Height, "3500"}}),
         {{"RSCHT80", 1}, {"RSCVB90Z", 1}, {"1085-3660", 2}, {"915VRA5490", 1}, {"1085-3060", 1}},
         {}},
        {"height 3501: none of the five",
         texts({{DoorSlot::Height, "3501"}}),
         {{"215C-B6500", 1}},
         {"RSCHT*", "RSCVB*", "1085-*", "915VRA5490"}},
        {"height 2000: the first track set",
         texts({{DoorSlot::Height, "2000"}}),
         {{"RSCHT05", 1}, {"RSCVB10Z", 1}, {"1085-2035", 2}},
         {"RSCHT10"}},
        {"height 2001", texts({{DoorSlot::Height, "2001"}}), {{"RSCHT10", 1}, {"RSCVB20Z", 1}}, {"RSCHT05"}},
        {"one spring: the left side only",
         texts({{DoorSlot::SpringsQuantity, "1"}}),
         {{"656SL", 1}, {"VL*", 1}},
         {"656SR", "VR*"}},
        {"low lift without anti-rust: 574S on top and a 574RES line of the joints and the bottom pair",
         texts({{DoorSlot::HeadroomType, "низький"}, {DoorSlot::Headroom, "200"}}),
         {{"574S", 2},
          {"574RES", 8},
          {"421N", 1},
          {"419SD", 2},
          {"419CB", 2},
          {"2060B27", 2},
          {"570-60", 2},
          {"RX60L", 1},
          {"RX60R", 1},
          {"BRV MNL LHR", 1}},
         {"417", "428TAI-S", "BRV MNL NL"}},
        {"anti-rust: one 1062B-RVS line of 2 x 6 + 18",
         ticked({DoorSlot::AntiRust}, texts({})),
         {{"1062B-RVS", 30}, {"1062M-RVS", 30}, {"1055BV-RVS", 100}, {"574SSH", 10}},
         {"1062B", "1062BF12", "1062M", "1052BV", "574RES"}},
        {"another lift type: the standard shaft ends, no low-lift parts, no manual by lift",
         texts({{DoorSlot::HeadroomType, "похилий"}}),
         {{"563SL", 1}, {"563SR", 1}, {"310K", 1}, {"325", 2}, {"BRV MNL", 1}},
         {"2060B27", "570-60", "RX60L", "RX60R", "BRV MNL NL", "BRV MNL LHR"}},
    };
    for (const Case& c : cases) {
        // A new standard door for each case, so that changes do not pile up from one case to the
        // next.
        GdFormState s = standardDoor();
        c.change(s);
        const Built door = build(s);
        for (const auto& [code, quantity] : c.present) {
            const orders::TOrderCalcLine* line = nullptr;
            // Walks the lines itself instead of using findCalcLine, because a code may be a
            // pattern. The pointer refers into door.item, which lives until the end of this case.
            for (int place = 1; place <= door.item.lineCount() && !line; ++place) {
                if (codeMatches(door.item.line(place).code, code))
                    line = &door.item.line(place);
            }
            // Must stop here when nothing matched, as the next check reads through the pointer. It
            // ends the whole test, so the cases after a failing one do not run.
            ASSERT_TRUE(line) << c.name << ": " << code;
            EXPECT_EQ(line->quantity, quantity) << c.name << ": " << code;
        }
        // Every line is checked, not just the first match, and the message gives the place, so
        // each unwanted line of a pattern such as "1085-*" is reported.
        for (const char* code : c.absent) {
            for (int place = 1; place <= door.item.lineCount(); ++place)
                EXPECT_FALSE(codeMatches(door.item.line(place).code, code))
                    << c.name << ": " << code << " at line " << place;
        }
    }

    // A tandem door from 4000 mm adds its double carriers to the intermediate hinges.
    GdFormState plain = standardDoor();
    plain.setText(DoorSlot::Width, u8("4000"));
    // Copied from the plain door after the width is set, so the tick box is the only difference
    // between the two.
    GdFormState tandem = plain;
    tandem.setTicked(DoorSlot::TandemRollers, true);
    // Builds the door twice, once to find the place and once to read the line. Both builds use the
    // same state and catalogue, so the place fits; the quantity is copied out before the
    // temporaries end.
    const int hinges = build(plain).item.line(findCalcLine(build(plain).item, u8("420HZ10R"))).quantity;
    const Built tandemDoor = build(tandem);
    // The difference of 6 equals the number of double carriers "450FZB" on a tandem door of this
    // width, two for each of three joints. The low door above shows the same rule with 12 + 12 =
    // 24.
    EXPECT_EQ(tandemDoor.item.line(findCalcLine(tandemDoor.item, u8("420HZ10R"))).quantity, hinges + 6);
}

// Drives the leaf weight to chosen values through the panel's weight per metre, then checks which
// shaft, cable and cable fittings are listed.
TEST_F(GdBrevaskGarageTest, ShaftAndCableFollowTheLeafWeight) {
    // The lighter shaft needs both a width up to 4000 and a leaf up to 140 kg; exceeding either
    // one moves to "705GB-6000", which is still there at 300 kg and gone at 300.5. The cable
    // changes independently of the shaft, between 163 and 163.5 kg, and is left out at 321.5, so a
    // door can have a cable without a shaft.
    const struct {
        int width;
        double leafKg;
        const char* shaft; // empty: no shaft line
        const char* cable; // empty: no cable line
    } cases[] = {
        {4000, 140, "702GBL6000", "503-PP-250"},
        {4000, 140.01, "705GB-6000", "503-PP-250"},
        {4001, 140, "705GB-6000", "503-PP-250"},
        {3000, 163, "705GB-6000", "503-PP-250"},
        {3000, 163.5, "705GB-6000", "504-PP-250"},
        {3000, 300, "705GB-6000", "504-PP-250"},
        {3000, 300.5, "", "504-PP-250"},
        {3000, 321, "", "504-PP-250"},
        {3000, 321.5, "", ""},
    };
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.width) + " mm, " + std::to_string(c.leafKg) + " kg";
        // The leaf is the four panels alone: no cut, and weightless top rollers.
        catalogue.weights = {{u8("PNL SWG 610"), c.leafKg / (4.0 * ((c.width + 28) / 1000.0))},
                             {u8("574RES"), 0}};
        GdFormState s = standardDoor();
        s.setText(DoorSlot::Width, QString::number(c.width));
        // With the standard cut of 45 mm the top panel would lose part of its weight and the leaf
        // would miss the target.
        s.setText(DoorSlot::PanelCut, u8("0"));
        const Built door = build(s);
        // Confirms the target weight first; if this fails, the shaft and cable results below say
        // nothing about the limits.
        EXPECT_NEAR(door.leafWeight, c.leafKg, 1e-9) << at;
        // Comparing two truth values covers both directions at once: the expected shaft has to be
        // listed and the other one must not be.
        for (const char* shaft : {"702GBL6000", "705GB-6000"})
            EXPECT_EQ(findCalcLine(door.item, u8(shaft)) != NoLine, std::string(shaft) == c.shaft)
                << at << ": " << shaft;
        for (const char* cable : {"503-PP-250", "504-PP-250"})
            EXPECT_EQ(findCalcLine(door.item, u8(cable)) != NoLine, std::string(cable) == c.cable)
                << at << ": " << cable;
        const bool cabled = *c.cable != 0;
        const bool thin = std::string(c.cable) == "503-PP-250";
        // Gives 0 for a code without a line, so a missing fitting can be compared like any other
        // quantity.
        const auto count = [&](const char* code) {
            const int place = findCalcLine(door.item, u8(code));
            return place == NoLine ? 0 : door.item.line(place).quantity;
        };
        // The thin cable brings "521", "516" and "511", the thick one "519", "515" and "510", two
        // of each, and without a cable all six are missing. This split holds for the standard lift
        // tested here: the low door above has "519" together with a thin cable.
        EXPECT_EQ(count("521"), cabled && thin ? 2 : 0) << at;
        EXPECT_EQ(count("516"), cabled && thin ? 2 : 0) << at;
        EXPECT_EQ(count("511"), cabled && thin ? 2 : 0) << at;
        EXPECT_EQ(count("519"), cabled && !thin ? 2 : 0) << at;
        EXPECT_EQ(count("515"), cabled && !thin ? 2 : 0) << at;
        EXPECT_EQ(count("510"), cabled && !thin ? 2 : 0) << at;
    }
}

} // namespace
