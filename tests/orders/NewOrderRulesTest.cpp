// The order arithmetic: row recalculation by edited column, guarded divisions, rounding with the
// decimal comma, totals, stored rows, the currency check and the conversion factor.
#include "orders/NewOrderRules.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace orders;

namespace {

OrderGridRow gridRow(const char* q, const char* p, const char* m, const char* s, const char* d,
                     const char* t) {
    OrderGridRow row;
    row[colNumber] = QStringLiteral("1");
    row[colName] = QStringLiteral("Ролета захисна, 1000x1000");
    row[colQuantity] = QString::fromUtf8(q);
    row[colUnit] = QStringLiteral("шт.");
    row[colPrice] = QString::fromUtf8(p);
    row[colPriceWithMargin] = QString::fromUtf8(m);
    row[colSumBeforeDiscount] = QString::fromUtf8(s);
    row[colDiscount] = QString::fromUtf8(d);
    row[colRate] = QStringLiteral("45,50");
    row[colSum] = QString::fromUtf8(t);
    return row;
}

TEST(NewOrderRulesTest, FixedTextRoundsHalvesAwayFromZeroWithADecimalComma) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {1.005, 2, "1,01"},
        {0.125, 2, "0,13"},
        {-1.005, 2, "-1,01"},
        {2.675, 2, "2,68"},
        {33.3349, 2, "33,33"},
        {2.5, 0, "3"},
        {-0.001, 2, "0,00"},
        {1234567.891, 2, "1234567,89"},
        {0.0005, 3, "0,001"},
        {10, 1, "10,0"},
        {0, 2, "0,00"},
        // Large values round to themselves: the allowance for the half does not grow with them.
        {1e16, 2, "10000000000000000,00"},
        {123456789.125, 2, "123456789,13"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fixedText(c.value, c.decimals), QString::fromUtf8(c.text)) << c.value << " " << c.decimals;
}

TEST(NewOrderRulesTest, RecalculatesTheRowByTheEditedColumn) {
    struct Case {
        const char* name;
        OrderGridRow row;
        int col;
        bool apply;
        OrderHeaderValues header; // m, d, i, k
        RowRecalc result;
        const char *q, *m, *s, *d, *t; // expected cells 2, 5, 6, 7, 9
        double margin, discount;       // header afterwards
    };
    const Case cases[] = {
        {"no edit keeps the row's discount",
         gridRow("2", "90,00", "100,00", "0", "10", "0"),
         0,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "2,000",
         "100,00",
         "200,00",
         "10,00",
         "180,00",
         10,
         5},
        {"order discount and margin",
         gridRow("3", "100,00", "0", "0", "0", "0"),
         0,
         true,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "3,000",
         "110,00",
         "330,00",
         "5,00",
         "313,50",
         10,
         5},
        {"name edit re-prices from the price",
         gridRow("1", "100,00", "150,00", "150,00", "0,00", "150,00"),
         1,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "1,000",
         "110,00",
         "110,00",
         "0,00",
         "110,00",
         10,
         5},
        {"rate edit re-prices too",
         gridRow("1", "99,99", "0", "0", "0", "0"),
         8,
         false,
         {12.5, 0, 0, 0},
         RowRecalc::Done,
         "1,000",
         "112,49",
         "112,49",
         "0,00",
         "112,49",
         12.5,
         0},
        {"quantity edit",
         gridRow("4,5", "10,00", "11,00", "0", "10,00", "0"),
         2,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "4,500",
         "11,00",
         "49,50",
         "10,00",
         "44,55",
         10,
         5},
        {"price with margin edit clears the order margin",
         gridRow("2", "10,00", "12,345", "0", "0", "0"),
         5,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "2,000",
         "12,35",
         "24,69",
         "0,00",
         "24,69",
         0,
         5},
        {"sum edit gives the price",
         gridRow("3", "10,00", "0", "100,00", "10,00", "0"),
         6,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "3,000",
         "33,33",
         "100,00",
         "10,00",
         "90,00",
         10,
         5},
        {"discount edit clears the order discount",
         gridRow("2", "10,00", "100,00", "200,00", "15", "0"),
         7,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "2,000",
         "100,00",
         "200,00",
         "15,00",
         "170,00",
         10,
         0},
        {"sum typed gives the discount",
         gridRow("2", "10,00", "100,00", "200,00", "0", "150,00"),
         9,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "2,000",
         "100,00",
         "200,00",
         "25,00",
         "150,00",
         10,
         0},
        {"sum edit with quantity 0",
         gridRow("0", "10,00", "5,00", "100,00", "0", "7,00"),
         6,
         false,
         {10, 5, 0, 0},
         RowRecalc::Unchanged,
         "0",
         "5,00",
         "100,00",
         "0",
         "7,00",
         10,
         5},
        {"typed sum with no sum before discount",
         gridRow("1", "10,00", "0,00", "0,00", "3", "7,00"),
         9,
         false,
         {10, 5, 0, 0},
         RowRecalc::Unchanged,
         "1",
         "0,00",
         "0,00",
         "3",
         "7,00",
         10,
         5},
        {"a cell that is no number",
         gridRow("два", "10,00", "5,00", "0", "0", "0"),
         0,
         false,
         {10, 5, 0, 0},
         RowRecalc::Unchanged,
         "два",
         "5,00",
         "0",
         "0",
         "0",
         10,
         5},
        {"100 % discount",
         gridRow("1", "10,00", "50,00", "0", "100", "9"),
         0,
         false,
         {0, 0, 0, 0},
         RowRecalc::Done,
         "1,000",
         "50,00",
         "50,00",
         "100,00",
         "0,00",
         0,
         0},
    };
    for (const Case& c : cases) {
        OrderGridRow row = c.row;
        OrderHeaderValues header = c.header;
        EXPECT_EQ(recalcRow(row, c.col, c.apply, header), c.result) << c.name;
        EXPECT_EQ(row[colQuantity], QString::fromUtf8(c.q)) << c.name;
        EXPECT_EQ(row[colPriceWithMargin], QString::fromUtf8(c.m)) << c.name;
        EXPECT_EQ(row[colSumBeforeDiscount], QString::fromUtf8(c.s)) << c.name;
        EXPECT_EQ(row[colDiscount], QString::fromUtf8(c.d)) << c.name;
        EXPECT_EQ(row[colSum], QString::fromUtf8(c.t)) << c.name;
        EXPECT_EQ(row[colPrice], c.row[colPrice]) << c.name << ": the price is never written";
        EXPECT_EQ(row[colRate], c.row[colRate]) << c.name << ": the rate is never written";
        EXPECT_DOUBLE_EQ(header.margin, c.margin) << c.name;
        EXPECT_DOUBLE_EQ(header.discount, c.discount) << c.name;
    }
    OrderGridRow empty;
    OrderHeaderValues header;
    EXPECT_EQ(recalcRow(empty, 0, true, header), RowRecalc::EmptyRow);
    EXPECT_TRUE(empty[colSum].isEmpty());
}

