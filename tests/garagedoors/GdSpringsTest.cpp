// The leaf weight, the torsion-spring search and the readers of a spring entry, over a hand-built
// catalogue. The expected figures are worked out from the door's balance formulas.
#include "garagedoors/GdSprings.h"
#include "tests/garagedoors/FakeGdCatalogue.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// The values fill SpringRow by position, and several neighbours are doubles, so two swapped
// arguments would compile without a word. The rows below keep the full length 110 above the
// length, which makes the codes easy to check: 800 gives 910.
gd::SpringRow spring(int id, double wire, int inner, double stress, double length, double fullLength,
                     std::array<double, 6> cycles) {
    return {id, wire, inner, stress, length, fullLength, cycles};
}

// The framework builds a new fixture for each test, so changes to the door, the load or the
// catalogue end with the test. Within one test the cases share them, and a loop has to set every
// slot in which its rows differ.
class GdSpringsTest : public ::testing::Test {
protected:
    GdSpringsTest() {
        catalogue.panelWeights.insert(u8("PNL SWG 500|білий"), 5.2);
        catalogue.panelWeights.insert(u8("PNL SWG 610|білий"), 6.3);
        catalogue.drums.insert(u8("D100"), {50, 0, 0});
        // FFNL10 has the same dimensions as D100 on purpose: any difference between their results
        // can only come from the drum's code.
        catalogue.drums.insert(u8("FFNL10"), {50, 0, 0});
        catalogue.drums.insert(u8("HL"), {60, 4.5, 7});
        // The zero drum is there for the error test, where its missing diameter must stop the
        // search.
        catalogue.drums.insert(u8("FLAT0"), {0, 0, 0});
        // By id; rows 10 and 11 follow each other with the same diameters, 14 repeats them later.
        catalogue.springs = {
            spring(10, 6.0, 67, 5000, 800, 910, {30, 27, 24, 22, 16, 8.5}),
            spring(11, 6.0, 67, 5000, 1000, 1110, {30, 27, 24, 22, 16, 8.5}),
            spring(12, 5.5, 51, 5000, 700, 810, {40, 36, 32, 30, 22, 12}),
            spring(13, 7.0, 95, 9000, 1200, 1310, {25, 22, 20, 18, 14, 10}),
            spring(14, 6.0, 67, 5000, 1200, 1310, {30, 27, 24, 22, 16, 8.5}),
            spring(15, 6.5, 67, 2000, 600, 710, {20, 18, 15, 10, 8, 7}),
            spring(16, 6.5, 67, 5000, 1200, 1310, {20, 18, 15, 10, 8, 7}),
        };
        // A 3000 x 2500 garage door, standard lift, two springs, 15 thousand cycles.
        s.setText(DoorSlot::Manufacturer, Brevask);
        s.setText(DoorSlot::DoorType, GarageDoor);
        s.setText(DoorSlot::HeadroomType, u8("стандартний"));
        s.setText(DoorSlot::Width, u8("3000"));
        s.setText(DoorSlot::Height, u8("2500"));
        s.setText(DoorSlot::LintelToTrack, u8("0"));
        s.setText(DoorSlot::Pitch, u8("0"));
        s.setText(DoorSlot::Drum, u8("D100"));
        s.setText(DoorSlot::SpringsQuantity, u8("2"));
        s.setText(DoorSlot::TorsionSpringType, u8("15 тис. циклів"));
        s.setText(DoorSlot::Panel, u8("S-Type: вузька вагонка"));
        s.setText(DoorSlot::PanelStructure, u8("вудгрейн"));
        s.setText(DoorSlot::PanelColor, u8("білий"));
        // Half the cable, 2, is added to the drum's 50, which gives the arm of 52 used in the
        // expected moments.
        load.cableDiameter = 4;
        load.leafWeight = 100;
        load.bottomPanelWeight = 20;
        load.bottomPanelHeight = 500;
    }

    FakeGdCatalogue catalogue;
    GdFormState s;
    SpringLoad load;
    orders::ItemDraft item;
};

