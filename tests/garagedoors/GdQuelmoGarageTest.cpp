// The Quelmo garage door's bill of materials on the demo catalogue: the full line lists of a
// torsion-spring and of a tension-spring door (written from the rule tables) with their weights,
// the edge cases of the rules as tables, the leaf-weight classes of the shaft and the cable, and
// the doors the builder refuses.
#include "garagedoors/GdQuelmoGarage.h"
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

#include <QHash>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using namespace gd;

namespace {

// Pairs are applied in order on top of what the form already holds: a slot named twice ends with
// the later text, slots not named keep theirs, and "" empties a slot.
void setTexts(GdFormState& s, std::initializer_list<std::pair<int, const char*>> texts) {
    for (const auto& [slot, text] : texts)
        s.setText(slot, u8(text));
}

// A Quelmo garage door of 3000 x 2500 with torsion springs: four 610 panels, a 45 mm top cut,
// profiles 1038 on top and 1031RES below, seal 1035, drum FF05NL12 and two springs, by hand.
GdFormState torsionDoor() {
    // Width and height come from doorState. The leaf panels are 28 mm longer than the door is
    // wide, which gives the 3028 of the expected list and W + 28 in the tests that build on this
    // door.
    GdFormState s = doorState(Quelmo, GarageDoor, "S-Type: вузька вагонка", "білий");
    setTexts(s, {{DoorSlot::TopProfile, "1038"},
                 {DoorSlot::BottomProfile, "1031RES"},
                 {DoorSlot::BottomSeal, "1035"},
                 {DoorSlot::Drum, "FF05NL12"},
                 {DoorSlot::SpringType, "торсіон"},
                 {DoorSlot::SpringsQuantity, "2"},
                 {DoorSlot::TorsionSpringType, "15 тис. циклів"},
                 {DoorSlot::PanelCut, "45"},
                 {DoorSlot::BottomPanelCut, "0"},
                 {DoorSlot::Panel1, "610"},
                 {DoorSlot::Panel2, "610"},
                 {DoorSlot::Panel3, "610"},
                 {DoorSlot::Panel4, "610"},
                 {DoorSlot::Pitch, "0"}});
    return s;
}

// A Quelmo garage door of 3000 x 2250 with tension springs and a motor, a lock and the measuring
// strip: panels 500, 610, 610, 500 from the top with a 20 mm top cut, headroom 450.
GdFormState tensionDoor() {
    // Built on the torsion door, so what is not named here stays: the profiles, the seal, the two
    // middle panels of 610 and the two springs. The drum is emptied, as the tension list has none;
    // a test that gives this door torsion springs has to set it again.
    GdFormState s = torsionDoor();
    setTexts(s, {{DoorSlot::Height, "2250"},
                 {DoorSlot::Headroom, "450"},
                 {DoorSlot::SpringType, "розтяг"},
                 {DoorSlot::Drum, ""},
                 {DoorSlot::ControlType, "автоматика"},
                 {DoorSlot::Motor, "Nice SU 2000"},
                 {DoorSlot::PanelCut, "20"},
                 {DoorSlot::Panel1, "500"},
                 {DoorSlot::Panel4, "500"}});
    s.setTicked(DoorSlot::Lock, true);
    s.setTicked(DoorSlot::CProfile, true);
    return s;
}

// Builds a door against the demo catalogue and hands its lines, weights and warnings to the test.
// The catalogue is a member made from dm, so the base class must have dm ready in its constructor.
// Tests may overwrite weights and prices, because each test gets a fresh fixture.
class GdQuelmoGarageTest : public DataModuleTest {
protected:
    WeightedCatalogue catalogue{dm->q1};

    // Keeps what a test reads after the writer and the build context are gone. Pointers from
    // find() point into item, so they hold as long as this object lives and its lines are
    // unchanged.
    struct Built {
        orders::ItemDraft item;
        double leafWeight = 0;
        double bottomPanelWeight = 0;
        double doorWeight = 0;
        std::optional<QString> panelsWeightText; // the shown leaf weight
        QStringList warnings;

        // Looks up a single line: for a code that stands on several lines, quantityOf and weightOf
        // cover the one found and do not add them up.
        const orders::TOrderCalcLine* find(const char* code) const {
            const int place = findCalcLine(item, u8(code));
            return place == NoLine ? nullptr : &item.line(place);
        }
        int quantityOf(const char* code) const {
            const orders::TOrderCalcLine* line = find(code);
            return line ? line->quantity : 0;
        }
        // quantity x qunt x weight of the line with the code (0 without one).
        double weightOf(const char* code) const {
            const orders::TOrderCalcLine* line = find(code);
            return line ? line->quantity * line->qunt * line->weight : 0;
        }
        // qunt x weight: one piece.
        double pieceOf(const char* code) const {
            const orders::TOrderCalcLine* line = find(code);
            return line ? line->qunt * line->weight : 0;
        }
    };

    // The writer and the context both work on built.item, so the lines land in the result
    // directly. A refusal or a spring error passes through and the half-built list is lost with
    // it; tests that need those lines make their own draft, writer and context.
    Built build(const GdFormState& s) {
        Built built;
        GdLineWriter lines(built.item, catalogue);
        BuildContext context{s, lines, built.item, catalogue};
        buildQuelmoGarageDoor(context);
        built.leafWeight = context.leafWeightKg;
        built.bottomPanelWeight = context.bottomPanelWeightKg;
        built.doorWeight = context.doorWeightKg;
        // The builder leaves texts for the form as slot and text pairs. If PanelsWeight is not
        // among them the optional stays empty, which the torsion test checks.
        for (const auto& [slot, text] : context.shownSlots) {
            if (slot == DoorSlot::PanelsWeight)
                built.panelsWeightText = text;
        }
        built.warnings = lines.warnings() + context.warnings;
        return built;
    }

