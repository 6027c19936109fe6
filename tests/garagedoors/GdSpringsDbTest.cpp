// The spring and drum reads of the door catalogue on the demo database, and the demo doors of every
// lift type finding their drums and springs there.
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdDrums.h"
#include "garagedoors/GdSprings.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Reads go through q1 and the inserts of a test through q2, so preparing rows does not replace the
// statement of the query the catalogue works with.
class GdSpringsDbTest : public DataModuleTest {
protected:
    // This initializer runs while the fixture is being constructed, before SetUp, so the base
    // class must have dm ready by the end of its own constructor.
    GdCatalogueDb catalogue{dm->q1};

    // Clearing comes first because Add appends: without it the second insert of a test would be
    // joined to the text of the first.
    void exec(const char* sql) {
        dm->q2.SQL.Clear();
        dm->q2.SQL.Add(u8(sql));
        dm->q2.ExecSQL();
    }
};

TEST_F(GdSpringsDbTest, ReadsDrumsPanelWeightsSpringsAndTensionSprings) {
    const std::optional<DrumRow> drum = catalogue.drum(u8("FFHL54"));
    ASSERT_TRUE(drum);
    EXPECT_DOUBLE_EQ(drum->flatMoment, 60);
    EXPECT_DOUBLE_EQ(drum->risePerWrap, 4.5);
    EXPECT_DOUBLE_EQ(drum->spiralWraps, 7);
    EXPECT_FALSE(catalogue.drum(u8("FFXX")));
    EXPECT_DOUBLE_EQ(catalogue.panelWeightPerMetre(u8("PNL SWG 610"), u8("білий")), 6.3);
    // An unknown colour gives a weight of 0 and not an error, unlike an unknown drum, which gives
    // an empty result. Callers that sum weights therefore get nothing for such a panel.
    EXPECT_DOUBLE_EQ(catalogue.panelWeightPerMetre(u8("PNL SWG 610"), u8("бузковий")), 0);

    // The two added springs share wire and inner diameter and differ in length and in the active
    // flag: 901 is active and 1500 long, 900 is inactive and 1800 long. The checks below use that
    // difference to tell which reads skip inactive rows.
    exec("INSERT INTO gdSprings (spr_ID, spr_Wire_Diam, spr_Inner_Diam, spr_Stress, spr_length, "
         "spr_full_length,"
         " spr_Cycles_10, spr_Cycles_15, spr_Cycles_20, spr_Cycles_25, spr_Cycles_50, spr_Cycles_100, "
         "spr_active)"
         " VALUES (901, 9.5, 152, 900000, 1500, 1610, 500, 450, 400, 350, 300, 250, 1)");
    exec("INSERT INTO gdSprings (spr_ID, spr_Wire_Diam, spr_Inner_Diam, spr_Stress, spr_length, "
         "spr_full_length,"
         " spr_Cycles_10, spr_Cycles_15, spr_Cycles_20, spr_Cycles_25, spr_Cycles_50, spr_Cycles_100, "
         "spr_active)"
         " VALUES (900, 9.5, 152, 900000, 1800, 1910, 500, 450, 400, 350, 300, 250, 0)");
    // The thresholds 400 and 800000 are high enough to leave a single row, the added active one,
    // so the check does not depend on how many springs the demo data holds.
    const std::vector<SpringRow> strong = catalogue.springCandidates(400, 800000, false);
    ASSERT_EQ(strong.size(), 1u) << "an inactive spring is no candidate";
    EXPECT_EQ(strong[0].id, 901);
    // Six different figures, in the order of the cycle classes from 10 to 100, so two swapped
    // columns would show up.
    EXPECT_EQ(strong[0].cycles, (std::array<double, 6>{500, 450, 400, 350, 300, 250}));
    EXPECT_TRUE(catalogue.springCandidates(400, 800000, true).empty()) << "152 is above 67";
    // Ascending ids matter because the search offers springs in candidate order and falls back on
    // the first one. At least two rows are required, otherwise the loop would compare nothing.
    const std::vector<SpringRow> all = catalogue.springCandidates(0, 0, false);
    ASSERT_GT(all.size(), 1u);
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(all[i - 1].id, all[i].id) << "candidates come by id";
    // Asking for 1000 finds the shortest active spring that is long enough, the one of 1500. At
    // 1501 nothing is left. springFullLength works differently: it wants the exact length, so 1700
    // finds nothing, and it also reads the inactive row, giving 1910 for 1800.
    const std::optional<SpringRow> shortest = catalogue.springOfLength(9.5, 152, 1000);
    ASSERT_TRUE(shortest);
    EXPECT_EQ(shortest->id, 901);
    EXPECT_FALSE(catalogue.springOfLength(9.5, 152, 1501)) << "the inactive longer one does not count";
    EXPECT_EQ(catalogue.springFullLength(9.5, 152, 1800), 1910.0);
    EXPECT_FALSE(catalogue.springFullLength(9.5, 152, 1700));

    EXPECT_EQ(catalogue.tensionSpring(2000, 70), u8("TS 60"));
    EXPECT_EQ(catalogue.tensionSpring(2300, 80), u8("TS 60")) << "the first by id whose ranges hold both";
    EXPECT_TRUE(catalogue.tensionSpring(2000, 400).isEmpty()) << "no spring carries so heavy a leaf";
    EXPECT_TRUE(catalogue.tensionSpring(2700, 70).isEmpty()) << "none for so high a door";
    // The free function passes height and weight to the catalogue and adds the weight as text,
    // rounded to one decimal with a comma: 79.96 becomes "80,0". At a height of 2400 the choice is
    // TS 80, whereas 2300 with nearly the same weight gave TS 60.
    const TensionSpring tension = tensionSpring(catalogue, 2400, 79.96);
    EXPECT_EQ(tension.code, u8("TS 80"));
    EXPECT_EQ(tension.panelsWeightText, u8("80,0"));
    EXPECT_TRUE(catalogue.pricedKit(tension.code, QString())) << "the tension spring has a kit";
}