TEST(NewOrderRulesTest, TotalsWithInstallation) {
    const std::vector<OrderGridRow> rows{gridRow("2", "90,00", "100,00", "200,00", "10,00", "180,00"),
                                         gridRow("1", "50,00", "50,00", "50,00", "0,00", "50,00"),
                                         OrderGridRow{}};
    struct Case {
        double percent, sum, install, total;
    };
    for (const Case c :
         {Case{0, 0, 0, 230}, Case{10, 0, 23, 253}, Case{0, 15.5, 15.5, 245.5}, Case{10, 5, 28, 258}}) {
        const OrderTotals totals = orderTotals(rows, {0, 0, c.percent, c.sum});
        EXPECT_DOUBLE_EQ(totals.sumBeforeDiscount, 250) << c.percent << " " << c.sum;
        EXPECT_DOUBLE_EQ(totals.discount, 20) << c.percent << " " << c.sum;
        EXPECT_DOUBLE_EQ(totals.install, c.install) << c.percent << " " << c.sum;
        EXPECT_DOUBLE_EQ(totals.total, c.total) << c.percent << " " << c.sum;
    }
}

TEST(NewOrderRulesTest, StoredRowsSumToWhatWasStoredAlsoAfterARecalculation) {
    struct Case {
        const char* name;
        StoredItem item;
        double orderMargin;
        const char *q, *m, *s;
    };
    const Case cases[] = {
        {"price that does not divide",
         {1, QStringLiteral("Ролета захисна, a"), 3, 30, 0, 45.5, 100},
         0,
         "3,000",
         "33,33",
         "100,00"},
        {"with order margin and discount",
         {2, QStringLiteral("Ролета захисна, b"), 3, 30.3, 10, 45.5, 90},
         10,
         "3,000",
         "33,33",
         "100,00"},
        {"margin 0 and no discount",
         {3, QStringLiteral("Ролета захисна, c"), 2, 40, 0, 45.5, 100},
         0,
         "2,000",
         "50,00",
         "100,00"},
        {"fractional quantity, shown as stored",
         {4, QStringLiteral("Ролета захисна, d"), 2.5, 10, 0, 45.5, 30},
         0,
         "2,500",
         "12,00",
         "30,00"},
        {"quantity 0",
         {5, QStringLiteral("Ролета захисна, e"), 0, 10, 0, 45.5, 0},
         10,
         "0,000",
         "11,00",
         "0,00"},
        {"100 % discount",
         {6, QStringLiteral("Ролета захисна, f"), 1, 10, 100, 45.5, 0},
         10,
         "1,000",
         "11,00",
         "11,00"},
    };
    for (const Case& c : cases) {
        OrderGridRow row = storedItemRow(c.item, c.orderMargin);
        EXPECT_EQ(row[colNumber], QString::number(c.item.number)) << c.name;
        EXPECT_EQ(row[colQuantity], QString::fromUtf8(c.q)) << c.name;
        EXPECT_EQ(row[colPriceWithMargin], QString::fromUtf8(c.m)) << c.name;
        EXPECT_EQ(row[colSumBeforeDiscount], QString::fromUtf8(c.s)) << c.name;
        EXPECT_EQ(row[colSum], fixedText(c.item.cost, 2)) << c.name;
        EXPECT_FALSE(row[colPriceWithMargin].contains(QLatin1String("inf"))) << c.name;
        EXPECT_FALSE(row[colPriceWithMargin].contains(QLatin1String("nan"))) << c.name;

        OrderHeaderValues header{c.orderMargin, 0, 0, 0};
        for (const int col : {0, 2, 7}) {
            recalcRow(row, col, false, header);
            EXPECT_EQ(row[colSumBeforeDiscount], QString::fromUtf8(c.s)) << c.name << " col " << col;
            if (c.item.quantity != 0 && c.item.discount != 100) {
                EXPECT_EQ(row[colSum], fixedText(c.item.cost, 2)) << c.name << " col " << col;
            }
        }
    }
    // Once the price with margin is typed over, the row works from the new text.
    OrderGridRow row = storedItemRow({1, QStringLiteral("Ролета захисна, a"), 3, 30, 0, 45.5, 100}, 0);
    row[colPriceWithMargin] = QStringLiteral("33,34");
    OrderHeaderValues header;
    recalcRow(row, 5, false, header);
    EXPECT_EQ(row[colSum], QStringLiteral("100,02"));
}

