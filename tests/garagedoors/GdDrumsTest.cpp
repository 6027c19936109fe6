// The drum list of a door, the drum it keeps, and the admissible high-lift range.
#include "garagedoors/GdDrums.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Builds a state holding just the slots these tests turn on; panels, colours and the drum stay
// unset until a test adds them. HL and pitch are written even when they are 0, so their slots read
// "0" rather than empty, and a test that needs an empty HL has to clear the slot itself.
GdFormState door(const char* brand, const char* type, const char* lift, int width, int height, int headroom,
                 int hl, int pitch) {
    GdFormState s;
    s.setText(DoorSlot::Manufacturer, u8(brand));
    s.setText(DoorSlot::DoorType, u8(type));
    s.setText(DoorSlot::HeadroomType, u8(lift));
    s.setText(DoorSlot::Width, QString::number(width));
    s.setText(DoorSlot::Height, QString::number(height));
    s.setText(DoorSlot::Headroom, QString::number(headroom));
    s.setText(DoorSlot::LintelToTrack, QString::number(hl));
    s.setText(DoorSlot::Pitch, QString::number(pitch));
    return s;
}

// The lift's wording is the input here: these texts go into the HeadroomType slot as they stand,
// so a changed letter gives a different lift.
const char* const Top = "високий з верхнім розміщенням валу";
const char* const Bottom = "високий з нижнім розміщенням валу";

// The weight is handed to allowedDrums directly, so no catalogue or panel set is involved and a
// case depends on the door's figures alone.
TEST(GdDrumsTest, OffersTheDrumsTheDoorsFiguresAllow) {
    struct Case {
        const char* name;
        GdFormState s;
        double kg;
        QStringList drums;
    };
    // Neighbouring cases often differ in one figure to pin a bound from both sides: 163 against
    // 163.1 kg, HL 1678 against 1679, 450 against 451 kg, a pitch of 35 against 40 degrees. The
    // headroom is tight as well: 2908 - 2600 leaves 308 mm above HL for the top shaft, and 2830 -
    // 2600 leaves 230 mm for the bottom one.
    const Case cases[] = {
        {"garage door at every bound", door("Brevask", "гаражні", "стандартний", 5000, 2440, 300, 0, 0), 163,
         u8s({"FF05NL8", "FF05NL12", "FFNL10"})},
        {"0.1 kg more loses FF05NL8", door("Brevask", "гаражні", "стандартний", 5000, 2440, 300, 0, 0), 163.1,
         u8s({"FF05NL12", "FFNL10"})},
        {"lowered standard lift: only FFNL10",
         door("Quelmo", "гаражні", "стандартний понижений", 5000, 2440, 300, 0, 0), 163, u8s({"FFNL10"})},
        {"low lift, too tall and heavy for FFNL10",
         door("Brevask", "гаражні", "низький", 3000, 3100, 300, 0, 0), 250, u8s({"FF05NL12"})},
        {"garage high lift", door("Brevask", "гаражні", Top, 3000, 4000, 3000, 1678, 0), 450,
         u8s({"FFHL54", "FFHL120"})},
        {"garage high lift above 1678", door("Brevask", "гаражні", Top, 3000, 4000, 3000, 1679, 0), 450,
         u8s({"FFHL120"})},
        {"garage doors have no inclined drums",
         door("Brevask", "гаражні", "похилий", 3000, 2500, 300, 0, 0),
         100,
         {}},
        {"inclined at 35 degrees: cylinder drums",
         door("Brevask", "промислові", "похилий", 4000, 3000, 500, 0, 35), 300,
         u8s({"FFNL13", "FFNL18", "FFNL32", "FFNL32-125"})},
        {"inclined at 40 degrees: vertical drums without the headroom test",
         door("Brevask", "промислові", "похилий", 4000, 3000, 500, 0, 40), 300,
         u8s({"FFVL11", "FFVL18", "FFVL18-125", "FFVL28", "FFVL28-125"})},
        {"lowered industrial", door("Quelmo", "промислові", "стандартний понижений", 4000, 4500, 500, 0, 0),
         300, u8s({"FFNL18"})},
        {"top shaft, HL 2600 in 2908 of headroom",
         door("Brevask", "промислові", Top, 4000, 4000, 2908, 2600, 0), 450, u8s({"FFHL120"})},
        {"same door 1 kg heavier", door("Brevask", "промислові", Top, 4000, 4000, 2908, 2600, 0), 451, {}},
        {"bottom shaft needs 230 above HL", door("Quelmo", "промислові", Bottom, 4000, 4000, 2830, 2600, 0),
         575, u8s({"FFHL164", "FFHL164-125"})},
        {"vertical lift above 4000",
         door("Brevask", "промислові", "вертикальний з нижнім розміщенням валу", 4000, 4500, 4804, 0, 0), 500,
         u8s({"FFVL18", "FFVL18-125"})},
        {"another brand", door("Інший", "гаражні", "стандартний", 3000, 2500, 300, 0, 0), 100, {}},
    };
    // The lists are compared with their order, which matters because fillDrums falls back to the
    // first drum. An empty list means that no drum carries the door.
    for (const Case& c : cases)
        EXPECT_EQ(allowedDrums(c.s, c.kg), c.drums) << c.name;
}

