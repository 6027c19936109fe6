// The blinds tables read from the database: the cascading lists and the price rows on a small
// catalogue of the tests' own (active rows only, a missing price read as no number), and the demo
// catalogue, on which every kind, subtype, colour and code the window offers can be priced.
#include "blinds/BlindsCatalogueDb.h"
#include "calculators/KitLines.h"
#include "shell/helpers.h"
#include "tests/blinds/BlindsFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

using namespace blinds;

namespace {

class BlindsCatalogueDbTest : public DataModuleTest {
protected:
    // Made before a test swaps the rows, so the tests also rely on the lists being read at the
    // call and not when the catalogue is built.
    BlindsCatalogueDb catalogue{dm->q1};
};

TEST_F(BlindsCatalogueDbTest, ListsOfferActiveRowsOfTheChosenKindSubtypeAndColour) {
    useBlindsFixtureRows(data.database());
    // The fifth kind of the fixture, inactive, must be missing here, as must the inactive subtype,
    // colour and code in the checks below.
    EXPECT_EQ(catalogue.types(), u8s({"жалюзі горизонтальні", "жалюзі вертикальні", "тканинні ролети",
                                      "тканинні ролети день-ніч"}));
    EXPECT_EQ(catalogue.subtypes(u8("жалюзі горизонтальні")), u8s({"Venus", "металеві"}));
    EXPECT_EQ(catalogue.subtypes(u8("тканинні ролети")), u8s({"стандарт/міні", "касетні з плоскими напр."}));
    EXPECT_EQ(catalogue.colors(u8("жалюзі горизонтальні"), u8("Venus")), u8s({"білий"}));
    EXPECT_EQ(catalogue.colors(u8("тканинні ролети день-ніч"), u8("стандарт/міні")), u8s({"Зебра"}))
        << "a subtype name shared by two kinds";
    EXPECT_EQ(catalogue.colorCodes(u8("жалюзі горизонтальні"), u8("Venus"), u8("білий")), u8s({"900"}));
    EXPECT_TRUE(catalogue.colorCodes(u8("жалюзі горизонтальні"), u8("Venus"), u8("сірий")).isEmpty());
    // Spliced into the statement, this text would close the quote and make the condition true for
    // every row; bound as a value it matches no kind, so the list is empty.
    EXPECT_TRUE(catalogue.subtypes(u8("жалюзі' or ''='")).isEmpty()) << "a text is a value, not SQL";
}

TEST_F(BlindsCatalogueDbTest, PriceRowsOfTheColourWithTheirOptions) {
    useBlindsFixtureRows(data.database());
    // Each row becomes one text, option|option2|price, which makes a missing price visible as
    // "none"; sorting them keeps the check independent of the order in which the database returns
    // the rows.
    QStringList rows;
    for (const PriceRow& row : catalogue.priceRows(u8("жалюзі горизонтальні"), u8("Venus"), u8("білий")))
        rows << row.option + u8("|") + row.option2 + u8("|") +
                    (row.price ? QString::number(*row.price) : u8("none"));
    rows.sort();
    // The inactive row is left out; a missing price is no number.
    EXPECT_EQ(rows, u8s({"білий|0|40", "білий|0|44", "кольорові|0|none"}));

    // The width of 1200 mm is 120 cm, and the fixture has the classes 150, 60, 100 and 120 at 60,
    // 30, 40 and 50. The classes are stored as texts, where "60" sorts after "150", so a
    // comparison as text would find another class than one as numbers.
    BlindsInputs in;
    in.type = u8("тканинні ролети");
    in.subtype = u8("стандарт/міні");
    in.color = u8("Льон");
    in.colorCode = u8("1000");
    in.width = u8("1200");
    in.height = u8("1500");
    in.quantity = u8("1");
    const BlindsBuild build = buildBillOfMaterials(in, catalogue);
    ASSERT_FALSE(build.failed);
    EXPECT_DOUBLE_EQ(build.lines.at(0).price, 50) << "the 120 cm class, not the cheaper 60 cm one";
}

// Does not load the fixture rows, so the lists come from the demo catalogue.
TEST_F(BlindsCatalogueDbTest, DemoCatalogueCanPriceEveryChoiceTheWindowOffers) {
    int priced = 0;
    for (const QString& type : catalogue.types()) {
        // Every kind offered needs a rate above 0 on this date, since an item's price is converted
        // with its product's rate.
        EXPECT_GT(calculators::readProductTerms(kindText(kindOf(type)), QString(), QDate(2025, 6, 1)).rate, 0)
            << type.toStdString();
        for (const QString& subtype : catalogue.subtypes(type)) {
            for (const QString& color : catalogue.colors(type, subtype)) {
                for (const QString& code : catalogue.colorCodes(type, subtype, color)) {
                    // One size serves all the choices: 1000 x 1500 mm keeps fabric rollers below
                    // the height of 2500 mm, above which the build reports a fault instead of a
                    // price.
                    BlindsInputs in;
                    in.type = type;
                    in.subtype = subtype;
                    in.color = color;
                    in.colorCode = code;
                    in.width = u8("1000");
                    in.height = u8("1500");
                    in.quantity = u8("1");
                    // The window's first entries, as a new item gets them.
                    in.headrailColor = headrailColors(type, subtype, true).value(0);
                    // value(0) gives an empty text for an empty list, where at(0) would be out of
                    // range; a fabric roller, for one, has no control type to choose.
                    in.controlType = controlTypes(type, subtype).value(0);
                    // Checked before the build, so that an input left empty by this test is not
                    // taken for a gap in the price rows.
                    ASSERT_TRUE(requiredFilled(in)) << type.toStdString() << " " << subtype.toStdString();
                    const BlindsBuild build = buildBillOfMaterials(in, catalogue);
                    EXPECT_FALSE(build.failed) << type.toStdString() << " / " << subtype.toStdString()
                                               << " / " << color.toStdString() << " / " << code.toStdString();
                    EXPECT_GT(build.itemCost, 0) << code.toStdString();
                    ++priced;
                }
            }
        }
    }
    // Without a lower bound the loops would pass on an empty catalogue, having checked nothing.
    EXPECT_GE(priced, 20);
}

} // namespace