TEST(NewOrderRulesTest, ProductNameOfItem) {
    struct Case {
        const char *text, *product;
    };
    const Case cases[] = {
        {"Ролета захисна, 1200x1500, ПД-45", "Ролета захисна"},
        {"Гаражні ворота Brevask Industrial, 3000x3000/панель, ручний", "Гаражні ворота Brevask"},
        {"Гаражні ворота Quelmo, 2500x2125", "Гаражні ворота Quelmo"},
        {"без коми", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(productNameOfItem(QString::fromUtf8(c.text)), QString::fromUtf8(c.product)) << c.text;
}

TEST(NewOrderRulesTest, CurrencyCheck) {
    const QString eur = QStringLiteral("EUR"), usd = QStringLiteral("USD"), uah = QStringLiteral("UAH");
    struct Case {
        const char* name;
        QString chosen;
        QStringList items;
        CurrencyCheck result;
    };
    const Case cases[] = {
        {"empty order", uah, {}, CurrencyCheck::NoItemCurrency},
        {"no product found", eur, {QString(), QString()}, CurrencyCheck::NoItemCurrency},
        {"UAH fits every product", uah, {eur, usd}, CurrencyCheck::Accepted},
        {"the products' own currency", eur, {eur, QString(), eur}, CurrencyCheck::Accepted},
        {"one product in another currency", eur, {eur, usd}, CurrencyCheck::Refused},
        {"refused on the first item", usd, {eur, usd}, CurrencyCheck::Refused},
        {"no order currency", QString(), {eur}, CurrencyCheck::Refused},
    };
    for (const Case& c : cases)
        EXPECT_EQ(checkCurrency(c.chosen, c.items), c.result) << c.name;
    EXPECT_EQ(
        currencyRefusedText(usd),
        QStringLiteral("Ви не можете вибрати валюту USD!\rВ замовленні є товари з іншою базовою валютою."));
}

TEST(NewOrderRulesTest, RateFactorAndConversion) {
    struct Case {
        const char* name;
        QString currency;
        std::optional<ProductRate> rate;
        std::optional<double> factor;
    };
    const Case cases[] = {
        {"out of the rate's currency", QStringLiteral("UAH"), ProductRate{40, QStringLiteral("EUR")}, 40.0},
        {"into the rate's currency", QStringLiteral("EUR"), ProductRate{40, QStringLiteral("EUR")}, 0.025},
        {"no rate", QStringLiteral("UAH"), std::nullopt, std::nullopt},
        {"a rate of 0", QStringLiteral("EUR"), ProductRate{0, QStringLiteral("EUR")}, std::nullopt},
        {"a rate of 0 out of its currency", QStringLiteral("UAH"), ProductRate{0, QStringLiteral("EUR")},
         std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rateFactor(c.currency, c.rate), c.factor) << c.name;

    OrderGridRow row = gridRow("1", "100,00", "110,00", "110,00", "0", "110,00");
    ASSERT_TRUE(convertRowPrices(row, 45.5));
    EXPECT_EQ(row[colPrice], QStringLiteral("4550,00"));
    EXPECT_EQ(row[colPriceWithMargin], QStringLiteral("5005,00"));
    ASSERT_TRUE(convertRowPrices(row, 1 / 45.5));
    EXPECT_EQ(row[colPrice], QStringLiteral("100,00"));
    row[colPrice] = QStringLiteral("x");
    EXPECT_FALSE(convertRowPrices(row, 2));
    EXPECT_EQ(row[colPriceWithMargin], QStringLiteral("110,00"));
}

} // namespace
