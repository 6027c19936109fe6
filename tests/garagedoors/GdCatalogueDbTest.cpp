// The door catalogue read from the database, on the demo catalogue with a few rows of the test's own.
#include "garagedoors/GdCatalogueDb.h"
#include "platform/db/IBDatabase.h"
#include "shell/dmProg.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace gd;

namespace {

// Statements of the test run on q2 while the catalogue reads through q1, so neither disturbs the
// other's query.
class GdCatalogueDbTest : public DataModuleTest {
protected:
    // Built together with the fixture object, before SetUp runs, so the base class must have dm
    // ready by the end of its constructor.
    GdCatalogueDb catalogue{dm->q1};

    void exec(const char* sql) {
        // The statement text accumulates line by line, so the previous one has to be cleared
        // first.
        dm->q2.SQL.Clear();
        dm->q2.SQL.Add(u8(sql));
        dm->q2.ExecSQL();
    }
};

TEST_F(GdCatalogueDbTest, FindsAKitByCodeAndColourWithItsUnitPriceWasteAndMargin) {
    // An empty colour name asks for the kit without a colour, which is id 0.
    const std::optional<PricedKit> lock = catalogue.pricedKit(u8("BVK ZR5"), QString());
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->code, u8("BVK ZR5"));
    EXPECT_EQ(lock->name, u8("Замок ригельний"));
    EXPECT_EQ(lock->unitName, u8("шт"));
    EXPECT_EQ(lock->colorId, 0);
    EXPECT_GT(lock->price, 0);
    EXPECT_DOUBLE_EQ(catalogue.margin(lock->kitId), 15);

    const std::optional<PricedKit> panel = catalogue.pricedKit(u8("PNL SWG 500"), u8("коричневий"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->colorId, 2);
    EXPECT_EQ(panel->unitName, u8("м"));
    EXPECT_GT(panel->weightKg, 0);
    // A waste row holds up to and including its length: 3000 still gets 2, and 3001 moves on to
    // the next row with 3. Beyond the longest row, and for kit id 0, the answer is 0 and not an
    // error.
    EXPECT_DOUBLE_EQ(catalogue.waste(panel->kitId, 3000), 2) << "a row at the length counts";
    EXPECT_DOUBLE_EQ(catalogue.waste(panel->kitId, 3001), 3);
    EXPECT_DOUBLE_EQ(catalogue.waste(panel->kitId, 9001), 0);
    EXPECT_DOUBLE_EQ(catalogue.waste(0, 3000), 0);
    EXPECT_DOUBLE_EQ(catalogue.margin(0), 0);
}

TEST_F(GdCatalogueDbTest, AKitWithoutAPriceInItsColourIsNotFound) {
    // The kit is entered with colour 0 and its only price with colour 1. A lookup that ignored the
    // colour of the price would wrongly find it.
    exec("INSERT INTO kits (kId, kName, kCode, kCodeAl, kUnit, kColor, kWeight, kActive)"
         " VALUES (9001, 'Тест', 'GD TEST', 'AL-1', 1, 0, 2.5, 1)");
    exec("INSERT INTO prices (prCode, prKitId, prKitCode, prColor, prPrice) VALUES (9001, 9001, 'GD TEST', "
         "1, 5)");
    EXPECT_FALSE(catalogue.pricedKit(u8("GD TEST"), QString())) << "its only price is for another colour";
    const std::optional<KitRow> row = catalogue.kit(u8("GD TEST"), QString());
    ASSERT_TRUE(row) << "the kits row alone is there";
    EXPECT_EQ(row->codeAl, u8("AL-1"));
    EXPECT_DOUBLE_EQ(row->weightKg, 2.5);
    // Asked directly, the price is empty for colour 0 and 5 for colour 1, so a missing price is
    // told apart from a price of zero.
    EXPECT_FALSE(catalogue.price(u8("GD TEST"), 0));
    EXPECT_EQ(catalogue.price(u8("GD TEST"), 1), 5.0);

    // An unknown colour name must give nothing and not fall back to the kit without a colour.
    EXPECT_FALSE(catalogue.pricedKit(u8("PNL SWG 500"), u8("бузковий"))) << "a colour colors does not hold";
    EXPECT_FALSE(catalogue.kit(u8("PNL SWG 500"), QString())) << "panels exist in colours only";

    // Doors already stored may name a kit that has since been withdrawn, and they still have to be
    // priced when reopened.
    exec("UPDATE kits SET kActive = 0 WHERE kCode = 'BVK ZR5'");
    EXPECT_TRUE(catalogue.pricedKit(u8("BVK ZR5"), QString())) << "an inactive kit still prices a door";
}

TEST_F(GdCatalogueDbTest, ThePriceListTakesTheFirstSizeClassThatHoldsTheDoor) {
    const QString brand = u8("Brevask"), type = u8("гаражні"), wave = u8("V-Type: мікрохвиля");
    // Class limits are inclusive: 2500 stays in the first class, 2501 moves to the next, and 6001
    // is wider than every class. Prices are compared only with each other, so new amounts in the
    // demo list do not break the test as long as larger classes cost more.
    const std::optional<double> small = catalogue.doorListCost(brand, type, wave, QString(), 2500, 2250);
    const std::optional<double> wider = catalogue.doorListCost(brand, type, wave, QString(), 2501, 2250);
    const std::optional<double> largest = catalogue.doorListCost(brand, type, wave, QString(), 6000, 3500);
    ASSERT_TRUE(small && wider && largest);
    EXPECT_LT(*small, *wider);
    EXPECT_LT(*wider, *largest);
    EXPECT_FALSE(catalogue.doorListCost(brand, type, wave, QString(), 6001, 2250));

    const QString cassette = u8("Q-Type: касета (фільонка)");
    // Cassette panels are priced by colour, so the same size gives two prices, and a colour
    // without a row gives none.
    const std::optional<double> white =
        catalogue.doorListCost(brand, type, cassette, u8("білий"), 3000, 2500);
    const std::optional<double> oak =
        catalogue.doorListCost(brand, type, cassette, u8("золотий дуб"), 3000, 2500);
    ASSERT_TRUE(white && oak);
    EXPECT_LT(*white, *oak);
    EXPECT_FALSE(catalogue.doorListCost(brand, type, cassette, u8("антрацит"), 3000, 2500));
}

} // namespace
