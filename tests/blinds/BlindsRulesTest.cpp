// The blinds rules on a price table of the test's own: the billed area and price of each kind and
// subtype, the width classes of fabric rollers, the height limit, the box surcharge, the price
// lookups that fail, the required inputs, the item's row and the option lists and states.
#include "blinds/BlindsRules.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>
#include <map>
#include <tuple>

using namespace blinds;

namespace {

// Price rows by kind, subtype and colour.
class FakeBlindsCatalogue : public BlindsCatalogue {
public:
    using Key = std::tuple<QString, QString, QString>;
    // Rows under one key stay in the order they were added, duplicates included. The map is public
    // so that a test can replace the whole row list of a key, as the long colour and the empty
    // price cases do.
    std::map<Key, std::vector<PriceRow>> prices;
    int priceReads = 0;

    // Appends and never overwrites, so two calls with the same key and options leave two competing
    // rows. An std::nullopt price makes a row that exists but carries no price, which is a
    // different case from having no row.
    void add(const char* type, const char* subtype, const char* color, const char* option,
             const char* option2, std::optional<double> price) {
        prices[Key{u8(type), u8(subtype), u8(color)}].push_back(PriceRow{u8(option), u8(option2), price});
    }
    // The four list queries answer with nothing. Pricing still gives the expected figures below,
    // so its results rest on priceRows alone.
    QStringList types() override { return {}; }
    QStringList subtypes(const QString&) override { return {}; }
    QStringList colors(const QString&, const QString&) override { return {}; }
    QStringList colorCodes(const QString&, const QString&, const QString&) override { return {}; }
    // Matches kind, subtype and colour exactly and leaves the options and width classes
    // unfiltered; choosing among the returned rows is the work of the rules under test.
    std::vector<PriceRow> priceRows(const QString& type, const QString& subtype,
                                    const QString& color) override {
        ++priceReads;
        // find is used rather than operator[], which would insert an empty entry for an unknown
        // key. A missing key gives an empty list, and the build has to turn that into a failure.
        const auto found = prices.find(Key{type, subtype, color});
        return found == prices.end() ? std::vector<PriceRow>{} : found->second;
    }
};

// Prices of the tests' own: per m² for blinds, per piece for fabric rollers.
FakeBlindsCatalogue catalogue() {
    FakeBlindsCatalogue c;
    // This row and the next share their options and differ only in price, so the Venus cases that
    // expect 40 also show that the cheapest matching row wins over 44.
    c.add("жалюзі горизонтальні", "Venus", "білий", "білий", "0", 40);
    c.add("жалюзі горизонтальні", "Venus", "білий", "білий", "0", 44);
    c.add("жалюзі горизонтальні", "Venus", "кольоровий", "кольорові", "0", 46);
    c.add("жалюзі горизонтальні", "металеві", "перламутровий", "перламутрові", "0", 21);
    // The second option is the only difference between this row and the next: "0" goes with a
    // white headrail (20) and "1" with a headrail in the blinds' colour (25).
    c.add("жалюзі горизонтальні", "металеві", "кольоровий", "кольорові", "0", 20);
    c.add("жалюзі горизонтальні", "металеві", "кольоровий", "кольорові", "1", 25);
    // One colour holds rows of two options here. Code 475 must pick the first at 38; taking the
    // minimum without filtering by option would give 30.
    c.add("жалюзі горизонтальні", "Magnus", "перламутровий", "перламутрові", "0", 38);
    c.add("жалюзі горизонтальні", "Magnus", "перламутровий", "кольорові", "0", 30);
    // Wooden rows have no options and the dearer one comes first, so a build that took the first
    // row instead of the cheapest would give 62 and not 55.
    c.add("жалюзі горизонтальні", "дерев’яні", "горіх", "", "", 62);
    c.add("жалюзі горизонтальні", "дерев’яні", "горіх", "", "", 55);
    c.add("жалюзі вертикальні", "тканинні", "Лайн", "", "", 15);
    // Width classes out of their numeric order; compared as texts "60" would be at or above "120".
    const std::pair<const char*, double> classes[] = {{"150", 60}, {"60", 30}, {"100", 40}, {"120", 50}};
    for (const auto& [widthClass, price] : classes)
        c.add("тканинні ролети", "стандарт/міні", "Льон", "", widthClass, price);
    // The single class 200 lies well above the 1200 mm rollers of the tests, which therefore cost
    // 80 before any surcharge for height.
    c.add("тканинні ролети", "касетні з плоскими напр.", "Льон", "", "200", 80);
    c.add("тканинні ролети день-ніч", "стандарт/міні", "Зебра", "", "", 46);
    return c;
}

// Builds the inputs as texts, the way the rules take them. Headrail and quantity have defaults
// because many kinds are priced without a headrail and for one piece; fields not set here keep the
// defaults of BlindsInputs.
BlindsInputs item(const char* type, const char* subtype, const char* color, const char* code,
                  const char* width, const char* height, const char* headrail = "",
                  const char* quantity = "1") {
    BlindsInputs in;
    in.type = u8(type);
    in.subtype = u8(subtype);
    in.color = u8(color);
    in.colorCode = u8(code);
    in.width = u8(width);
    in.height = u8(height);
    in.headrailColor = u8(headrail);
    in.quantity = u8(quantity);
    // Filled for any kind, because requiredFilled turns down blinds without a control type. The
    // required inputs test clears it again where that matters.
    in.controlType = u8("праве управління");
    return in;
}

// Covers one line per item: what is billed, at which price, and what the whole item costs.
TEST(BlindsRulesTest, BilledAreaAndPriceOfEachKindAndSubtype) {
    struct Case {
        const char* name;
        BlindsInputs in;
        const char* code;
        const char* codeAl;
        const char* unit;
        // For kinds sold by area this is the area of one piece after the minimum is applied; for a
        // fabric roller sold per piece it is 1.
        double billed; // qunt of the main line
        double price;
        double itemCost;
    };
    // Venus and Magnus bill at least 0.75 m², metal and wooden at least 0.5 m²: a Venus of
    // 600x1000 has 0.6 m², bills 0.75 and costs 0.75 * 40 = 30. Vertical blinds have a minimum
    // height instead: 2000x1200 is billed as 2.0 * 1.5 = 3.0 m², which at 15 gives 45.
    const Case cases[] = {
        {"Venus 0.6 m² bills 0.75",
         item("жалюзі горизонтальні", "Venus", "білий", "900", "600", "1000", "білий"), "BLH", "BLH", "кв.",
         0.75, 40, 30},
        {"Venus 1.0 m²", item("жалюзі горизонтальні", "Venus", "білий", "900", "1000", "1000", "білий"),
         "BLH", "BLH", "кв.", 1.0, 40, 40},
        {"Venus just at 0.75 m²",
         item("жалюзі горизонтальні", "Venus", "білий", "900", "750", "1000", "білий"), "BLH", "BLH", "кв.",
         0.75, 40, 30},
        {"Venus coloured, white headrail",
         item("жалюзі горизонтальні", "Venus", "кольоровий", "3030", "1000", "1500", "білий"), "BLH", "BLH",
         "кв.", 1.5, 46, 69},
        {"metal 0.42 m² bills 0.5",
         item("жалюзі горизонтальні", "металеві", "перламутровий", "6603", "600", "700",
              "під колір (15 кольорів)"),
         "BLH", "BLH", "кв.", 0.5, 21, 10.5},
        {"metal 0.49984 m², shown as 0,500, still bills 0.5",
         item("жалюзі горизонтальні", "металеві", "перламутровий", "6603", "710", "704",
              "під колір (15 кольорів)"),
         "BLH", "BLH", "кв.", 0.5, 21, 10.5},
        {"metal coloured, headrail in colour",
         item("жалюзі горизонтальні", "металеві", "кольоровий", "1001", "1000", "1000",
              "під колір (15 кольорів)"),
         "BLH", "BLH", "кв.", 1.0, 25, 25},
        {"metal coloured, white headrail",
         item("жалюзі горизонтальні", "металеві", "кольоровий", "1001", "1000", "1000", "білий"), "BLH",
         "BLH", "кв.", 1.0, 20, 20},
        {"Magnus 0.72 m² bills 0.75",
         item("жалюзі горизонтальні", "Magnus", "перламутровий", "475", "800", "900"), "BLH", "BLH", "кв.",
         0.75, 38, 28.5},
        {"wooden 0.49 m² bills 0.5, cheapest row",
         item("жалюзі горизонтальні", "дерев’яні", "горіх", "W12", "700", "700"), "BLH", "BLH", "кв.", 0.5,
         55, 27.5},
        {"vertical below 1500 mm billed 1.5 m high",
         item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1200"), "BLH", "BLV", "кв.", 3.0, 15,
         45},
        {"vertical at 1500 mm", item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1500"), "BLH",
         "BLV", "кв.", 3.0, 15, 45},
        {"vertical above 1500 mm", item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1600"),
         "BLH", "BLV", "кв.", 3.2, 15, 48},
        {"fabric roller per piece", item("тканинні ролети", "стандарт/міні", "Льон", "1000", "1200", "1500"),
         "BLH", "BLR", "шт.", 1.0, 50, 50},
        {"day-night roller",
         item("тканинні ролети день-ніч", "стандарт/міні", "Зебра", "Z01", "1000", "1500"), "BLRDN", "BLRDN",
         "кв.", 1.0, 46, 46},
        {"three pieces", item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1600", "", "3"),
         "BLH", "BLV", "кв.", 3.2, 15, 144},
    };
    for (const Case& c : cases) {
        FakeBlindsCatalogue prices = catalogue();
        const BlindsBuild build = buildBillOfMaterials(c.in, prices);
        // ASSERT and not EXPECT, here and on the line count, because front() on an empty list is
        // undefined behaviour.
        ASSERT_FALSE(build.failed) << c.name;
        EXPECT_TRUE(build.fault.isEmpty()) << c.name;
        ASSERT_EQ(build.lines.size(), 1u) << c.name;
        const orders::TOrderCalcLine& line = build.lines.front();
        EXPECT_EQ(line.number, 1) << c.name;
        // The code alone does not tell the kinds apart: horizontal blinds, vertical blinds and
        // fabric rollers share BLH, and codeAl is what separates them as BLH, BLV and BLR.
        EXPECT_EQ(line.code, u8(c.code)) << c.name;
        EXPECT_EQ(line.codeAl, u8(c.codeAl)) << c.name;
        EXPECT_EQ(line.unitName, u8(c.unit)) << c.name;
        EXPECT_DOUBLE_EQ(line.qunt, c.billed) << c.name;
        // Stays 1 even for the case of three pieces. The number of pieces enters only the item's
        // cost: 3.2 * 15 * 3 = 144.
        EXPECT_EQ(line.quantity, 1) << c.name;
        EXPECT_DOUBLE_EQ(line.price, c.price) << c.name;
        EXPECT_EQ(line.colorId, 0) << c.name;
        // A tolerance is used because products such as 3.2 * 15 * 3 need not be exact in binary
        // floating point.
        EXPECT_NEAR(build.itemCost, c.itemCost, 1e-9) << c.name;
    }
}

TEST(BlindsRulesTest, MainLineNamesTheKindSizeAndColourWithinItsCapacity) {
    FakeBlindsCatalogue prices = catalogue();
    // The height of 1200 is below the billed minimum of 1500 on purpose: the name must show the
    // size as entered, not the size that is billed.
    const BlindsBuild build =
        buildBillOfMaterials(item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1200"), prices);
    ASSERT_EQ(build.lines.size(), 1u);
    EXPECT_EQ(build.lines[0].kitName, u8("Жалюзі вертикальні, 2000x1200, Лайн/0225"));

    // The colour is left empty here and set on the next line, since item takes plain character
    // arrays and the long text is easier to build as a QString.
    BlindsInputs longColour = item("жалюзі вертикальні", "тканинні", "", "0225", "2000", "1200");
    longColour.color = QString(120, QLatin1Char('c'));
    // The lookup goes by the exact colour, so the long colour needs a row of its own; without it
    // the build would fail before there was a name to cut.
    prices.prices[{longColour.type, longColour.subtype, longColour.color}] = {PriceRow{{}, {}, 15.0}};
    // The 120 letters of the colour alone exceed the capacity, so the name must be cut to exactly
    // 100 characters while the item is still priced.
    EXPECT_EQ(buildBillOfMaterials(longColour, prices).lines[0].kitName.size(), 100);
}

TEST(BlindsRulesTest, FabricRollerTakesTheNarrowestWidthClassAtOrAboveItsWidth) {
    // An empty price means that the build must fail. 609 mm counts as 60 cm and still fits class
    // 60 at 30, while 610 mm is 61 cm and moves up to class 100 at 40. 1510 mm is 151 cm, above
    // the widest class of 150.
    const struct {
        const char* width;
        std::optional<double> price;
    } cases[] = {
        // The class is the width in whole centimetres: 1201 to 1209 mm are class 120.
        {"600", 30},  {"609", 30},  {"610", 40},  {"1000", 40}, {"1010", 50},
        {"1201", 50}, {"1209", 50}, {"1210", 60}, {"1509", 60}, {"1510", std::nullopt} /* no class */,
    };
    for (const auto& c : cases) {
        FakeBlindsCatalogue prices = catalogue();
        const BlindsBuild build = buildBillOfMaterials(
            item("тканинні ролети", "стандарт/міні", "Льон", "1000", c.width, "1500"), prices);
        EXPECT_EQ(build.failed, !c.price) << c.width;
        // A build that fails need not have lines, so the price is read only where one is expected
        // and a line exists.
        if (c.price && !build.lines.empty()) {
            EXPECT_DOUBLE_EQ(build.lines[0].price, *c.price) << c.width;
        }
    }
}

// Up to 1650 mm the base price holds, from 1651 to 2000 mm it rises by 25 percent and from 2001 to
// 2500 mm by 30 percent: 50 becomes 62.5 and then 65, and 46 becomes 57.5 and then 59.8.
TEST(BlindsRulesTest, BothFabricRollerKindsRiseInPriceWithHeightUpTo2500Mm) {
    // The height is left empty in both base items and filled in per case, so the width class, and
    // with it the base price, stays the same throughout.
    const BlindsInputs fabric = item("тканинні ролети", "стандарт/міні", "Льон", "1000", "1200", "");
    const BlindsInputs dayNight =
        item("тканинні ролети день-ніч", "стандарт/міні", "Зебра", "Z01", "1000", "");
    const struct {
        const BlindsInputs* kind;
        const char* height;
        double price; // class 120 of the fabric roller costs 50, the day-night roller 46
        bool fault;
    } cases[] = {
        {&fabric, "1650", 50, false},     {&fabric, "1651", 62.5, false},   {&fabric, "1800", 62.5, false},
        {&fabric, "2000", 62.5, false},   {&fabric, "2001", 65, false},     {&fabric, "2500", 65, false},
        {&fabric, "2501", 0, true},       {&fabric, "2600", 0, true},       {&dayNight, "1650", 46, false},
        {&dayNight, "1800", 57.5, false}, {&dayNight, "2500", 59.8, false}, {&dayNight, "2600", 0, true},
    };
    for (const auto& c : cases) {
        FakeBlindsCatalogue prices = catalogue();
        // A copy, because the cases share the two base items through pointers.
        BlindsInputs in = *c.kind;
        in.height = u8(c.height);
        const BlindsBuild build = buildBillOfMaterials(in, prices);
        // Too great a height is not a failed build. It still returns its one line, with a price of
        // 0, and reports the reason in fault, so callers have to check both failed and fault.
        ASSERT_FALSE(build.failed) << in.type.toStdString() << ' ' << c.height;
        ASSERT_EQ(build.lines.size(), 1u) << c.height;
        EXPECT_DOUBLE_EQ(build.lines[0].price, c.price) << in.type.toStdString() << ' ' << c.height;
        EXPECT_EQ(build.fault, c.fault ? HeightFault : QString()) << in.type.toStdString() << ' ' << c.height;
    }
}

// Both conditions are needed, a cassette subtype and the coloured box; with only one of them the
// item keeps a single line.
TEST(BlindsRulesTest, ColouredBoxOfACassetteRollerCostsThirtyPercentMore) {
    const struct {
        const char* name;
        const char* subtype;
        const char* headrail;
        size_t lines;
    } cases[] = {
        {"cassette, coloured box", "касетні з плоскими напр.", "кольоровий", 2},
        {"cassette, other box", "касетні з плоскими напр.", "білий", 1},
        {"standard roller, coloured box", "стандарт/міні", "кольоровий", 1},
    };
    for (const auto& c : cases) {
        FakeBlindsCatalogue prices = catalogue();
        // Class 200 costs 80, and the height of 1800 raises it to 100. The box then adds 30, and
        // two pieces cost 2 * 130 = 260.
        const BlindsBuild build = buildBillOfMaterials(
            item("тканинні ролети", c.subtype, "Льон", "1000", "1200", "1800", c.headrail, "2"), prices);
        ASSERT_FALSE(build.failed) << c.name;
        ASSERT_EQ(build.lines.size(), c.lines) << c.name;
        if (c.lines < 2)
            continue;
        // Taken from the built line, so the checks below show that the surcharge is 30 percent of
        // the price after the rise for height and not of the catalogue price.
        const double main = build.lines[0].price;
        const orders::TOrderCalcLine& box = build.lines[1];
        EXPECT_EQ(box.number, 2);
        EXPECT_EQ(box.code, u8("BOX"));
        EXPECT_TRUE(box.codeAl.isEmpty());
        EXPECT_EQ(box.unitName, u8("шт."));
        EXPECT_EQ(box.kitName, u8("Доплата за колір короба під дерево"));
        EXPECT_DOUBLE_EQ(box.qunt, 1.0);
        EXPECT_DOUBLE_EQ(box.price, 0.3 * main);
        EXPECT_DOUBLE_EQ(build.itemCost, 2 * (main + 0.3 * main));
    }
}

TEST(BlindsRulesTest, PriceLookupsThatFindNoNumberFail) {
    // The catalogue comes by value because the build takes it by non-const reference: a temporary
    // can be passed in, and a named catalogue is left unchanged.
    const auto fails = [](const BlindsInputs& in, FakeBlindsCatalogue prices) {
        return buildBillOfMaterials(in, prices).failed;
    };
    const BlindsInputs venus =
        item("жалюзі горизонтальні", "Venus", "кольоровий", "3030", "1000", "1000", "білий");
    // The unchanged item must be priced first; otherwise the failures below could have a cause
    // other than the one input that is changed.
    EXPECT_FALSE(fails(venus, catalogue()));
    BlindsInputs brownRail = venus;
    brownRail.headrailColor = u8("коричневий");
    EXPECT_TRUE(fails(brownRail, catalogue())) << "a coloured Venus on a brown headrail has no second option";
    EXPECT_TRUE(
        fails(item("жалюзі горизонтальні", "Venus", "сірий", "900", "1000", "1000", "білий"), catalogue()))
        << "no price row: never a price of 0";

    FakeBlindsCatalogue brokenClass = catalogue();
    // Class 120 would still fit this roller, yet one unreadable class among the rows makes the
    // whole lookup fail rather than being passed over.
    brokenClass.add("тканинні ролети", "стандарт/міні", "Льон", "", "широкі", 20);
    EXPECT_TRUE(fails(item("тканинні ролети", "стандарт/міні", "Льон", "1000", "1200", "1500"), brokenClass))
        << "a width class that is not a number";

    // An empty price is left out, as MIN leaves out NULL: only no priced row at all fails.
    const BlindsInputs vertical = item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1200");
    FakeBlindsCatalogue oneEmptyPrice = catalogue();
    oneEmptyPrice.add("жалюзі вертикальні", "тканинні", "Лайн", "", "", std::nullopt);
    EXPECT_FALSE(fails(vertical, oneEmptyPrice)) << "one empty price beside a priced row";
    FakeBlindsCatalogue onlyEmptyPrices = catalogue();
    // Assignment replaces the row of 15 that catalogue() put there, whereas add would only have
    // set an empty price beside it.
    onlyEmptyPrices.prices[{vertical.type, vertical.subtype, vertical.color}] = {
        PriceRow{{}, {}, std::nullopt}};
    EXPECT_TRUE(fails(vertical, onlyEmptyPrices)) << "no priced row";
    FakeBlindsCatalogue otherOptionNoPrice = catalogue();
    otherOptionNoPrice.add("жалюзі горизонтальні", "Venus", "кольоровий", "білий", "0", std::nullopt);
    EXPECT_FALSE(fails(venus, otherOptionNoPrice)) << "a row of another option is not looked at";

    EXPECT_TRUE(fails(item("архівні", "стандарт", "Льон", "1", "1000", "1000"), catalogue()))
        << "unknown kind";
    // A width must be a whole text that reads as a number above zero: "12a" is not cut down to 12,
    // and the empty text is not taken as a valid 0 either.
    for (const char* width : {"0", "12a", ""})
        EXPECT_TRUE(fails(item("жалюзі вертикальні", "тканинні", "Лайн", "0225", width, "1200"), catalogue()))
            << width;
}

TEST(BlindsRulesTest, ColourCodesChooseThePriceOptions) {
    const struct {
        const char* code;
        const char* headrail;
        const char* option;
        // Without a value here the rules found no second option for this headrail, which is what
        // makes the price lookup fail. It is not the same as the option "0".
        std::optional<const char*> option2;
    } cases[] = {
        {"900", "під колір (15 кольорів)", "білий", "0"},
        {"6603", "", "перламутрові", "0"},
        {"205", "", "перламутрові", "0"},
        {"475", "", "перламутрові", "0"},
        {"165", "", "перламутрові", "0"},
        {"175", "", "перламутрові", "0"},
        {"4020", "", "мармурові", "0"},
        {"99", "", "перфоровані", "0"},
        {"1001", "білий", "кольорові", "0"},
        {"1001", "під колір (15 кольорів)", "кольорові", "1"},
        {"1001", "коричневий", "кольорові", std::nullopt},
        {"1001", "", "кольорові", std::nullopt},
    };
    // The headrail matters only for codes that lead to the coloured option: 900 keeps "0" even
    // with a headrail in colour, whereas 1001 gives "0", "1" or nothing depending on it.
    for (const auto& c : cases) {
        // The filter is worked out from the inputs alone, without a catalogue. The colour text is
        // a mere placeholder, so the option can only come from the code.
        const PriceFilter filter = priceFilter(
            item("жалюзі горизонтальні", "металеві", "колір", c.code, "1000", "1000", c.headrail));
        EXPECT_EQ(filter.by, PriceFilter::By::Options) << c.code;
        EXPECT_EQ(filter.option, u8(c.option)) << c.code;
        // Presence is compared before the values, so that a missing option shows up as a failure
        // and is never dereferenced.
        EXPECT_EQ(filter.option2.has_value(), c.option2.has_value()) << c.code << " " << c.headrail;
        if (c.option2 && filter.option2) {
            EXPECT_EQ(*filter.option2, u8(*c.option2)) << c.code;
        }
    }
}

TEST(BlindsRulesTest, RequiredInputs) {
    const BlindsInputs filled =
        item("жалюзі горизонтальні", "Venus", "білий", "900", "1000", "1000", "білий");
    // Shows that the starting point passes, so a false below comes from the single change made in
    // that case.
    EXPECT_TRUE(requiredFilled(filled));
    const struct {
        const char* name;
        // A plain function pointer is enough, since the lambdas capture nothing.
        void (*change)(BlindsInputs&);
        bool filled;
    } cases[] = {
        {"no width", [](BlindsInputs& in) { in.width.clear(); }, false},
        {"no colour code", [](BlindsInputs& in) { in.colorCode.clear(); }, false},
        {"quantity 0", [](BlindsInputs& in) { in.quantity = QStringLiteral("0"); }, false},
        {"quantity 00", [](BlindsInputs& in) { in.quantity = QStringLiteral("00"); }, false},
        {"quantity not a number", [](BlindsInputs& in) { in.quantity = QStringLiteral("x"); }, false},
        {"no control type", [](BlindsInputs& in) { in.controlType.clear(); }, false},
        {"no control type for a standard roller",
         [](BlindsInputs& in) {
             in.controlType.clear();
             // Only the subtype changes and the kind stays horizontal blinds, so the exemption
             // from the control type hangs on the subtype alone. It agrees with controlTypes,
             // which offers nothing for this subtype of fabric roller.
             in.subtype = StandardMini;
         },
         true},
        {"a fault is listed", [](BlindsInputs& in) { in.faults << HeightFault; }, false},
    };
    for (const auto& c : cases) {
        BlindsInputs in = filled;
        c.change(in);
        EXPECT_EQ(requiredFilled(in), c.filled) << c.name;
    }
}

TEST(BlindsRulesTest, ItemRowCarriesTheCostInTheProductsCurrency) {
    BlindsInputs in = item("жалюзі горизонтальні", "Venus", "білий", "900", "600", "1000", "білий", "2");
    // The arguments after the inputs are the item's cost, the margin in percent and the rate. 60
    // for two pieces is 30 each, and with 10 percent on top 33. The rate of 45.5 appears in its
    // own cell but does not multiply the amounts.
    const std::optional<orders::OrderGridRow> row = itemRow(in, 60, 10, 45.5);
    ASSERT_TRUE(row);
    const QStringList cells = [&] {
        QStringList list;
        // Starts at 1, so column 0 of the row is not compared.
        for (int column = 1; column < orders::GridColumnCount; ++column)
            list << (*row)[column];
        return list;
    }();
    EXPECT_EQ(cells, u8s({"Жалюзі горизонтальні, Venus, 600x1000, білий / 900", "2,000", "шт.", "33,00",
                          "30,00", "60,00", "0,00", "45,50", "60,00"}));
    in.quantity = QStringLiteral("0");
    EXPECT_FALSE(itemRow(in, 60, 10, 45.5)) << "a quantity of 0 would divide by zero";

    // Fabric rollers shorten the cassette subtypes and leave an empty place between the commas for
    // a subtype they do not know; the other kinds print the subtype as it stands.
    const struct {
        const char* type;
        const char* subtype;
        const char* text;
    } texts[] = {
        {"тканинні ролети", "стандарт/міні", "Тканинні ролети, стандарт/міні, 1000x1500, Льон / 1000"},
        {"тканинні ролети", "касетні з плоскими напр.",
         "Тканинні ролети, касетні/плоскі, 1000x1500, Льон / 1000"},
        {"тканинні ролети", "касетні з П-подібними напр.",
         "Тканинні ролети, касетні/П-подіб., 1000x1500, Льон / 1000"},
        {"тканинні ролети", "інші", "Тканинні ролети, , 1000x1500, Льон / 1000"},
        {"тканинні ролети день-ніч", "інші", "Тканинні ролети день-ніч, інші, 1000x1500, Льон / 1000"},
        {"жалюзі вертикальні", "тканинні", "Жалюзі вертикальні, тканинні, 1000x1500, Льон / 1000"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(itemText(item(t.type, t.subtype, "Льон", "1000", "1000", "1500")), u8(t.text)) << t.subtype;
}

TEST(BlindsRulesTest, ListsAndOptionStatesFollowKindAndSubtype) {
    const QString horizontal = u8("жалюзі горизонтальні");
    const QString vertical = u8("жалюзі вертикальні");
    const QString roller = u8("тканинні ролети");
    // Vertical blinds have four control types of their own, where the other kinds that have a
    // choice offer right and left.
    EXPECT_EQ(controlTypes(vertical, u8("тканинні")),
              u8s({"T1: від управління", "T2: до управління", "T3: в сторони", "T4: до центру"}));
    EXPECT_EQ(controlTypes(horizontal, Venus), u8s({"праве управління", "ліве управління"}));
    EXPECT_EQ(controlTypes(roller, u8("касетні з плоскими напр.")),
              u8s({"праве управління", "ліве управління"}));
    // An empty list means there is nothing to choose, which is why requiredFilled does not ask for
    // a control type with this subtype.
    EXPECT_TRUE(controlTypes(roller, StandardMini).isEmpty());
    EXPECT_TRUE(controlTypes(u8("тканинні ролети день-ніч"), u8("касетні")).isEmpty());

    EXPECT_EQ(headrailColors(horizontal, Metal, false), u8s({"білий", "під колір (15 кольорів)"}));
    // The last argument says whether the aluminium rail is chosen: for Venus it adds brown to the
    // white headrail, while Magnus has no headrail colours even with it.
    EXPECT_EQ(headrailColors(horizontal, Venus, true), u8s({"білий", "коричневий"}));
    EXPECT_EQ(headrailColors(horizontal, Venus, false), u8s({"білий"}));
    EXPECT_TRUE(headrailColors(horizontal, Magnus, true).isEmpty());
    // The kind is decisive too: the metal subtype gives colours under horizontal blinds but none
    // under vertical ones.
    EXPECT_TRUE(headrailColors(vertical, Metal, true).isEmpty());
    EXPECT_EQ(stringOptions(Metal), u8s({"ні", "струна пластикова", "струна металева"}));
    EXPECT_EQ(stringOptions(Magnus), u8s({"ні", "струна пластикова"}));
    EXPECT_TRUE(stringOptions(Venus).isEmpty());

    // The states are optional: true and false set an option, and an empty one leaves it untouched.
    // Comparing with false below therefore also proves that a value is present, since an empty
    // optional is not equal to false.
    const OptionState venus = optionState(horizontal, Venus);
    EXPECT_EQ(venus.aluminiumRail, true);
    EXPECT_EQ(venus.stringFix, false);
    EXPECT_EQ(venus.bottomFix, false);
    EXPECT_FALSE(venus.fillStringOptions);
    EXPECT_TRUE(optionState(horizontal, Magnus).fillStringOptions);
    EXPECT_EQ(optionState(horizontal, Magnus).fullDarkness, false);
    const OptionState wooden = optionState(horizontal, Wooden);
    EXPECT_EQ(wooden.headrailColor, false);
    EXPECT_FALSE(wooden.stringFix.has_value()) << "the string fixing stays as it is";
    const OptionState other = optionState(horizontal, u8("інші"));
    // Each operand tests whether a value is present and not what it is, so even a state set to
    // false would fail here. An unknown subtype must leave these options alone.
    EXPECT_FALSE(other.headrailColor || other.stringFix || other.aluminiumRail || other.fullDarkness ||
                 other.bottomFix || other.controlType);
    const OptionState verticalState = optionState(vertical, u8("тканинні"));
    EXPECT_TRUE(verticalState.tickAluminiumRail);
    EXPECT_EQ(verticalState.controlType, true);
    EXPECT_EQ(verticalState.aluminiumRail, false);
    const OptionState rollerState = optionState(roller, StandardMini);
    EXPECT_EQ(rollerState.controlType, false);
    EXPECT_EQ(rollerState.headrailColor, false);
}

TEST(BlindsRulesTest, ColourSampleNamesAndTheAreaBox) {
    // Horizontal and vertical blinds put a prefix before the code, fabric rollers use the bare
    // code, and the day-night kind has no sample name at all.
    EXPECT_EQ(colorPictureName(u8("жалюзі горизонтальні"), u8("900")), u8("BM900"));
    EXPECT_EQ(colorPictureName(u8("жалюзі вертикальні"), u8("0225")), u8("BV0225"));
    EXPECT_EQ(colorPictureName(u8("тканинні ролети"), u8("1000")), u8("1000"));
    EXPECT_TRUE(colorPictureName(u8("тканинні ролети день-ніч"), u8("Z01")).isEmpty());

    // The area is the real one in m² with a decimal comma and three places, without the billing
    // minimum: 600x1000 shows 0,600 although a Venus of that size bills 0.75. 1234x999 is 1.232766
    // m² and rounds to 1,233.
    EXPECT_EQ(squareText(u8("600"), u8("1000")), u8("0,600"));
    EXPECT_EQ(squareText(u8("1234"), u8("999")), u8("1,233"));
    // No text at all is expected here, as opposed to a text showing a tiny area.
    EXPECT_FALSE(squareText(u8("60"), u8("1000")));
    EXPECT_FALSE(squareText(u8("6x0"), u8("1000")));
}

} // namespace

TEST(BlindsRulesTest, StoredLinesGetBackTheNamesAndUnitsTheBuildGaveThem) {
    // The first two items share the code BLH for their main line, so their names can only be told
    // apart through the stored inputs. The second also has a box line, which has to get its own
    // text back.
    const BlindsInputs cases[] = {
        item("жалюзі вертикальні", "тканинні", "Лайн", "0225", "2000", "1200"),
        item("тканинні ролети", "касетні з плоскими напр.", "Льон", "1000", "1200", "1800", "кольоровий"),
        item("тканинні ролети день-ніч", "стандарт/міні", "Зебра", "Z01", "1000", "1500"),
    };
    for (const BlindsInputs& in : cases) {
        FakeBlindsCatalogue prices = catalogue();
        const BlindsBuild build = buildBillOfMaterials(in, prices);
        ASSERT_FALSE(build.failed) << in.type.toStdString();
        // What loading has of them: codes and figures, no texts.
        orders::ItemBuffers stored;
        for (const orders::TOrderCalcLine& built : build.lines) {
            // A copy, so that the built lines keep their texts for the comparison at the end.
            orders::TOrderCalcLine line = built;
            line.kitName.clear();
            line.codeAl.clear();
            line.unitName.clear();
            stored.setLine(built.number, line);
        }
        // The order is the slot order that restoreLineTexts relies on, with the kind in slot 4.
        // Swapping two entries would put wrong values into the names or hide the kind.
        const QString inputs[] = {in.width,   in.height, in.quantity, in.type,
                                  in.subtype, in.color,  in.colorCode};
        // Slots count from 1 and the array from 0.
        for (int slot = 1; slot <= 7; ++slot)
            stored.setFormDetail(slot, inputs[slot - 1]);
        restoreLineTexts(stored);
        const std::vector<orders::TOrderCalcLine> lines = stored.lines();
        // The sizes must agree before the loop below indexes both lists with the same i.
        ASSERT_EQ(lines.size(), build.lines.size()) << in.type.toStdString();
        for (size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].kitName, build.lines[i].kitName) << in.type.toStdString() << ' ' << i;
            EXPECT_EQ(lines[i].codeAl, build.lines[i].codeAl) << in.type.toStdString() << ' ' << i;
            EXPECT_EQ(lines[i].unitName, build.lines[i].unitName) << in.type.toStdString() << ' ' << i;
        }
    }
    // A roller shutter's lines are not the blinds rules' to name.
    orders::ItemBuffers roller;
    orders::TOrderCalcLine profile;
    // The code is one the blinds use as well, so it cannot be the deciding mark. Slot 4 holds a
    // text that is no blinds kind, and the line must then be left without a name.
    profile.code = u8("BLH");
    roller.setLine(1, profile);
    roller.setFormDetail(4, u8("PA 45"));
    restoreLineTexts(roller);
    EXPECT_TRUE(roller.line(1).kitName.isEmpty());
}