    // Makes the four panels of a door with torsion springs and no options weigh exactly kg, so
    // the leaf weighs that much.
    void leafOf(double kg, int panelLengthMm, const char* panelCode = "PNL SWG 610") {
        // The catalogue weight is per metre, so the total is divided by four panels and their
        // length: 140 kg on 4028 mm panels gives 140 / 16.112, about 8.69 kg a metre. Call it
        // before build(), pass the panel length and not the door width, and set the top cut to 0,
        // or the leaf comes out lighter.
        catalogue.weights.insert(u8(panelCode), kg / (4.0 * (panelLengthMm / 1000.0)));
    }
};

TEST_F(GdQuelmoGarageTest, TorsionDoorListsEverySectionInOrder) {
    const Built door = build(torsionDoor());
    EXPECT_TRUE(door.warnings.isEmpty()) << door.warnings.join(u8(" | ")).toStdString();
    // After the code come the quantity, the group, three flags and, where given, qunt. Group 1 is
    // the leaf, 2 the tracks, 3 the shaft and springs, 4 locks and options, 5 fasteners and
    // papers; 639BL stands among the leaf parts and is still in group 4. A trailing * stands for
    // the part of a code that the spring search decides.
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
                    {"422S", 1, 1, 1, 1, 1},
                    {"574RES", 10, 1, 1, 1, 0}, // the top pair, 2 x 3 joints and the bottom pair
                    {"639BL", 1, 4, 1, 1, 1},
                    // Locks and options.
                    {"1056-8", 1, 4, 1, 0, 0, 2.7},
                    // Tracks and suspension.
                    {"RSCHT40", 1, 2, 1, 0, 0},
                    {"RSCVB50Z", 1, 2, 1, 0, 0},
                    {"1085-2535", 2, 2, 1, 0, 0},
                    {"1036-36", 1, 2, 1, 0, 0, 3.028},
                    {"3021HL", 4, 2, 1, 0, 0},
                    {"3021S", 4, 2, 1, 0, 0},
                    {"2100-15", 2, 2, 1, 0, 0},
                    {"870RS", 2, 2, 1, 0, 0},
                    // Shaft, drums, cables and springs.
                    {"702GBL6000", 1, 3, 1, 0, 0, 3.2},
                    {"312RC", 1, 3, 1, 0, 0},
                    {"USA-B", 2, 3, 1, 0, 0},
                    {"563SL", 1, 3, 1, 0, 0},
                    {"563SR", 1, 3, 1, 0, 0},
                    {"656SL", 1, 3, 1, 0, 0},
                    {"656SR", 1, 3, 1, 0, 0},
                    {"FF05NL12", 1, 3, 1, 0, 0},
                    {"711A-75", 2, 3, 1, 0, 0},
                    {"503-PP-250", 2, 3, 1, 0, 0, 3.345},
                    {"516", 2, 3, 1, 0, 0},
                    {"511", 2, 3, 1, 0, 0},
                    {"VL*", 1, 3, 1, 0, 0},
                    {"VR*", 1, 3, 1, 0, 0},
                    {"FF*", 1, 3, 1, 0, 0, 1.0},
                    // Fasteners.
                    {"2066-10P", 8, 5, 1, 0, 0},
                    {"1052BV", 92, 5, 1, 0, 0}, // 6 x 6 + 4 x 6 + 12 + 4 x 2 + 12
                    {"1062B", 12, 5, 1, 0, 0},
                    {"1062BF12", 14, 5, 1, 0, 0},
                    {"1062M", 26, 5, 1, 0, 0},
                    {"1006B12", 2, 5, 1, 0, 0},
                    {"1070BF", 18, 5, 1, 0, 0},
                    {"1068M", 22, 5, 1, 0, 0},
                    // Labels, manuals and packing.
                    {"LBL QEV 7035", 1, 5, 1, 0, 0},
                    {"LBL QEV TECH", 1, 5, 1, 0, 0},
                    {"LBL QEV ATNT", 1, 5, 1, 0, 0},
                    {"LBL DOOR LBR", 1, 5, 1, 0, 0},
                    {"QEV MNL NL", 1, 5, 1, 0, 0},
                    {"QEV MNL", 1, 5, 1, 0, 0},
                    {"BOX 372519", 1, 5, 1, 0, 0},
                },
                "torsion door");

    // With torsion springs the leaf is the panels less the cut-off part of the top panel; the
    // bottom section one panel with its end caps, profile, seal and side bracket.
    const double panel = door.pieceOf("PNL SWG 610");
    // pieceOf gives one panel of 3.028 m. The cut takes 45 of its 610 mm, about 0.074, so the four
    // panels weigh as much as 3.926 whole ones. Hardware does not count here, unlike on the
    // tension door.
    EXPECT_NEAR(door.leafWeight, (4 - 45.0 / 610) * panel, 1e-9);
    EXPECT_NEAR(door.bottomPanelWeight,
                panel + door.pieceOf("40TM610L") + door.pieceOf("40TM610R") + door.pieceOf("1031RES-6090") +
                    door.pieceOf("1035") + door.pieceOf("422S"),
                1e-9);
    double lines = 0;
    for (int place = 1; place <= door.item.lineCount(); ++place)
        lines += door.item.line(place).quantity * door.item.line(place).qunt * door.item.line(place).weight;
    // The lines list whole panels, so their sum is too high by the cut-off part, which comes off
    // once.
    EXPECT_NEAR(door.doorWeight, lines - 45.0 / 610 * panel, 1e-9);
    EXPECT_FALSE(door.panelsWeightText) << "the spring search shows the leaf weight of a torsion door";
}

