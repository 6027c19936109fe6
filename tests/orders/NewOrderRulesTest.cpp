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
        // 9888,97 x 1,2 = 11866,764, shown 11866,76; the sum is worked out from that:
        // 11866,76 x 0,95 = 11273,422 (not 11866,764 x 0,95 = 11273,4258).
        {"each amount from the one shown before it",
         gridRow("1", "9888,97", "0", "0", "0", "0"),
         0,
         true,
         {20, 5, 0, 0},
         RowRecalc::Done,
         "1,000",
         "11866,76",
         "11866,76",
         "5,00",
         "11273,42",
         20,
         5},
        // 100,31 x 1,15 = 115,3565, shown 115,36; two of them 230,72 (not 230,713).
        {"the sum of several from the price shown",
         gridRow("2", "100,31", "0", "0", "0", "0"),
         1,
         false,
         {15, 0, 0, 0},
         RowRecalc::Done,
         "2,000",
         "115,36",
         "230,72",
         "0,00",
         "230,72",
         15,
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
        // 12,345 shows as 12,35, and two of those are 24,70 (not 2 x 12,345 = 24,69).
        {"price with margin edit clears the order margin, priced as shown",
         gridRow("2", "10,00", "12,345", "0", "0", "0"),
         5,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "2,000",
         "12,35",
         "24,70",
         "0,00",
         "24,70",
         0,
         5},
        // 1,2345 shows as 1,235: 1,235 x 100,00 = 123,50 (not 1,2345 x 100,00 = 123,45).
        {"a quantity typed with more decimals than shown is priced as shown",
         gridRow("1,2345", "100,00", "100,00", "0", "0", "0"),
         2,
         false,
         {0, 0, 0, 0},
         RowRecalc::Done,
         "1,235",
         "100,00",
         "123,50",
         "0,00",
         "123,50",
         0,
         0},
        // 100,005 shows as 100,01, whose 10 % off is 90,009 (not 100,005 x 0,9 = 90,0045).
        {"a sum before discount typed with more decimals counts as shown",
         gridRow("3", "10,00", "0", "100,005", "10,00", "0"),
         6,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "3,000",
         "33,34",
         "100,01",
         "10,00",
         "90,01",
         10,
         5},
        // 15,555 shows as 15,56: 200,00 x 0,8444 = 168,88 (not 200,00 x 0,84445 = 168,89).
        {"a discount typed with more decimals counts as shown",
         gridRow("2", "10,00", "100,00", "200,00", "15,555", "0"),
         7,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "2,000",
         "100,00",
         "200,00",
         "15,56",
         "168,88",
         10,
         0},
        // 0,505 shows as 0,51 of 1,00: 49 % off (not the 49,50 % of 0,505).
        {"a sum typed with more decimals gives the discount of the sum shown",
         gridRow("1", "1,00", "1,00", "1,00", "0", "0,505"),
         9,
         false,
         {10, 5, 0, 0},
         RowRecalc::Done,
         "1,000",
         "1,00",
         "1,00",
         "49,00",
         "0,51",
         10,
         0},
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
        // 1000,00 typed over 1234,56 left 100 - 100000 / 1234,56 = 19,0000, and 1234,56 x 0,81
        // would be 999,99.
        {"a sum typed over stays while its sum before discount and discount stay",
         gridRow("1", "1000,00", "1234,56", "1234,56", "19,00", "1000,00"),
         0,
         false,
         {0, 0, 0, 0},
         RowRecalc::Done,
         "1,000",
         "1234,56",
         "1234,56",
         "19,00",
         "1000,00",
         0,
         0},
        {"a new quantity works that sum out again: 2469,12 x 0,81 = 1999,9872",
         gridRow("2", "1000,00", "1234,56", "1234,56", "19,00", "1000,00"),
         2,
         false,
         {0, 0, 0, 0},
         RowRecalc::Done,
         "2,000",
         "1234,56",
         "2469,12",
         "19,00",
         "1999,99",
         0,
         0},
        {"so does a discount typed in",
         gridRow("1", "1000,00", "1234,56", "1234,56", "19,00", "1000,00"),
         7,
         false,
         {0, 5, 0, 0},
         RowRecalc::Done,
         "1,000",
         "1234,56",
         "1234,56",
         "19,00",
         "999,99",
         0,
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

TEST(NewOrderRulesTest, TheTotalIsTheRowsSumsAsShown) {
    // A sum of 66666,67 typed over 100000,00 shows the discount 33,33, whose 100000 x 0,6667 would
    // be 66670,00; the installation of 7,5 % of 66666,67 is 5000,00025.
    std::vector<OrderGridRow> rows{gridRow("1", "100000,00", "100000,00", "100000,00", "33,33", "66666,67")};
    OrderTotals totals = orderTotals(rows, {0, 0, 7.5, 0});
    EXPECT_EQ(fixedText(totals.discount, 2), QStringLiteral("33333,33"));
    EXPECT_EQ(fixedText(totals.install, 2), QStringLiteral("5000,00"));
    EXPECT_EQ(fixedText(totals.total, 2), QStringLiteral("71666,67"));
    // Two rows whose sums each round up: 71732,695 and 7328,7275 are shown 71732,70 and 7328,73.
    rows = {gridRow("1", "75508,10", "75508,10", "75508,10", "5,00", "71732,70"),
            gridRow("1", "7714,45", "7714,45", "7714,45", "5,00", "7328,73")};
    totals = orderTotals(rows, {0, 5, 0, 0});
    EXPECT_EQ(fixedText(totals.total, 2), QStringLiteral("79061,43"));
    EXPECT_EQ(fixedText(totals.discount, 2), QStringLiteral("4161,12"));
}

TEST(NewOrderRulesTest, StoredRowsShowAsTheyWereShownWhenStored) {
    // Each stored item (quantity, price, discount, sum, and in orders stored with them the price
    // with margin and the sum before discount) and the row it shows.
    struct Case {
        const char* name;
        StoredItem item;
        double orderMargin;
        const char *q, *m, *s;
    };
    const Case cases[] = {
        // A price typed over, then the sum: the discount 100 - 100000 / 1234,56 = 19,0000 is all
        // that is stored besides, and 1234,57 gives the same sum.
        {"a price with margin and a sum typed over, stored",
         {1, QStringLiteral("Ролета захисна, a"), 1, 1000, 19, 45.5, 1000, 1234.56, 1234.56},
         0,
         "1,000",
         "1234,56",
         "1234,56"},
        // 10,00 at 99 % off stores the sum 0,10, which 10,40 gives as well.
        {"a price typed over at 99 % off, stored",
         {2, QStringLiteral("Ролета захисна, b"), 1, 5, 99, 45.5, 0.1, 10, 10},
         0,
         "1,000",
         "10,00",
         "10,00"},
        {"a sum before discount the quantity does not divide, stored",
         {3, QStringLiteral("Ролета захисна, c"), 3, 30, 0, 45.5, 100.01, 33.34, 100.01},
         20,
         "3,000",
         "33,34",
         "100,01"},
        // Stored before the price with margin and the sum before discount were kept:
        // 9888,75 x 1,2 = 11866,50; x 0,95 = 11273,175, shown 11273,18. That sum's own price,
        // 11273,18 / 0,95 = 11866,505, would show a kopiyka more.
        {"the price with the order margin, under a discount",
         {4, QStringLiteral("Ролета захисна, d"), 1, 9888.75, 5, 45.5, 11273.18, std::nullopt, std::nullopt},
         20,
         "1,000",
         "11866,50",
         "11866,50"},
        // 2 x 123,45 = 246,90 at the order margin; the stored 300,00 came from a price typed over.
        {"a price with margin typed over",
         {5, QStringLiteral("Ролета захисна, e"), 2, 123.45, 0, 45.5, 300, std::nullopt, std::nullopt},
         0,
         "2,000",
         "150,00",
         "300,00"},
        // 100,00 typed as the sum of three: the price with margin 33,33 shows the share.
        {"a sum before discount typed over",
         {6, QStringLiteral("Ролета захисна, f"), 3, 30, 0, 45.5, 100, std::nullopt, std::nullopt},
         0,
         "3,000",
         "33,33",
         "100,00"},
        {"the same under a discount: 100,00 x 0,9",
         {7, QStringLiteral("Ролета захисна, g"), 3, 30.3, 10, 45.5, 90, std::nullopt, std::nullopt},
         10,
         "3,000",
         "33,33",
         "100,00"},
        {"fractional quantity, shown as stored",
         {8, QStringLiteral("Ролета захисна, h"), 2.5, 10, 0, 45.5, 30, std::nullopt, std::nullopt},
         0,
         "2,500",
         "12,00",
         "30,00"},
        {"quantity 0",
         {9, QStringLiteral("Ролета захисна, i"), 0, 10, 0, 45.5, 0, std::nullopt, std::nullopt},
         10,
         "0,000",
         "11,00",
         "0,00"},
        {"100 % discount",
         {10, QStringLiteral("Ролета захисна, j"), 1, 10, 100, 45.5, 0, std::nullopt, std::nullopt},
         10,
         "1,000",
         "11,00",
         "11,00"},
    };
    for (const Case& c : cases) {
        const OrderGridRow row = loadedItemRow(c.item, c.orderMargin);
        EXPECT_EQ(row[colNumber], QString::number(c.item.number)) << c.name;
        EXPECT_EQ(row[colQuantity], QString::fromUtf8(c.q)) << c.name;
        EXPECT_EQ(row[colPrice], fixedText(c.item.price, 2)) << c.name;
        EXPECT_EQ(row[colPriceWithMargin], QString::fromUtf8(c.m)) << c.name;
        EXPECT_EQ(row[colSumBeforeDiscount], QString::fromUtf8(c.s)) << c.name;
        EXPECT_EQ(row[colDiscount], fixedText(c.item.discount, 2)) << c.name;
        EXPECT_EQ(row[colSum], fixedText(c.item.cost, 2)) << c.name;
    }

    // A row read back computes to its own cells: no unrounded value is kept behind them. A typed
    // sum before discount gives way to the price with margin shown, as it would before saving.
    OrderGridRow row = loadedItemRow(cases[3].item, 20);
    OrderHeaderValues header{20, 5, 0, 0};
    for (const int col : {0, 2, 7}) {
        recalcRow(row, col, false, header);
        EXPECT_EQ(row[colSumBeforeDiscount], QStringLiteral("11866,50")) << col;
        EXPECT_EQ(row[colSum], QStringLiteral("11273,18")) << col;
    }
    row = loadedItemRow(cases[5].item, 0);
    header = {};
    recalcRow(row, 0, false, header);
    EXPECT_EQ(row[colSumBeforeDiscount], QStringLiteral("99,99"));
    EXPECT_EQ(row[colSum], QStringLiteral("99,99"));
}

TEST(NewOrderRulesTest, StoredCellsAreShownOnlyWhileTheyStillFitTheRow) {
    struct Case {
        const char* name;
        StoredItem item;
        double orderMargin;
        bool fits;
        const char *m, *s;
    };
    const Case cases[] = {
        // 100,00 typed as the sum of seven: the price 14,29 is its share, 7 x 14,29 = 100,03.
        {"a sum before discount typed over seven pieces",
         {1, QStringLiteral("Ролета захисна, a"), 7, 10, 0, 45.5, 100, 14.29, 100},
         0,
         true,
         "14,29",
         "100,00"},
        // 66666,67 typed over 100000,00 leaves the discount 33,33, whose sum would be 66670,00.
        {"a sum typed over a large sum before discount",
         {2, QStringLiteral("Ролета захисна, b"), 1, 90000, 33.33, 45.5, 66666.67, 100000, 100000},
         0,
         true,
         "100000,00",
         "100000,00"},
        // Another computer's older program made it 3 pieces and stored the sum 3 x 110 x 0,95,
        // leaving the 110,00 and 220,00 that two pieces showed.
        {"an older program's new quantity",
         {3, QStringLiteral("Ролета захисна, c"), 3, 100, 5, 45.5, 313.5, 110, 220},
         10,
         false,
         "110,00",
         "330,00"},
        // The same with a new price: 2 x 132 x 0,95 = 250,80 beside the old 110,00 and 220,00.
        {"an older program's new price",
         {4, QStringLiteral("Ролета захисна, d"), 2, 120, 5, 45.5, 250.8, 110, 220},
         10,
         false,
         "132,00",
         "264,00"},
        {"a sum before discount that is not the quantity's",
         {5, QStringLiteral("Ролета захисна, e"), 2, 100, 0, 45.5, 220, 110, 200},
         10,
         false,
         "110,00",
         "220,00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(storedCellsFit(c.item), c.fits) << c.name;
        const OrderGridRow row = loadedItemRow(c.item, c.orderMargin);
        EXPECT_EQ(row[colPriceWithMargin], QString::fromUtf8(c.m)) << c.name;
        EXPECT_EQ(row[colSumBeforeDiscount], QString::fromUtf8(c.s)) << c.name;
        EXPECT_EQ(row[colSum], fixedText(c.item.cost, 2)) << c.name;
        EXPECT_EQ(row[colDiscount], fixedText(c.item.discount, 2)) << c.name;
    }
}

namespace {

StoredItem storedWithoutShownCells(int number, double price, double discount, double cost) {
    return {number, QStringLiteral("Ролета захисна, %1").arg(number), 1, price, discount, 45.5, cost, {}, {}};
}

QStringList sums(const std::vector<OrderGridRow>& rows) {
    QStringList texts;
    for (const OrderGridRow& row : rows)
        texts << row[colSum];
    return texts;
}

} // namespace

TEST(NewOrderRulesTest, AnOrderStoredWithoutTheShownCellsAddsUpToTheTotalItStored) {
    // At 3 % off, 100,15 gives 97,1455 and 100,10 gives 97,097: the rows showed 97,15 and 97,10,
    // and "Всього" counted 194,2425, stored as 194,24 (203,954625 with an installation of 5 %,
    // stored as 203,95; 213,66675 with 10 %, stored as 213,67).
    const StoredItem farther = storedWithoutShownCells(1, 100.15, 3, 97.15);
    const StoredItem nearer = storedWithoutShownCells(2, 100.1, 3, 97.1);
    StoredItem kept = farther; // the same row stored with the cells it showed
    kept.priceWithMargin = 100.15;
    kept.sumBeforeDiscount = 100.15;
    struct Case {
        const char* name;
        std::vector<StoredItem> items;
        OrderHeaderValues header;
        double storedTotal;
        const char* total;
        QStringList sums; // of the rows in their order
    };
    const QString f = QStringLiteral("97,15"), n = QStringLiteral("97,10");
    const Case cases[] = {
        {"the row farthest from its kopiyka gives it",
         {farther, nearer},
         {},
         194.24,
         "194,24",
         {QStringLiteral("97,14"), n}},
        {"the same with an installation percent",
         {farther, nearer},
         {0, 0, 5, 0},
         203.95,
         "203,95",
         {QStringLiteral("97,14"), n}},
        // 300,15 gives 291,1455 as well, and 291,14 still gives 3,00 %.
        {"a row that goes on showing its discount gives it first",
         {farther, storedWithoutShownCells(2, 300.15, 3, 291.15)},
         {},
         388.29,
         "388,29",
         {f, QStringLiteral("291,14")}},
        // One row read as old rounds by half a kopiyka at most: the other kopiyka is not its own.
        {"a row stored with its cells keeps them, and one row alone gives no kopiyka",
         {kept, nearer},
         {},
         194.24,
         "194,25",
         {f, n}},
        {"four rows give two kopiykas, one each",
         {farther, farther, farther, farther},
         {},
         388.58,
         "388,58",
         {QStringLiteral("97,14"), QStringLiteral("97,14"), f, f}},
        {"three kopiykas of four rows are more than their rounding",
         {farther, farther, farther, farther},
         {},
         388.57,
         "388,60",
         {f, f, f, f}},
        // 666,68 typed at 33,33 % off 1000,00 (666,70 unrounded) beside three rows without a
        // discount: the two kopiykas the total asks for would move that one row by both.
        {"a row gives one kopiyka at most",
         {storedWithoutShownCells(1, 1000, 33.33, 666.68), storedWithoutShownCells(2, 10, 0, 10),
          storedWithoutShownCells(3, 10, 0, 10), storedWithoutShownCells(4, 10, 0, 10)},
         {},
         696.7,
         "696,68",
         {QStringLiteral("666,68"), QStringLiteral("10,00"), QStringLiteral("10,00"),
          QStringLiteral("10,00")}},
        // 77777,77 typed at 22,22 % off 100000,00 leaves 77780,00 unrounded, which the older
        // program's "Всього" counted: 2,23 UAH that no rounding explains.
        {"a sum typed over moves no further than rounding explains",
         {storedWithoutShownCells(1, 100000, 22.22, 77777.77)},
         {},
         77780,
         "77777,77",
         {QStringLiteral("77777,77")}},
        {"an installation that rounds past the stored total",
         {farther, nearer},
         {0, 0, 10, 0},
         213.67,
         "213,68",
         {f, n}},
        {"a total that adds up already", {farther}, {}, 97.15, "97,15", {f}},
        {"a total no kopiyka of a row reaches", {farther, nearer}, {}, 194.2, "194,25", {f, n}},
        {"rows without a discount have no kopiyka to give",
         {storedWithoutShownCells(1, 97.15, 0, 97.15), storedWithoutShownCells(2, 97.1, 0, 97.1)},
         {},
         194.24,
         "194,25",
         {f, n}},
        {"an order stored with its cells", {kept, kept}, {}, 194.29, "194,30", {f, f}},
    };
    for (const Case& c : cases) {
        std::vector<OrderGridRow> rows = loadedOrderRows(c.items, c.header, c.storedTotal);
        EXPECT_EQ(sums(rows), c.sums) << c.name;
        EXPECT_EQ(fixedText(orderTotals(rows, c.header).total, 2), QString::fromUtf8(c.total)) << c.name;
        // What a row shows stays put through every pass that leaves its values, as a sum typed
        // over does (a discount or a sum before discount typed in works the sum out anew, and a
        // pass over the sum shows the discount the sum gives).
        OrderHeaderValues header = c.header;
        for (OrderGridRow& row : rows) {
            const OrderGridRow read = row;
            for (const int col : {1, 2, 4, 5}) {
                recalcRow(row, col, false, header);
                EXPECT_EQ(row.cells, read.cells) << c.name << ", column " << col;
            }
        }
    }
    // Without a stored total the rows are as each reads.
    EXPECT_EQ(sums(loadedOrderRows({farther, nearer}, {}, std::nullopt)), QStringList({f, n}));
}

// A quantity is judged as the window shows it, with three decimals: one that shows as 0,000 or as
// 100000,000 is refused as those are.
TEST(NewOrderRulesTest, AQuantityIsJudgedAsShown) {
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {
        {"0,0004", true}, {"0,0005", false}, {"1,2345", false}, {"99999,999", false}, {"99999,9996", true}};
    for (const auto& c : cases)
        EXPECT_EQ(itemValueRefusal(1, colQuantity, QString::fromUtf8(c.typed)).has_value(), c.refused)
            << c.typed;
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