TEST_F(GdSpringsTest, LeafWeightCountsThePanelKitsOverTheEffectiveWidth) {
    struct Case {
        const char* name;
        std::vector<int> panelSet;
        const char* lift;
        const char* structure;
        double kg;
    };
    // The effective width is the door width plus 28 for the standard lift and plus 20 for the low
    // one. It is multiplied by the kilograms per metre of each panel kit and divided by 1000,
    // because the width is in millimetres. A panel without a kit or weight adds 0 and does not
    // stop the sum.
    const Case cases[] = {
        {"four 500 panels: (3000 + 28) x 4 x 5.2 / 1000",
         {500, 500, 500, 500},
         "стандартний",
         "вудгрейн",
         62.9824},
        {"low lift widens by 20: 3020 x (2 x 6.3 + 2 x 5.2) / 1000",
         {610, 610, 500, 500},
         "низький",
         "вудгрейн",
         69.46},
        {"a surface without kits weighs nothing", {610}, "стандартний", "сендгрейн", 0},
        {"an unknown surface gives no kit", {500}, "стандартний", "інша", 0},
        {"heights other than 500 and 610 do not count",
         {400, 500},
         "стандартний",
         "вудгрейн",
         3028 * 5.2 / 1000},
        {"no panels", {}, "стандартний", "вудгрейн", 0},
    };
    for (const Case& c : cases) {
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::PanelStructure, u8(c.structure));
        EXPECT_NEAR(leafWeight(catalogue, s, c.panelSet), c.kg, 1e-9) << c.name;
    }
}

TEST_F(GdSpringsTest, TurnsAndTorquePerTurnFollowTheLiftFamily) {
    // The expected turns are cut, not rounded, to one decimal: 9.0995 becomes 9.0. The reduction
    // row also fixes an order of steps. One percent less torque in the turns formula would give
    // about 9.11 and so 9.1, but 9.0 is expected, so the turns must be found before the torque is
    // reduced.
    struct Case {
        const char* name;
        const char* doorType;
        const char* lift;
        const char* drum;
        const char* width;
        const char* height;
        const char* hl;
        const char* pitch;
        // The builder's diameter is used when the catalogue does not know the drum, so the row
        // with 100 must reach the same figures as D100. The other rows leave it at 0.
        double drumDiameter, leaf, bottom, reduction;
        double turns, torque;
    };
    // Cylinder D100, cable 4: R = 52, T0 = 2500 / 314; Mc = 1.06 x 9.81 x 100 x 52 / 2,
    // Mo = 9.81 x 13.6 x 52 / 2; q = (Mc - Mo) x 1.03 / T0, T = T0 + Mo / q = 9.0995.
    const Case cases[] = {
        {"cylinder drum", "гаражні", "стандартний", "D100", "3000", "2500", "0", "0", 0, 100, 20, 0, 9.0,
         3048.886032192},
        {"a drum outside the catalogue takes the builder's diameter", "гаражні", "стандартний", "NONE",
         "3000", "2500", "0", "0", 100, 100, 20, 0, 9.0, 3048.886032192},
        {"FFNL10 adds no 3 % on the torque per turn", "гаражні", "стандартний", "FFNL10", "3000", "2500", "0",
         "0", 0, 100, 20, 0, 9.1, 2960.0835264},
        {"the reduction lowers the torque per turn only", "гаражні", "стандартний", "D100", "3000", "2500",
         "0", "0", 0, 100, 20, 1, 9.0, 3048.886032192 * 0.99},
        {"a spiral drum shortens the cylinder by 2 x 3.14 x 7 x 7 x 4.5", "гаражні", "стандартний", "HL",
         "3000", "2500", "0", "0", 0, 100, 20, 0, 3.3, 9778.55460381974},
        // Wv = 125 x 500 / 2500 = 25, Wo = 50 + sin 10° x 100; spiral over HL 1000: w = 2.35014.
        {"high lift", "гаражні", "високий з верхнім розміщенням валу", "HL", "3000", "3000", "1000", "10", 0,
         150, 25, 0, 12.4, 4324.090038697607},
        // Spiral over H 3000: w = 6.80135; q = 981 x 3w / w = 2943.
        {"vertical lift", "промислові", "вертикальний з верхнім розміщенням валу", "HL2", "3000", "3000", "0",
         "0", 0, 200, 30, 0, 27.6, 2943},
        // Wo = 30 x 1.0 (width 5000) + sin 30° x 150 = 105.
        {"inclined industrial door", "промислові", "похилий", "D100", "5000", "2500", "0", "30", 0, 180, 30,
         0, 17.4, 2831.108458464},
    };
    // This drum has no spiral wraps and serves the vertical lift row. There the number of wraps
    // cancels out, and the torque per turn is 9.81 x 200 / 2 springs x 3 = 2943.
    catalogue.drums.insert(u8("HL2"), {60, 3, 0});
    load.cableDiameter = 4;
    for (const Case& c : cases) {
        s.setText(DoorSlot::DoorType, u8(c.doorType));
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::Drum, u8(c.drum));
        s.setText(DoorSlot::Width, u8(c.width));
        s.setText(DoorSlot::Height, u8(c.height));
        s.setText(DoorSlot::LintelToTrack, u8(c.hl));
        s.setText(DoorSlot::Pitch, u8(c.pitch));
        load.drumDiameter = c.drumDiameter;
        load.leafWeight = c.leaf;
        load.bottomPanelWeight = c.bottom;
        load.reductionPercent = c.reduction;
        // The first word of the row's name selects the cable: the high and vertical lift figures
        // are worked out with 5, the others with 4. Renaming such a row changes its input and
        // makes its expected numbers wrong.
        load.cableDiameter =
            QByteArray(c.name).startsWith("high") || QByteArray(c.name).startsWith("vertical") ? 5 : 4;
        // For the spiral drum with standard lift, 2 x 3.14 x 7 x 7 x 4.5 = 1384.74 comes off the
        // 2500 of height. The remaining 1115.26 over a circumference of 376.8 is 2.96 turns, and
        // the starting moment adds 0.42, so 3.38 is cut to 3.3.
        const TorsionSprings found = searchTorsionSprings(catalogue, s, load, item);
        EXPECT_DOUBLE_EQ(found.turns, c.turns) << c.name;
        EXPECT_NEAR(found.torquePerTurn, c.torque, 1e-6) << c.name;
    }
}