TEST_F(GdQuelmoGarageTest, TensionDoorListsEverySectionInOrder) {
    const Built door = build(tensionDoor());
    EXPECT_TRUE(door.warnings.isEmpty()) << door.warnings.join(u8(" | ")).toStdString();
    // The panels are 20 mm longer than the width here, not 28. Two panel heights make two lines
    // each for panels and end caps, and the last flag, for the bottom section, sits on the 500
    // lines because the bottom panel is 500 high.
    expectLines(door.item,
                {
                    // Leaf panels and end caps (L = 3020); top and bottom panels are 500 high.
                    {"PNL SWG 500", 2, 1, 1, 1, 1, 3.02},
                    {"PNL SWG 610", 2, 1, 1, 1, 0, 3.02},
                    {"40TM500L", 2, 1, 1, 1, 1},
                    {"40TM500R", 2, 1, 1, 1, 1},
                    {"40TM610L", 2, 1, 1, 1, 0},
                    {"40TM610R", 2, 1, 1, 1, 0},
                    // Leaf profiles and hardware.
                    {"1031RES-6090", 1, 1, 1, 1, 1, 3.02},
                    {"1038-6090", 1, 1, 1, 1, 0, 3.02},
                    {"1035", 1, 1, 1, 1, 1, 3.02},
                    {"TS417L", 1, 1, 1, 1, 0},
                    {"TS417R", 1, 1, 1, 1, 0},
                    {"420RZ10R", 6, 1, 1, 1, 0},
                    {"450SZ", 6, 1, 1, 1, 0},
                    {"420HZ10R", 6, 1, 1, 1, 0},
                    {"421N", 1, 1, 1, 1, 1},
                    {"574RES", 8, 1, 1, 1, 0}, // 2 x 3 joints and the bottom pair
                    {"639BL", 1, 4, 1, 1, 1},
                    // Locks and options.
                    {"LCK KASTEL 5T", 1, 4, 0, 1, 0},
                    {"HT56x9", 1, 4, 0, 1, 0},
                    {"1056-8", 1, 4, 1, 0, 0, 2.45},
                    // Tracks and suspension.
                    {"RSCHT20", 1, 2, 1, 0, 0},
                    {"RSCVL30Z", 1, 2, 1, 0, 0},
                    {"1088RC-2260", 2, 2, 1, 0, 0},
                    {"915VS-E6490", 1, 2, 1, 0, 0, 3.0},
                    {"1088RC-3010", 1, 2, 1, 0, 0, 1},
                    {"215C-B6500", 1, 2, 0, 0, 0, 3.13},
                    {"2602", 2, 2, 0, 0, 0},
                    {"30B20-3000-S", 2, 2, 1, 0, 0},
                    {"2100-15", 2, 2, 1, 0, 0},
                    {"870RS", 2, 2, 1, 0, 0},
                    // Drums, cables and springs.
                    {"TST1PL", 1, 3, 1, 0, 0},
                    {"TST1PR", 1, 3, 1, 0, 0},
                    {"K24-5500TS", 1, 3, 1, 0, 0},
                    {"ACC", 2, 3, 1, 0, 0},
                    {"2603VLX", 2, 2, 1, 0, 0},
                    {"TSPBN", 2, 3, 1, 0, 0},
                    {"TS *", 2, 3, 1, 0, 0},
                    // Fasteners.
                    {"2066-10P", 8, 5, 1, 0, 0},
                    {"1052BV", 92, 5, 1, 0, 0}, // 6 x 6 + 4 x 6 + 12 + 4 x 2 + 12
                    {"1062B", 12, 5, 1, 0, 0},
                    {"1062BF12", 20, 5, 1, 0, 0}, // 14, the motor's 2 and the strip's 4
                    {"1062M", 32, 5, 1, 0, 0},
                    {"1070BF", 30, 5, 1, 0, 0}, // 28 above 400 mm of headroom, the strip's 2
                    {"1068M", 30, 5, 1, 0, 0},
                    // Labels, manuals and packing.
                    {"LBL QEV 7035", 1, 5, 1, 0, 0},
                    {"LBL QEV TECH", 1, 5, 1, 0, 0},
                    {"LBL QEV ATNT", 1, 5, 1, 0, 0},
                    {"LBL DOOR LBR", 1, 5, 1, 0, 0},
                    {"QEV MNL NL", 1, 5, 1, 0, 0},
                    {"QEV MNL", 1, 5, 1, 0, 0},
                    {"BOX 372519", 1, 5, 1, 0, 0},
                },
                "tension door");

    // With tension springs the leaf also carries its hardware; the top panel loses its cut.
    double leaf = door.weightOf("PNL SWG 500") - 20.0 / 500 * door.pieceOf("PNL SWG 500");
    // These are the lines whose fourth number in the list above is 1, the lock and its HT56x9
    // included; 1056-8 has a 0 there and stays out. A new leaf part has to be added in both
    // places.
    for (const char* code : {"PNL SWG 610", "40TM500L", "40TM500R", "40TM610L", "40TM610R", "1031RES-6090",
                             "1038-6090", "1035", "TS417L", "TS417R", "420RZ10R", "450SZ", "420HZ10R", "421N",
                             "574RES", "639BL", "LCK KASTEL 5T", "HT56x9"})
        leaf += door.weightOf(code);
    EXPECT_NEAR(door.leafWeight, leaf, 1e-9);
    EXPECT_NEAR(door.bottomPanelWeight,
                door.pieceOf("PNL SWG 500") + door.pieceOf("40TM500L") + door.pieceOf("40TM500R") +
                    door.pieceOf("1031RES-6090") + door.pieceOf("1035") + door.pieceOf("421N"),
                1e-9);
    // The tension spring was looked up for the height and that leaf weight, which is shown.
    ASSERT_TRUE(door.panelsWeightText);
    EXPECT_EQ(*door.panelsWeightText, win::formatFloat(leaf, 1));
    // The list above has TS * for the spring, because its code depends on the weight. Here it is
    // checked in full: its line is the one right after TSPBN, and the catalogue is asked with the
    // same height and leaf weight.
    const int spring = findCalcLine(door.item, u8("TSPBN")) + 1;
    EXPECT_EQ(door.item.line(spring).code, catalogue.tensionSpring(2250, leaf));
}

// One edge case: what changes on a base door and the lines it must and must not have.
struct Case {
    const char* name;
    // A plain function pointer, which takes the two door makers as well as a lambda without
    // captures. Rows with ticks use such a lambda, because texts() sets no ticks.
    GdFormState (*base)();
    std::function<void(GdFormState&)> change;
    // A code ending in * matches by its beginning. The quantity is compared with that of the first
    // matching line.
    std::vector<std::pair<const char*, int>> present; // code and quantity
    std::vector<const char*> absent;
};