TEST_F(GdSpringsDbTest, DemoDoorsOfEveryLiftTypeFindDrumsAndSprings) {
    struct Case {
        const char* brand;
        const char* type;
        const char* lift;
        int height, headroom, hl;
    };
    // Headroom follows the lift type: 150 for low, 200 for lowered, 300 for standard, and more
    // than the door height for high and vertical lifts. HL is set for the high lifts, sloped ones
    // included, and is 0 elsewhere.
    const Case cases[] = {
        {"Brevask", "гаражні", "стандартний", 2500, 300, 0},
        {"Brevask", "гаражні", "стандартний понижений", 2500, 200, 0},
        {"Quelmo", "гаражні", "низький", 2500, 150, 0},
        {"Brevask", "промислові", "стандартний", 2500, 300, 0},
        {"Quelmo", "промислові", "стандартний понижений", 2500, 200, 0},
        {"Brevask", "промислові", "низький", 2500, 150, 0},
        {"Quelmo", "промислові", "похилий", 2500, 300, 0},
        {"Brevask", "промислові", "високий з верхнім розміщенням валу", 3000, 3500, 2000},
        {"Quelmo", "промислові", "високий з нижнім розміщенням валу", 3000, 3500, 2000},
        {"Brevask", "промислові", "похилий високий з верхнім розміщенням валу", 3000, 3500, 2000},
        {"Quelmo", "промислові", "похилий високий з нижнім розміщенням валу", 3000, 3500, 2000},
        {"Brevask", "промислові", "вертикальний з верхнім розміщенням валу", 3000, 3600, 0},
        {"Quelmo", "промислові", "вертикальний з нижнім розміщенням валу", 3000, 3600, 0},
    };
    for (const Case& c : cases) {
        const QString name = u8(c.brand) + u8(" ") + u8(c.type) + u8(" ") + u8(c.lift);
        GdFormState s;
        s.setText(DoorSlot::Manufacturer, u8(c.brand));
        s.setText(DoorSlot::DoorType, u8(c.type));
        s.setText(DoorSlot::HeadroomType, u8(c.lift));
        s.setText(DoorSlot::Width, u8("3000"));
        s.setText(DoorSlot::Height, QString::number(c.height));
        s.setText(DoorSlot::Headroom, QString::number(c.headroom));
        s.setText(DoorSlot::LintelToTrack, QString::number(c.hl));
        s.setText(DoorSlot::Pitch, u8("0"));
        s.setText(DoorSlot::Panel, u8("S-Type: вузька вагонка"));
        s.setText(DoorSlot::PanelStructure, u8("вудгрейн"));
        s.setText(DoorSlot::PanelColor, u8("білий"));
        s.setText(DoorSlot::SpringsQuantity, u8("2"));
        s.setText(DoorSlot::TorsionSpringType, u8("15 тис. циклів"));
        // Round brackets give height / 500 panels of 500 each, five for 2500 and six for 3000;
        // braces would make a list of two numbers. Heights in the table must be multiples of 500,
        // or the panels would not add up to the door.
        const std::vector<int> panels(size_t(c.height / 500), 500);
        const std::optional<DrumChoice> drums = fillDrums(catalogue, s, panels, 0);
        ASSERT_TRUE(drums && drums->offered()) << name.toStdString();
        EXPECT_TRUE(catalogue.pricedKit(drums->selected, QString())) << name.toStdString() << ": drum kit";
        // The chosen drum has to be in the form before the spring search, which reads its
        // dimensions by the code in this slot.
        s.setText(DoorSlot::Drum, drums->selected);

        SpringLoad load;
        load.cableDiameter = 4;
        load.leafWeight = leafWeight(catalogue, s, panels);
        // All panels are equally high, so the bottom one weighs an equal share of the leaf, a
        // fifth of it for a door of 2500.
        load.bottomPanelWeight = load.leafWeight / double(panels.size());
        load.bottomPanelHeight = 500;
        orders::ItemDraft item;
        const TorsionSprings found = searchTorsionSprings(catalogue, s, load, item);
        ASSERT_FALSE(found.firstCode.isEmpty()) << name.toStdString() << ": turns " << found.turns;
        // The left and right codes differ in the prefix alone, and both must have a priced kit.
        // The search result goes in as well, because springCode falls back on its first spring
        // when the entry cannot be read.
        for (const char* prefix : {"VL", "VR"}) {
            const QString code = springCode(catalogue, found.selected, u8(prefix), found);
            EXPECT_TRUE(catalogue.pricedKit(code, QString()))
                << name.toStdString() << ": " << code.toStdString();
        }
    }
}

} // namespace