TEST_F(GdSpringsTest, OffersEverySpringThatLastsAndFitsTheShaft) {
    // q = 3048.886 and T = 9.0: lengths 750 (6.0 x 67), 640 (5.5 x 51), 1140 (7.0 x 95), 1100 (6.5 x 67);
    // shaft space 2 x (L + plug + 9 x wire) + end: 2018, 1765, 3027, 2727.
    const QString first = u8("6,0 x 67 x 800  ( 96,6K )"); // 50000 + 7 x 50000 / 7.5, cut
    // The plus sign means that the figure of the 100 class, 12 for this spring, is still not below
    // the 9.0 turns, so no estimate between two classes is made.
    const QString full = u8("5,5 x 51 x 700  ( 100K+ )");
    const QString wide = u8("7,0 x 95 x 1200  ( 100K+ )");
    // The 9.0 turns lie between 10 for the 25 class and 8 for the 50 class, halfway, hence 37.5
    // thousand.
    const QString middle = u8("6,5 x 67 x 1200  ( 37,5K )"); // 25000 + 1 x 25000 / 2
    struct Case {
        const char* name;
        const char* doorType;
        const char* width;
        const char* cycles;
        QStringList entries;
        const char* firstCode;
        int firstLength;
        const char* firstCycles;
    };
    // Each needed length is raised to the next one in the catalogue, 750 to 800 and 1140 to 1200,
    // but the shaft space is reckoned from the needed length. So the wide spring with 3027 fits a
    // door of 3100 and not one of 3000. For 35 thousand cycles the 50 class decides: the 6.5 x 67
    // spring has 8 there, less than 9.0 turns, and drops out despite its estimate of 37.5. The
    // code is made of wire, diameter code and full length: 60, 2 and 910.
    const Case cases[] = {
        {"garage door: inner diameters up to 67; a repeat after another row is offered again",
         "гаражні",
         "3000",
         "15 тис. циклів",
         {first, full, first, middle},
         "60-2-910PS",
         800,
         "96,6K"},
        {"35 thousand cycles: only the 50 and 100 classes",
         "гаражні",
         "3000",
         "35 тис. циклів",
         {first, full, first},
         "60-2-910PS",
         800,
         "96,6K"},
        {"industrial door takes the wide springs when they fit",
         "промислові",
         "3100",
         "15 тис. циклів",
         {first, full, wide, first, middle},
         "60-2-910PS",
         800,
         "96,6K"},
        {"a set wider than the door is refused",
         "промислові",
         "3000",
         "15 тис. циклів",
         {first, full, first, middle},
         "60-2-910PS",
         800,
         "96,6K"},
        {"only the short spring fits",
         "гаражні",
         "2000",
         "100 тис. циклів",
         {full},
         "55-1-810PS",
         700,
         "100K"},
        {"nothing fits: one empty entry", "гаражні", "1700", "15 тис. циклів", {QString()}, "", 0, ""},
    };
    for (const Case& c : cases) {
        s.setText(DoorSlot::DoorType, u8(c.doorType));
        s.setText(DoorSlot::Width, u8(c.width));
        s.setText(DoorSlot::TorsionSpringType, u8(c.cycles));
        const TorsionSprings found = searchTorsionSprings(catalogue, s, load, item);
        // The whole list is compared, so order and repeats count, and entries left over from the
        // case before would fail here.
        EXPECT_EQ(item.springChoices, c.entries) << c.name;
        EXPECT_EQ(found.firstCode, u8(c.firstCode)) << c.name;
        EXPECT_EQ(found.firstLength, c.firstLength) << c.name;
        EXPECT_EQ(found.firstCycles, u8(c.firstCycles)) << c.name;
        // The Spring slot is empty in this test, so the first entry offered becomes the selected
        // one.
        EXPECT_EQ(found.selected, c.entries.first()) << c.name;
        EXPECT_EQ(found.turnsText, u8("9,0")) << c.name;
        EXPECT_EQ(found.panelsWeightText, u8("100,0")) << c.name;
    }
}