TEST_F(GdQuelmoGarageTest, RuleEdgesAsATable) {
    // The list is copied into a vector because the array behind an initializer_list lives no
    // longer than the expression that makes it, while the returned function runs later, in the
    // loop below. The text pointers can be copied as they are, since they point to string
    // literals.
    const auto texts = [](std::initializer_list<std::pair<int, const char*>> list) {
        std::vector<std::pair<int, const char*>> copy(list);
        return [copy](GdFormState& s) {
            for (const auto& [slot, text] : copy)
                s.setText(slot, u8(text));
        };
    };
    // Several rows come in pairs around a limit: 2575 and 2576, 2020 and 2021, 4999 and 5000. At
    // 4999 the rollers are one line of 2 + 6 + 2 = 10; at 5000 the top pair and the joints' six
    // become eight 575-100, and the bottom pair keeps 574RES with quantity 2.
    const Case cases[] = {
        {"width 5000: large end caps, doubled hinges, 575-100 rollers and the own bottom pair",
         torsionDoor,
         texts({{DoorSlot::Width, "5000"}}),
         {{"40TL610L", 4},
          {"40TL610R", 4},
          {"417", 4},
          {"420RZ10R", 12},
          {"447DOUB", 6},
          {"575-100", 8},
          {"574RES", 2},
          {"706AN", 1},
          {"310K", 1},
          {"BRV MNL RFP", 1}},
         {"40TM610L", "450SZ", "312RC"}},
        {"width 4999: small end caps, one roller line of 2 + 6 + 2",
         torsionDoor,
         texts({{DoorSlot::Width, "4999"}}),
         {{"40TM610L", 4}, {"417", 2}, {"450SZ", 6}, {"420RZ10R", 6}, {"574RES", 10}, {"BRV MNL RFP", 1}},
         {"40TL610L", "447DOUB", "575-100"}},
        {"width 3500: the coupling and the small bearing",
         torsionDoor,
         texts({{DoorSlot::Width, "3500"}}),
         {{"706AN", 1}, {"312RC", 1}},
         {"310K", "BRV MNL RFP"}},
        {"height 2575", torsionDoor, texts({{DoorSlot::Height, "2575"}}), {{"RSCHT40", 1}}, {"RSCHT50"}},
        {"height 2576", torsionDoor, texts({{DoorSlot::Height, "2576"}}), {{"RSCHT50", 1}}, {"RSCHT40"}},
        {"height 2020", torsionDoor, texts({{DoorSlot::Height, "2020"}}), {{"1085-2035", 2}}, {"1085-2135"}},
        {"height 2021", torsionDoor, texts({{DoorSlot::Height, "2021"}}), {{"1085-2135", 2}}, {"1085-2035"}},
        {"drum FF05NL8: no cable pulley",
         torsionDoor,
         texts({{DoorSlot::Drum, "FF05NL8"}}),
         {{"FF05NL8", 1}},
         {"711A-75"}},
        {"one spring: the left side only",
         torsionDoor,
         texts({{DoorSlot::SpringsQuantity, "1"}}),
         {{"656SL", 1}, {"VL*", 1}},
         {"656SR", "VR*"}},
        {"one spring, lowered lift",
         torsionDoor,
         texts({{DoorSlot::SpringsQuantity, "1"}, {DoorSlot::HeadroomType, "стандартний понижений"}}),
         {{"656SCL", 1}, {"563SCL", 1}, {"563SCR", 1}, {"312RC", 1}, {"QEV MNL NL", 1}},
         {"656SCR", "656SL", "1036-36"}},
        {"lowered lift: its track angle by width and its rail",
         torsionDoor,
         texts({{DoorSlot::HeadroomType, "стандартний понижений"}}),
         {{"915VRA5490", 1}, {"1085-3060", 1}, {"1085-2535", 2}},
         {"1036-36"}},
        {"lowered lift, headroom 380: hangers and brackets",
         torsionDoor,
         texts({{DoorSlot::HeadroomType, "стандартний понижений"}, {DoorSlot::Headroom, "380"}}),
         {{"3021HL", 4}, {"3021S", 4}},
         {"30B20-3000-S"}},
        {"lowered lift, headroom 380, one angle instead of hangers",
         [] {
             // With this tick one 30B20-3000-S takes the place of the four 3021HL and four 3021S
             // that the row above expects at the same headroom.
             GdFormState s = torsionDoor();
             s.setTicked(DoorSlot::AngleNotBracket, true);
             return s;
         },
         texts({{DoorSlot::HeadroomType, "стандартний понижений"}, {DoorSlot::Headroom, "380"}}),
         {{"30B20-3000-S", 1}},
         {"3021S", "3021HL", "3021H"}},
        {"headroom 1600: no suspension",
         torsionDoor,
         texts({{DoorSlot::Headroom, "1600"}}),
         {},
         {"30B20-3000-S", "3021HL", "3021H", "3021S"}},
        {"headroom 170: short hangers",
         torsionDoor,
         texts({{DoorSlot::Headroom, "170"}}),
         {{"3021H", 4}},
         {"3021HL"}},
        {"low lift: its own rollers, track ends, cables and shaft ends",
         torsionDoor,
         texts({{DoorSlot::HeadroomType, "низький"}, {DoorSlot::Headroom, "200"}}),
         {{"574S", 2},   {"574RES", 8}, {"421N", 1},       {"RSC560L", 1}, {"RSC560R", 1}, {"3021HL", 5},
          {"3021S", 5},  {"340SL", 1},  {"340SR", 1},      {"519", 2},     {"2060B27", 2}, {"570-60", 2},
          {"RX60L", 1},  {"RX60R", 1},  {"1062BF12", 20},  {"1062M", 36},  {"1006B12", 6}, {"1070BF", 28},
          {"1068M", 34}, {"1008B", 2},  {"QEV MNL LHR", 1}},
         {"417", "422S", "563SL", "QEV MNL NL"}},
        {"headroom 401: the longer screws",
         torsionDoor,
         texts({{DoorSlot::Headroom, "401"}}),
         {{"1070BF", 22}, {"1068M", 26}},
         {}},
        {"tension door, headroom 400, no strip",
         [] {
             // Without the strip and at a headroom of exactly 400 the counts drop against the full
             // tension list: 1062BF12 from 20 to 16 by the strip's four, and 1070BF from 30 to 24,
             // two for the strip and four for the headroom no longer above 400.
             GdFormState s = tensionDoor();
             s.setTicked(DoorSlot::CProfile, false);
             return s;
         },
         texts({{DoorSlot::Headroom, "400"}}),
         {{"1070BF", 24}, {"1068M", 24}, {"1062BF12", 16}, {"30B20-3000-S", 2}},
         {"215C-B6500", "2602", "1006B12", "417", "3021S"}},
        {"tension door 1751 high: the shortest cable set",
         tensionDoor,
         texts({{DoorSlot::Height, "1751"}}),
         {{"K24-4800TS", 1}, {"RSCVL05Z", 1}, {"1088RC-2010", 2}},
         {}},
        {"tension door 2500 high",
         tensionDoor,
         texts({{DoorSlot::Height, "2500"}}),
         {{"K24-6000TS", 1}, {"RSCVL50Z", 1}, {"1088RC-2510", 2}},
         {}},
        {"tension door 6007 wide: no width angle",
         tensionDoor,
         texts({{DoorSlot::Width, "6007"}}),
         {{"915VS-E6490", 1}, {"1088RC-2260", 2}},
         {"1088RC-6000"}},
        {"the handle, the inner bolt, the winch, the switch and the bumpers",
         [] {
             // Five options are ticked in one door and checked together. 641-B is expected and
             // 639BL is not, and 1052BV rises from the plain door's 92 to 96.
             GdFormState s = torsionDoor();
             for (const int option : {DoorSlot::Handle, DoorSlot::InternalBolt, DoorSlot::Winch,
                                      DoorSlot::Switch, DoorSlot::SpringBumper})
                 s.setTicked(option, true);
             return s;
         },
         texts({}),
         {{"641-B", 1}, {"200EKO", 1}, {"CH-5013", 1}, {"OSE-KIT-BS", 1}, {"719C", 2}, {"1052BV", 96}},
         {"639BL"}},
        {"extra angles",
         [] {
             GdFormState s = torsionDoor();
             s.setTicked(DoorSlot::AngleBrackets, true);
             return s;
         },
         texts({{DoorSlot::AngleBracketsQuantity, "3"}}),
         {{"30B20-3000-S", 3}},
         {}},
    };
    for (const Case& c : cases) {
        GdFormState s = c.base();
        c.change(s);
        const Built door = build(s);
        EXPECT_TRUE(door.warnings.isEmpty()) << c.name << ": " << door.warnings.join(u8(" | ")).toStdString();
        for (const auto& [code, quantity] : c.present) {
            const QString wanted = u8(code);
            const orders::TOrderCalcLine* line = nullptr;
            // Ends at the first match. chopped(1) drops the * before the beginnings are compared;
            // a code without * must match in full, so a longer code does not pass for a shorter
            // one.
            for (int place = 1; place <= door.item.lineCount() && !line; ++place) {
                const QString& have = door.item.line(place).code;
                if (wanted.endsWith(QLatin1Char('*')) ? have.startsWith(wanted.chopped(1)) : have == wanted)
                    line = &door.item.line(place);
            }
            ASSERT_TRUE(line) << c.name << ": " << code;
            EXPECT_EQ(line->quantity, quantity) << c.name << ": " << code;
        }
        for (const char* code : c.absent) {
            const QString unwanted = u8(code);
            for (int place = 1; place <= door.item.lineCount(); ++place) {
                const QString& have = door.item.line(place).code;
                EXPECT_FALSE(unwanted.endsWith(QLatin1Char('*')) ? have.startsWith(unwanted.chopped(1))
                                                                 : have == unwanted)
                    << c.name << ": " << code << " at line " << place;
            }
        }
    }
}