TEST(GdDrumsTest, KeepsTheDrumWhileOfferedAndWeighsThePanelsWhenNoWeightIsGiven) {
    FakeGdCatalogue catalogue;
    GdFormState s = door("Brevask", "гаражні", "стандартний", 3000, 2440, 300, 0, 0);
    s.setText(DoorSlot::Panel, u8("S-Type: вузька вагонка"));
    s.setText(DoorSlot::PanelStructure, u8("вудгрейн"));
    s.setText(DoorSlot::PanelColor, u8("білий"));
    const std::vector<int> panels = {500, 500, 500, 500};
    catalogue.panelWeights.insert(u8("PNL SWG 500|білий"), 13); // 3028 x 4 x 13 / 1000 = 157.456 kg

    // FFNL10 stands last in the offered list, so getting it back shows that the slot's drum wins
    // over the first entry.
    s.setText(DoorSlot::Drum, u8("FFNL10"));
    std::optional<DrumChoice> choice = fillDrums(catalogue, s, panels, 0);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->drums, u8s({"FF05NL8", "FF05NL12", "FFNL10"}));
    EXPECT_EQ(choice->selected, u8("FFNL10"));

    // The same key takes a new weight, which lifts the leaf just over the 163 kg where FF05NL8
    // drops out.
    catalogue.panelWeights.insert(u8("PNL SWG 500|білий"), 13.5); // 163.512 kg
    // The slot must name the drum that has just dropped out; with FFNL10 still in it, that drum
    // would be kept and the fallback would go untested.
    s.setText(DoorSlot::Drum, u8("FF05NL8"));
    choice = fillDrums(catalogue, s, panels, 0);
    EXPECT_EQ(choice->drums, u8s({"FF05NL12", "FFNL10"}));
    EXPECT_EQ(choice->selected, u8("FF05NL12")) << "a drum no longer offered gives way to the first";

    // Panels of 163.512 kg would still leave two drums, so the empty offer can only come from the
    // 350 kg passed in. The result is present but has nothing selected, although the slot still
    // names a drum.
    choice = fillDrums(catalogue, s, panels, 350);
    EXPECT_FALSE(choice->offered()) << "a given weight counts even when the panels weigh less";
    EXPECT_TRUE(choice->selected.isEmpty());

    // Here the optional itself is empty, unlike the overweight door above, which gets a choice
    // without drums. Callers have to tell the two apart.
    s.setText(DoorSlot::Width, u8("50"));
    EXPECT_FALSE(fillDrums(catalogue, s, panels, 0)) << "a width of two characters leaves the list";
}

TEST(GdDrumsTest, ShowsTheAdmissibleHighLiftRange) {
    struct Case {
        const char* name;
        GdFormState s;
        int minimum, maximum;
        bool red;
    };
    // The minimum depends on HL itself: with 3500 of headroom, HL 2000 lies 1500 below it and the
    // minimum is 300, while HL 1500 lies 2000 below and the minimum rises to 3500 - 1800 = 1700.
    // The maximum is the headroom less the shaft's room, 3000 - 230 = 2770 for the bottom shaft,
    // and stops at 4100. The top shaft's room is not one constant: 3500 - 3142 is 358, but 3000 -
    // 2692 is 308.
    const Case cases[] = {
        {"top shaft", door("Brevask", "промислові", Top, 3000, 3000, 3500, 2000, 0), 300, 3142, false},
        {"more than 1800 below the headroom", door("Brevask", "промислові", Top, 3000, 3000, 3500, 1500, 0),
         1700, 3142, true},
        {"capped at 4100", door("Brevask", "промислові", Top, 3000, 3000, 5000, 3500, 0), 300, 4100, false},
        {"above 6000 of headroom", door("Quelmo", "промислові", Top, 3000, 3000, 7000, 5500, 0), 300, 4100,
         true},
        {"bottom shaft", door("Quelmo", "промислові", Bottom, 3000, 3000, 3000, 2000, 0), 1500, 2770, false},
        {"inclined top shaft under 40 degrees",
         door("Brevask", "промислові", "похилий високий з верхнім розміщенням валу", 3000, 3000, 3000, 1000,
              30),
         1200, 2692, true},
    };
    for (const Case& c : cases) {
        const std::optional<HlRange> range = hlRange(c.s);
        // The assertion ends the test before the empty optional could be dereferenced below.
        ASSERT_TRUE(range) << c.name;
        EXPECT_EQ(range->minimum, c.minimum) << c.name;
        EXPECT_EQ(range->maximum, c.maximum) << c.name;
        EXPECT_EQ(range->outOfRange, c.red) << c.name;
        // GdDemoSweepTest matches this same wording among the refusal reasons, so a change to the
        // text has to be made there too.
        EXPECT_EQ(range->comment, u8("Допустимі розміри HL: ") + QString::number(c.minimum) + u8("-") +
                                      QString::number(c.maximum) + u8(" мм"))
            << c.name;
    }
    // HL 0 lies 2000 below the headroom, yet 2000 - 1800 = 200 does not become the minimum: it
    // stays at 300. The maximum is 2000 - 308 = 1692.
    GdFormState empty = door("Brevask", "промислові", Top, 3000, 3000, 2000, 0, 0);
    empty.setText(DoorSlot::LintelToTrack, QString());
    const std::optional<HlRange> range = hlRange(empty);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->comment, u8("Допустимі розміри HL: 300-1692 мм")) << "an empty HL counts as 0";
    EXPECT_TRUE(range->outOfRange);

    // The same lift has a range at 30 degrees in the table above, but none at 40.
    EXPECT_FALSE(hlRange(door("Brevask", "промислові", "похилий високий з верхнім розміщенням валу", 3000,
                              3000, 3000, 1000, 40)));
    // A standard lift has no range even with an HL typed in, so the result is empty rather than a
    // range marked red.
    EXPECT_FALSE(hlRange(door("Brevask", "промислові", "стандартний", 3000, 3000, 3000, 1000, 0)));
}

} // namespace