TEST_F(GdSpringsTest, EachSearchStartsAfreshAndKeepsTheChosenEntry) {
    // A second item shows that the choices belong to the item handed to the search: its list must
    // still be the same afterwards.
    orders::ItemDraft other;
    other.springChoices = {u8("інший виріб")};
    s.setText(DoorSlot::Spring, u8("5,5 x 51 x 700  ( 100K+ )"));
    TorsionSprings found = searchTorsionSprings(catalogue, s, load, item);
    EXPECT_EQ(found.selected, u8("5,5 x 51 x 700  ( 100K+ )")) << "the remembered entry is still offered";
    EXPECT_EQ(other.springChoices, QStringList{u8("інший виріб")});

    // Both the remembered entry and the width now rule out a result, since the narrowest set needs
    // 1765. The list is then replaced by one empty entry, and the first spring is reset instead of
    // carrying over from the search above.
    s.setText(DoorSlot::Spring, u8("7,0 x 95 x 1200  ( 100K+ )"));
    s.setText(DoorSlot::Width, u8("1700"));
    found = searchTorsionSprings(catalogue, s, load, item);
    EXPECT_EQ(item.springChoices, QStringList{QString()});
    EXPECT_TRUE(found.firstCode.isEmpty());
    EXPECT_EQ(found.firstLength, 0) << "the previous door's length is not kept";
    EXPECT_EQ(found.selected, QString());
    // An empty entry falls back on the code of the first spring. That is empty here as well, so
    // the prefix stands alone.
    EXPECT_EQ(springCode(catalogue, found.selected, u8("VL"), found), u8("VL"))
        << "the fallback of an empty entry";
}