TEST_F(GdQuelmoGarageTest, WithoutADrumThePulleysAreListedAndTheSpringSearchRefuses) {
    GdFormState s = torsionDoor();
    s.setText(DoorSlot::Drum, QString());
    // build() would lose the list when the exception leaves it, so the draft is made here and
    // outlives the throw. What was written before the spring search is still in it.
    orders::ItemDraft item;
    GdLineWriter lines(item, catalogue);
    BuildContext context{s, lines, item, catalogue};
    EXPECT_THROW(buildQuelmoGarageDoor(context), SpringError);
    const int pulleys = findCalcLine(item, u8("711A-75"));
    ASSERT_NE(pulleys, NoLine);
    EXPECT_EQ(item.line(pulleys).quantity, 2);
    // In the full list the drum stands between 656SR and the pulleys, so 656SR directly before
    // them shows that the drum line was left out and not written with an empty code.
    EXPECT_EQ(item.line(pulleys - 1).code, u8("656SR")) << "no drum line before the pulleys";
}

TEST_F(GdQuelmoGarageTest, WideDoorBottomRollersStandApartAndOneSpringHasAHalfCone) {
    GdFormState s = torsionDoor();
    s.setText(DoorSlot::Width, u8("5000"));
    const Built wide = build(s);
    const orders::TOrderCalcLine* own = wide.find("574RES");
    ASSERT_TRUE(own);
    // On a 3000 door the 574RES rollers are one line of ten that stays out of the bottom section.
    // On this wide door the bottom pair has its own line, with calcPW and calcBPW both 1.
    EXPECT_EQ((std::vector<int>{own->quantity, own->group, own->calc, own->calcPW, own->calcBPW}),
              (std::vector<int>{2, 1, 0, 1, 1}));

    s = torsionDoor();
    s.setText(DoorSlot::SpringsQuantity, u8("1"));
    const Built single = build(s);
    int cones = 0;
    for (int place = 1; place <= single.item.lineCount(); ++place) {
        const orders::TOrderCalcLine& line = single.item.line(place);
        // The cone and the drum both have codes starting with FF, so the drum set in torsionDoor
        // is left out by name. With two springs the cone's qunt is 1.0, with one spring half of
        // that.
        if (line.code.startsWith(u8("FF")) && line.code != u8("FF05NL12")) {
            ++cones;
            EXPECT_DOUBLE_EQ(line.qunt, 0.5) << line.code.toStdString();
        }
    }
    EXPECT_EQ(cones, 1);
}

TEST_F(GdQuelmoGarageTest, LowLiftCableLengthByHeightAndNoneAboveTheLastClass) {
    // The length is the height plus a part that grows in steps, plus 600 + 695. At 2200 that is
    // 5.495 m; at 2201 the step goes from 2000 to 2125 and the cable is 5.621 m, 126 mm longer for
    // one millimetre of height.
    const struct {
        const char* height;
        double length;
    } cases[] = {{"2200", (2200 + 2000 + 600 + 695) / 1000.0},
                 {"2201", (2201 + 2125 + 600 + 695) / 1000.0},
                 {"3200", (3200 + 3000 + 600 + 695) / 1000.0},
                 {"3300", 0}};
    for (const auto& c : cases) {
        GdFormState s = torsionDoor();
        setTexts(
            s,
            {{DoorSlot::HeadroomType, "низький"}, {DoorSlot::Headroom, "200"}, {DoorSlot::Height, c.height}});
        const Built door = build(s);
        const orders::TOrderCalcLine* cable = door.find("503-PP-250");
        // At 3300 the height is above the last step, yet the cable line is still listed, with a
        // length of 0, so the line must exist in all four cases.
        ASSERT_TRUE(cable) << c.height;
        EXPECT_NEAR(cable->qunt, c.length, 1e-9) << c.height;
    }
}

TEST_F(GdQuelmoGarageTest, ShaftAndCableFollowTheLeafWeight) {
    // The shaft is 702GBL6000 at 140 kg and 4000 wide, 705GB-6000 at 4001 wide or for the heavier
    // leaves up to 300 kg, and absent above. The cable is 503-PP-250 up to 163 kg, 504-PP-250 up
    // to 321 kg, and absent above. The rows ending in .5 sit just over a limit.
    const struct {
        int width;
        double leafKg;
        const char* shaft; // empty: no shaft line
        const char* cable; // empty: no cable line
    } cases[] = {
        {4000, 140, "702GBL6000", "503-PP-250"}, {4001, 140, "705GB-6000", "503-PP-250"},
        {3000, 163, "705GB-6000", "503-PP-250"}, {3000, 163.5, "705GB-6000", "504-PP-250"},
        {3000, 300, "705GB-6000", "504-PP-250"}, {3000, 300.5, "", "504-PP-250"},
        {3000, 321, "", "504-PP-250"},           {3000, 321.5, "", ""},
    };
    for (const auto& c : cases) {
        const std::string at = std::to_string(c.width) + " mm, " + std::to_string(c.leafKg) + " kg";
        // Together with the cut of 0 set below, this makes the leaf weigh exactly leafKg. With the
        // base door's cut of 45 mm a leaf meant to be 163 kg would come out near 160 and miss the
        // limit under test.
        leafOf(c.leafKg, c.width + 28);
        GdFormState s = torsionDoor();
        s.setText(DoorSlot::Width, QString::number(c.width));
        s.setText(DoorSlot::PanelCut, u8("0"));
        const Built door = build(s);
        EXPECT_DOUBLE_EQ(door.leafWeight, c.leafKg) << at;
        for (const char* shaft : {"702GBL6000", "705GB-6000"})
            EXPECT_EQ(door.find(shaft) != nullptr, std::string(shaft) == c.shaft) << at << ": " << shaft;
        for (const char* cable : {"503-PP-250", "504-PP-250"})
            EXPECT_EQ(door.find(cable) != nullptr, std::string(cable) == c.cable) << at << ": " << cable;
        const bool thin = std::string(c.cable) == "503-PP-250";
        const bool cabled = *c.cable != 0;
        // 516 and 511 go with the thin cable, 515 and 510 with the other one. Where no cable is
        // found, none of the four may be listed.
        EXPECT_EQ(door.quantityOf("516"), cabled && thin ? 2 : 0) << at;
        EXPECT_EQ(door.quantityOf("511"), cabled && thin ? 2 : 0) << at;
        EXPECT_EQ(door.quantityOf("515"), cabled && !thin ? 2 : 0) << at;
        EXPECT_EQ(door.quantityOf("510"), cabled && !thin ? 2 : 0) << at;
    }
}

TEST_F(GdQuelmoGarageTest, TopPanelRemainderComesOffTheLeafAndTheDoorWeight) {
    GdFormState s = torsionDoor();
    // Panel1 is the top panel. The cut takes 120 of its 500 mm, so 0.24 of it comes off and 0.76
    // stays in the leaf. The other three panels keep their 610 and have their own line, which
    // leaves quantity 1 on the 500 line.
    setTexts(s, {{DoorSlot::Panel1, "500"}, {DoorSlot::PanelCut, "120"}});
    const Built door = build(s);
    const orders::TOrderCalcLine* top = door.find("PNL SWG 500");
    ASSERT_TRUE(top);
    EXPECT_EQ(top->quantity, 1);
    const double leaf = (1 - 0.24) * top->qunt * top->weight + door.weightOf("PNL SWG 610");
    EXPECT_NEAR(door.leafWeight, leaf, 1e-9);
    double lines = 0;
    for (int place = 1; place <= door.item.lineCount(); ++place)
        lines += door.item.line(place).quantity * door.item.line(place).qunt * door.item.line(place).weight;
    EXPECT_NEAR(door.doorWeight, lines - 0.24 * top->qunt * top->weight, 1e-9);
}

TEST_F(GdQuelmoGarageTest, PanoramicPanelsAreChargedAndWeighNothingInTheLeaf) {
    GdFormState s = torsionDoor();
    s.setTicked(DoorSlot::AlumSection, true);
    // Three of the four panels are panoramic: the top one of 500 and two of 610, which gives the
    // quantities 1 and 2 below. Panel3 is left as the base door has it and is the steel one.
    setTexts(s, {{DoorSlot::Panel1, "500"},
                 {DoorSlot::PanelType1, "алю"},
                 {DoorSlot::PanelType2, "алю"},
                 {DoorSlot::PanelType4, "алю"},
                 {DoorSlot::AlumSectionGlassType, "3-15-3"}});
    const Built door = build(s);
    const orders::TOrderCalcLine* alu500 = door.find("ALU 500 COST");
    const orders::TOrderCalcLine* alu610 = door.find("ALU 610 COST");
    ASSERT_TRUE(alu500 && alu610);
    EXPECT_EQ(alu500->quantity, 1);
    EXPECT_EQ(alu610->quantity, 2);
    // The charge lines have calc 1 but weight 0 and calcPW 0, so they cost something and add
    // nothing to the leaf weight.
    for (const orders::TOrderCalcLine* line : {alu500, alu610}) {
        EXPECT_EQ(line->weight, 0);
        EXPECT_EQ(line->calcPW, 0);
        EXPECT_EQ(line->calc, 1);
    }
    EXPECT_DOUBLE_EQ(alu610->price, getKitPrice(catalogue, u8("PNL SWG 610"), u8("білий")));
    // The one steel panel is the third; both the top and the bottom sections are panoramic.
    EXPECT_EQ(door.quantityOf("PNL SWG 610"), 1);
    EXPECT_FALSE(door.find("1038-6090")) << "no top profile on a panoramic top section";
    EXPECT_FALSE(door.find("1031RES-6090")) << "no bottom profile on a panoramic bottom section";
    EXPECT_EQ(door.quantityOf("1035"), 1) << "the seal stays";
    EXPECT_GT(door.doorWeight, door.leafWeight);
}