TEST_F(GdSpringsTest, AZeroDivisorOrALiftTypeWithoutSpringsStopsWithAMessage) {
    struct Case {
        const char* name;
        const char* lift;
        const char* drum;
        const char* springs;
        double leaf, bottom;
        const char* message;
    };
    // Each row makes one divisor zero or leaves the lift families. The cylinder's turns divide by
    // the drum diameter, the moments by the number of springs, and the starting moment by the
    // torque per turn, which is 0 when leaf and bottom panel weigh nothing. The fragments identify
    // which check spoke without fixing the whole message.
    const Case cases[] = {
        {"a drum without a diameter", "стандартний", "FLAT0", "2", 100, 20, "не має діаметра"},
        {"no drum and no builder's diameter", "стандартний", "NONE", "2", 100, 20, "не має діаметра"},
        {"a lift type outside the spring families", "похилий низький", "D100", "2", 100, 20,
         "похилий низький"},
        {"no springs", "стандартний", "D100", "0", 100, 20, "кількість пружин"},
        {"a zero moment", "стандартний", "D100", "2", 0, 0, "момент на виток"},
    };
    for (const Case& c : cases) {
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::Drum, u8(c.drum));
        s.setText(DoorSlot::SpringsQuantity, u8(c.springs));
        load.leafWeight = c.leaf;
        load.bottomPanelWeight = c.bottom;
        try {
            searchTorsionSprings(catalogue, s, load, item);
            // A search that returns normally would otherwise let the case pass unnoticed. The
            // failure is recorded without leaving the loop, so the remaining rows still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const SpringError& error) {
            EXPECT_TRUE(error.message().contains(u8(c.message))) << c.name << ": " << error.what();
        }
    }
}

TEST_F(GdSpringsTest, ReadsTheCodeLengthAndDiameterOfAnEntry) {
    // Stands in for the result of an earlier search, from which the readers take what an entry
    // does not supply.
    TorsionSprings first;
    first.firstCode = u8("60-2-910PS");
    first.firstLength = 800;
    struct Case {
        const char* entry;
        const char* code;
        int length;
        const char* diameterCode;
    };
    // The three readers fall back separately. A length of 950 is not in the catalogue, so the code
    // is that of the first spring, yet springLength still returns 950. An inner diameter of 120
    // likewise gives the first code, but its diameter code is empty. Only the empty entry takes
    // all three values from the first spring.
    const Case cases[] = {
        {"6,0 x 67 x 800  ( 96,6K )", "VL60-2-910PS", 800, "2"},
        {"6,0 x 67 x 1200  ( 96,6K )", "VL60-2-1310PS", 1200, "2"}, // the full length of the chosen length
        {"5,5 x 51 x 700  ( 100K+ )", "VL55-1-810PS", 700, "1"},
        {"7,0 x 95 x 1200  ( 100K+ )", "VL70-3-1310PS", 1200, "3"},
        {"6,0 x 67 x 950  ( 96,6K )", "VL60-2-910PS", 950, "2"}, // no such length: the first spring
        {"7,0 x 120 x 900  ( 50K )", "VL60-2-910PS", 900, ""},   // a diameter outside the table
        {"", "VL60-2-910PS", 800, "2"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(springCode(catalogue, u8(c.entry), u8("VL"), first), u8(c.code)) << c.entry;
        EXPECT_EQ(springLength(u8(c.entry), first), c.length) << c.entry;
        EXPECT_EQ(springDiameterCode(u8(c.entry), first), u8(c.diameterCode)) << c.entry;
    }
}

TEST_F(GdSpringsTest, RestoresTheChosenEntryAmongTheItemsChoices) {
    const QStringList choices = {u8("a"), u8("b")};
    // The second argument is the stored text and the third the entry the combo shows. The stored
    // text wins when it is among the choices, and the combo's entry is used when that text is
    // empty.
    EXPECT_EQ(restoredSpring(choices, u8("b"), u8("a")), u8("b"));
    EXPECT_EQ(restoredSpring(choices, QString(), u8("b")), u8("b")) << "empty text: the combo's own";
    // A stored text that is not offered leads to the first choice and not to the combo's entry,
    // although "b" would be in the list.
    EXPECT_EQ(restoredSpring(choices, u8("z"), u8("b")), u8("a")) << "no equal entry: the first";
    EXPECT_FALSE(restoredSpring({}, u8("a"), u8("a"))) << "no choices: the combo stays";
}

} // namespace