TEST_F(GdQuelmoGarageTest, PassDoorAddsHingesAndScrews) {
    GdFormState s = torsionDoor();
    setTexts(s, {{DoorSlot::Width, "3500"},
                 {DoorSlot::Height, "2750"},
                 {DoorSlot::Panel1, "500"},
                 {DoorSlot::Panel5, "610"},
                 {DoorSlot::PassDoorType, "Дверцята з порогом 120мм"}});
    s.setTicked(DoorSlot::PassDoor, true);
    const Built door = build(s);
    // The hinge count comes from the builder's own helper, so this checks the two extra hinges of
    // the pass door, not the rule itself. Five panels are passed, and 3500 + 28 = 3528 is their
    // length.
    const int hinges = calcHingeQuantity(s, 5, 3528) + 2;
    EXPECT_EQ(door.quantityOf("420HZ10R"), hinges);
    const int joints = 4;
    // Twelve screws for each of the four joints, four for each hinge, and 12 + 8 + 12 as on the
    // plain door; the pass door adds 52. Without struts that is 132 + 4 x hinges.
    const int screws = 6 * 2 * joints + 4 * hinges + 12 + 4 * 2 + 12 + 52;
    // The pass door's struts count in the screws.
    const QRegularExpression strut(u8("^[0-9]+SC[0-9]+$"));
    // The anchored pattern wants digits, SC and digits, which keeps out RSCHT40, as it starts with
    // letters, and 563SCL, as it does not end in digits.
    int struts = 0;
    for (int place = 1; place <= door.item.lineCount(); ++place) {
        if (strut.match(door.item.line(place).code).hasMatch())
            struts += door.item.line(place).quantity;
    }
    EXPECT_GT(struts, 0);
    // The division is an integer one: 3528 / 500 is 7, so a strut takes 7 x 2 + 4 = 18 screws. The
    // check above that there are struts keeps this term from dropping out unnoticed.
    EXPECT_EQ(door.quantityOf("1052BV"), screws + (3528 / 500 * 2 + 4) * struts);
}

TEST_F(GdQuelmoGarageTest, MissingSpringsBecomeErrorLines) {
    // A tension door too heavy for every tension spring: the spring line is an error line.
    catalogue.weights.insert(u8("PNL SWG 610"), 200);
    // At 200 kg a metre the two 610 panels alone weigh 2 x 3.02 x 200 = 1208 kg.
    const Built tension = build(tensionDoor());
    const int place = findCalcLine(tension.item, ErrorLineCode);
    ASSERT_NE(place, NoLine);
    EXPECT_EQ(tension.item.line(place).group, 3);
    EXPECT_EQ(tension.item.line(place - 1).code, u8("TSPBN"));
    // The build goes on after the failed search: the error line stands where the spring would,
    // right after TSPBN, and the one warning names its place. The code in it is empty, as no
    // spring was found to name.
    EXPECT_EQ(tension.warnings, QStringList{missingKitWarning(place, QString())});
    ASSERT_TRUE(tension.panelsWeightText);

    // A torsion door no spring can carry: both spring lines are error lines with the spring
    // warning, and no cone is listed.
    catalogue.weights.insert(u8("PNL SWG 610"), 0.5);
    // Now the leaf is very light: about 3.926 x 3.028 x 0.5, or 5.9 kg, shared between six
    // springs.
    GdFormState s = torsionDoor();
    s.setText(DoorSlot::SpringsQuantity, u8("6"));
    const Built torsion = build(s);
    int errors = 0;
    for (int line = 1; line <= torsion.item.lineCount(); ++line) {
        if (torsion.item.line(line).code == ErrorLineCode) {
            ++errors;
            EXPECT_EQ(torsion.item.line(line).group, 3);
        }
    }
    // One error line for the left side and one for the right: the springs are listed by side, not
    // one by one.
    EXPECT_EQ(errors, 2);
    EXPECT_EQ(torsion.warnings.size(), 2);
    for (const QString& warning : torsion.warnings)
        EXPECT_EQ(warning, u8("Помилка при підборі пружин для воріт! Змініть кількість пружин!"));
}

TEST_F(GdQuelmoGarageTest, RefusesASpringTypeItDoesNotKnowAndATensionDoorWithoutCables) {
    // Spring types are compared letter for letter: a capital or a longer form of the word is
    // refused like an empty one. For tension springs the height must be above 1750 and at most
    // 2500. Torsion springs build at 1750 and 2600 too, so that limit belongs to the tension door.
    const struct {
        const char* spring;
        const char* height;
        bool refused;
    } cases[] = {{"", "2250", true},        {"торсіонні", "2250", true}, {"Розтяг", "2250", true},
                 {"розтяг", "1750", true},  {"розтяг", "1751", false},   {"розтяг", "2500", false},
                 {"розтяг", "2501", true},  {"розтяг", "2600", true},    {"торсіон", "1750", false},
                 {"торсіон", "2600", false}};
    for (const auto& c : cases) {
        GdFormState s = tensionDoor();
        // The drum is set in all rows, because tensionDoor empties it and the torsion rows would
        // then end in a spring error instead of building.
        setTexts(
            s,
            {{DoorSlot::SpringType, c.spring}, {DoorSlot::Height, c.height}, {DoorSlot::Drum, "FF05NL12"}});
        orders::ItemDraft item;
        GdLineWriter lines(item, catalogue);
        BuildContext context{s, lines, item, catalogue};
        const std::string at = std::string("'") + c.spring + "' " + c.height;
        if (c.refused) {
            EXPECT_THROW(buildQuelmoGarageDoor(context), BuildRefusal) << at;
            // lineIndex() is the line the writer stands on, so 1 means nothing was written: the
            // refusal comes before the first line and leaves no partial list.
            EXPECT_EQ(lines.lineIndex(), 1) << at << ": refused before any line";
        } else {
            EXPECT_NO_THROW(buildQuelmoGarageDoor(context)) << at;
        }
    }

    // The user is told why, before the costing fault.
    const struct {
        const char* spring;
        const char* height;
        const char* reason;
    } told[] = {
        {"пружини", "2250", "Для типу пружин \"пружини\" ворота не розраховуються!"},
        {"розтяг", "1750", "Для пружин розтягу немає комплекту тросів на висоту воріт 1750 мм!"},
        {"розтяг", "2600", "Для пружин розтягу немає комплекту тросів на висоту воріт 2600 мм!"},
    };
    for (const auto& c : told) {
        GdFormState s = tensionDoor();
        setTexts(s, {{DoorSlot::SpringType, c.spring}, {DoorSlot::Height, c.height}});
        // The same refusal seen from outside: no exception reaches the caller, who gets Failed
        // with the reason as the single warning.
        const Calculation item = calculateItem(s, orders::ItemDraft{}, catalogue, PriceTerms{20, true}, 45.5);
        EXPECT_EQ(item.status, Calculation::Status::Failed) << c.reason;
        EXPECT_EQ(item.warnings, QStringList{u8(c.reason)});
    }
}

TEST_F(GdQuelmoGarageTest, TheDemoCatalogueHoldsEveryKitOfTheDoorsTheWindowOffers) {
    // The beginning of the warning for a kit the catalogue lacks. Other warnings are tolerated
    // below, since a door with these extremes may find no fitting spring.
    const QString missingKit = u8("Помилка при підборі комплектуючих!");
    // The tension rows include 1751 and 2500, the lowest and the highest whole millimetres for
    // which the builder has a cable set. Both spring types appear with the three lifts.
    const struct {
        const char* name;
        const char* spring;
        const char* lift;
        const char* panel;
        const char* color;
        const char* width;
        const char* height;
        const char* headroom;
    } doors[] = {
        {"heaviest tension door", "розтяг", "стандартний", "V-Type: мікрохвиля", "антрацит", "5000", "2500",
         "300"},
        {"lightest tension door", "розтяг", "низький", "L-Type: широка вагонка", "золотий дуб", "1400",
         "1751", "120"},
        {"lowered tension door", "розтяг", "стандартний понижений", "M-Type: середня вагонка", "темний дуб",
         "4000", "2400", "1200"},
        {"wide low torsion door", "торсіон", "низький", "M-Type: середня вагонка", "коричневий", "5000",
         "3000", "150"},
        {"high lowered torsion door", "торсіон", "стандартний понижений", "L-Type: широка вагонка", "білий",
         "4500", "3000", "700"},
        {"tallest torsion door", "торсіон", "стандартний", "S-Type: вузька вагонка", "RAL на вибір", "3500",
         "3500", "1000"},
    };
    for (const auto& d : doors) {
        GdFormState s = torsionDoor();
        setTexts(s, {{DoorSlot::SpringType, d.spring},
                     {DoorSlot::HeadroomType, d.lift},
                     {DoorSlot::Panel, d.panel},
                     {DoorSlot::PanelColor, d.color},
                     {DoorSlot::Width, d.width},
                     {DoorSlot::Height, d.height},
                     {DoorSlot::Headroom, d.headroom},
                     {DoorSlot::SpringsQuantity, "4"},
                     {DoorSlot::BottomProfile, "1038BL"},
                     {DoorSlot::TopProfile, "1038BL"},
                     {DoorSlot::BottomSeal, "1035RES"},
                     {DoorSlot::PassDoorType, "Дверцята з низьким порогом 30мм"},
                     {DoorSlot::WindowType, "Вікно прямокутне 633х334, чорне"},
                     {DoorSlot::WindowQuantity, "2"},
                     {DoorSlot::VentilationGrillType, "Решітка регульована 344x138, біла"},
                     {DoorSlot::VentilationGrillQuantity, "2"},
                     {DoorSlot::Panel5, "610"},
                     {DoorSlot::Panel6, "500"}});
        // The options are ticked together, so one build looks up many kits at once. The texts
        // above supply the types and counts that go with them.
        for (const int option : {DoorSlot::PassDoor, DoorSlot::Window, DoorSlot::VentilationGrill,
                                 DoorSlot::Handle, DoorSlot::Lock, DoorSlot::InternalBolt, DoorSlot::Winch,
                                 DoorSlot::Switch, DoorSlot::SpringBumper, DoorSlot::CProfile})
            s.setTicked(option, true);
        const Built door = build(s);
        for (const QString& warning : door.warnings)
            EXPECT_FALSE(warning.startsWith(missingKit)) << d.name << ": " << warning.toStdString();
        // Compares two booleans: an error line and a warning must come together or not at all, so
        // a silent error line fails here, and so does a warning without one.
        EXPECT_EQ(findCalcLine(door.item, ErrorLineCode) == NoLine, door.warnings.isEmpty()) << d.name;
    }
}

TEST_F(GdQuelmoGarageTest, PricedByComponentsEvenWhenThePriceListIsAskedFor) {
    GdFormState s = tensionDoor();
    s.setText(DoorSlot::Quantity, u8("2"));
    // Only the panels cost, 10 and 12 a metre, without waste or margin: two 500 and two 610
    // panels of 3.020 m (W + 20 with tension springs) make 2 x 3.02 x 10 + 2 x 3.02 x 12 = 132.88
    // a door, 159.456 with the product margin of 20 %.
    catalogue.plainPrices = true;
    // Kits left out of these prices must add nothing, or the sum worked out by hand above would no
    // longer hold.
    catalogue.prices = {{u8("PNL SWG 500"), 10}, {u8("PNL SWG 610"), 12}};
    const Calculation item = calculateItem(s, orders::ItemDraft{}, catalogue, PriceTerms{20, false}, 45.5);
    ASSERT_EQ(item.status, Calculation::Status::Ready) << item.warnings.join(u8(" | ")).toStdString();
    const int doorSet = findCalcLine(item.draft, u8("QEV PANEL"));
    ASSERT_NE(doorSet, NoLine);
    for (int place = 1; place < doorSet; ++place)
        EXPECT_NE(item.draft.line(place).group, 0) << "the door set is the first priced line";
    EXPECT_NEAR(item.draft.line(doorSet).price, 159.456, 1e-9) << "one door's costed lines and the margin";
    // The door set is priced for one door and total covers the two ordered: 318.912.
    EXPECT_NEAR(item.total, 2 * 159.456, 1e-9) << "nothing else costs";
    EXPECT_EQ(findCalcLine(item.draft, u8("BVK PANEL")), NoLine);
    // The item keeps the leaf weight the tension spring was chosen for and the door's weight.
    EXPECT_EQ(item.draft.formDetail(DoorSlot::PanelsWeight), win::formatFloat(item.leafWeightKg, 1));
    EXPECT_EQ(item.draft.formDetail(DoorSlot::DoorWeight), win::formatFloat(item.doorWeightKg, 1));

    // The price list is asked for again, yet the refused build is not replaced by a list price.
    s.setText(DoorSlot::SpringType, u8("пружини"));
    EXPECT_EQ(calculateItem(s, orders::ItemDraft{}, catalogue, PriceTerms{20, false}, 45.5).status,
              Calculation::Status::Failed)
        << "an unknown spring type is the costing fault";
}

TEST(GdQuelmoDrums, DrumDiametersOfTheSpringSearch) {
    // An unknown drum such as FFHL54 and an empty code both give 0 and no exception, so a caller
    // has to treat 0 as no diameter.
    const std::pair<const char*, double> cases[] = {
        {"FF05NL8", 104.6}, {"FF05NL12", 105.4}, {"FFNL10", 78.32}, {"FFHL54", 0}, {"", 0}};
    for (const auto& [drum, diameter] : cases)
        EXPECT_DOUBLE_EQ(quelmoDrumDiameter(u8(drum)), diameter) << drum;
}

} // namespace
