// The costing sheet's rules: which lines land in which list and row for each mode and kind of
// item, the group totals and summary rows, sums as displayed, and where the scan of the lines ends.
#include "orders/CalculationRules.h"
#include "tests/orders/CostingFixture.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

using namespace orders;
using namespace orders::costing;
using namespace Qt::StringLiterals;

namespace {

// "c0|c2|c10" of every data row: number, name and sum of the main list.
QStringList mainRows(const CostingTable& table) {
    QStringList rows;
    // Row 0 holds the column headings, so the data starts at row 1; a blank row in the main list
    // still comes out, as "||".
    for (int row = 1; row < table.rowCount(); ++row)
        rows << table.cell(row, 0) + QLatin1Char('|') + table.cell(row, 2) + QLatin1Char('|') +
                    table.cell(row, 10);
    return rows;
}

// "c0|c2|c13" of every data row of a group list up to its total row.
QStringList groupRows(const CostingTable& table) {
    QStringList rows;
    for (int row = 1; row < table.rowCount(); ++row) {
        const QString text = table.cell(row, 0) + QLatin1Char('|') + table.cell(row, 2) + QLatin1Char('|') +
                             table.cell(row, 13);
        // A group list keeps its designed rows when it has few lines, so blank rows are dropped
        // wherever they stand. A gap between two lines would therefore show only in the row
        // numbers, not as a "||" entry.
        if (text != QStringLiteral("||"))
            rows << text;
    }
    return rows;
}

QStringList list(std::initializer_list<const char*> texts) {
    QStringList result;
    for (const char* text : texts)
        result << QString::fromUtf8(text);
    return result;
}

// One expectation serves both modes, because a roller shutter gets the same list in each. The
// label leaves its number column empty, which tells the total row from a line.
const QStringList rollerRows =
    list({"1|Назва R1|2,000", "2|Назва R2|2,000", "3|Назва R3|2,000", "|СОБІВАРТІСТЬ|6,000"});

} // namespace

TEST(CalculationRulesTest, ModeAndKindOfItemDecideTheLists) {
    // The five rows carry the group totals, and the last adds them: 115,000 + 35,700 + 122,210 +
    // 120,000 + 1,000 = 393,910. The two lines K1 and K2 are not in it; they make up the
    // calculation list instead, 1080,000 + 100,000 = 1180,000.
    const QStringList doorSummary =
        list({"1|Панелі|115,000", "2|Направляючі|35,700", "3|Пружина та вал|122,210", "4|Замки|120,000",
              "5|Інше|1,000", "|СОБІВАРТІСТЬ|393,910"});
    struct Case {
        const char* name;
        CostingMode mode;
        bool door;
        QStringList main;
        bool tabs;
        // No value means that the sheet asks for no particular height and the window keeps its
        // own. A door's production sheet asks for one row more than its main list has (7 rows give
        // 8), a roller shutter's for exactly its rows (5 give 5).
        std::optional<int> heightInRows;
    };
    const Case cases[] = {
        {"door, production", CostingMode::Production, true, doorSummary, true, 8},
        {"door, calculation", CostingMode::Calculation, true,
         list({"1|Назва K1|1080,000", "2|Назва K2|100,000", "|ВСЬОГО:|1180,000"}), false, std::nullopt},
        {"roller, production", CostingMode::Production, false, rollerRows, false, 5},
        {"roller, calculation", CostingMode::Calculation, false, rollerRows, false, 5},
    };
    for (const Case& c : cases) {
        const CostingSheet sheet =
            buildCostingSheet(c.mode, QString::fromUtf8(c.door ? CostingDoorText : CostingRollerText),
                              c.door ? costingDoor() : costingRoller());
        EXPECT_EQ(sheet.doorItem, c.door) << c.name;
        EXPECT_EQ(mainRows(sheet.main), c.main) << c.name;
        EXPECT_EQ(sheet.groupTabsVisible, c.tabs) << c.name;
        EXPECT_EQ(sheet.heightInRows, c.heightInRows) << c.name;
        // The end is the place just after the last line, counted from 1: three roller shutter
        // lines give 4, and an item without lines gives 1.
        EXPECT_EQ(sheet.endLine, c.door ? 9 : 4) << c.name;
    }
}

TEST(CalculationRulesTest, DoorProductionListsEveryGroupOnItsTabWithItsTotal) {
    const CostingSheet sheet =
        buildCostingSheet(CostingMode::Production, QString::fromUtf8(CostingDoorText), costingDoor());
    // The array counts groups from 0, while a line carries its group number from 1, so the lines
    // of group 1 are in groups[0]. Each total here is the figure that the group's row shows in the
    // main list's summary.
    const QStringList expected[GroupCount] = {
        list({"1|Назва P1|100,000", "2|Назва P2|15,000", "|ВСЬОГО|115,000"}),
        list({"1|Назва T1|35,700", "|ВСЬОГО|35,700"}),
        list({"1|Назва S1|122,210", "|ВСЬОГО|122,210"}),
        list({"1|Назва L1|120,000", "|ВСЬОГО|120,000"}),
        list({"1|Назва O1|1,000", "|ВСЬОГО|1,000"}),
    };
    for (size_t g = 0; g < GroupCount; ++g) {
        EXPECT_EQ(groupRows(sheet.groups[g]), expected[g]) << "group " << g + 1;
        // Few lines do not shrink a group list: the total follows the last line directly and the
        // rest of the designed rows stay blank.
        EXPECT_EQ(sheet.groups[g].rowCount(), DesignedRowCount) << "group " << g + 1;
    }
    // A whole line row: article number, weight, the two flags, and the numbers as displayed.
    EXPECT_EQ(sheet.groups[0].rows[1],
              (std::vector<QString>{u"1"_s, u"P1-al"_s, u"Назва P1"_s, u"12,500"_s, u"+"_s, QString(),
                                    u"шт"_s, u"2,500"_s, u"4"_s, u"10,000"_s, u"10,000"_s, u"0,0"_s, u"0,0"_s,
                                    u"100,000"_s}));
    // P1 above has its plus in column 4 and nothing in column 5, and zeros in both percentage
    // columns. This line of the next group covers the second flag and a percentage that is not
    // zero.
    EXPECT_EQ(sheet.groups[1].cell(1, 5), u"+"_s);
    EXPECT_EQ(sheet.groups[1].cell(1, 12), u"5,0"_s);
    // The main list keeps seven rows; the priced lines appear nowhere.
    EXPECT_EQ(sheet.main.rowCount(), 7);
    // Row 6 is the total row, which has no article number.
    EXPECT_EQ(sheet.main.cell(6, 1), QString());
}

TEST(CalculationRulesTest, AMainListRowShowsTheLineWithItsArticleNumber) {
    // The sum compounds the two percentages on unrounded values: 1,25 x 3 = 3,75, times 12,5 is
    // 46,875, plus 10,06 % is 51,590625, plus 2,5 % is 52,8804, shown as 52,880. Taking the
    // displayed 10,1 % would give 52,900, and adding the percentages together first would give
    // 52,763.
    const CostingSheet sheet = buildCostingSheet(CostingMode::Calculation, QString::fromUtf8(CostingDoorText),
                                                 costingItem({{"K1", 1.25, 3, 12.5, 10.06, 2.5}}));
    EXPECT_EQ(sheet.main.rows[1],
              (std::vector<QString>{u"1"_s, u"K1-al"_s, u"Назва K1"_s, u"шт"_s, u"1,250"_s, u"3"_s,
                                    u"3,750"_s, u"12,500"_s, u"10,1"_s, u"2,5"_s, u"52,880"_s}));
}

TEST(CalculationRulesTest, TotalsAddTheLineSumsAsDisplayed) {
    // Three lines of 2,0004: the exact sum 6,0012 would show 6,001.
    const CostingSheet roller =
        buildCostingSheet(CostingMode::Production, QString::fromUtf8(CostingRollerText), costingRoller());
    EXPECT_EQ(roller.main.cell(4, 10), u"6,000"_s);
    // The last number of a line is its group, so two lines go to the panels and one to the guides.
    // Exact sums would show 4,001 for the panels (4,0008) and 6,001 for the whole door (6,0012).
    // Rounding each line first gives 4,000 and 2,000, and the summary adds those.
    const CostingSheet door = buildCostingSheet(
        CostingMode::Production, QString::fromUtf8(CostingDoorText),
        costingItem(
            {{"P1", 1, 1, 2.0004, 0, 0, 1}, {"P2", 1, 1, 2.0004, 0, 0, 1}, {"T1", 1, 1, 2.0004, 0, 0, 2}}));
    EXPECT_EQ(groupRows(door.groups[0]).last(), u"|ВСЬОГО|4,000"_s);
    EXPECT_EQ(door.main.cell(6, 10), u"6,000"_s);
}

TEST(CalculationRulesTest, TheScanPassesOneEmptyPlaceAndStopsAtTwo) {
    // Places 1, 2, 4 and 7 filled: place 3 is passed over, the empty places 5 and 6 end the list.
    const ItemBuffers lines =
        costingItem({{"R1", 1, 1, 1}, {"R2", 1, 1, 2}, {""}, {"R4", 1, 1, 4}, {""}, {""}, {"R7", 1, 1, 7}});
    const CostingSheet roller =
        buildCostingSheet(CostingMode::Production, QString::fromUtf8(CostingRollerText), lines);
    // The end is the first of the two empty places, so R7 is never reached: the totals below are 1
    // + 2 + 4 = 7, not 14.
    EXPECT_EQ(roller.endLine, 5);
    // A roller shutter's row stands at the place of its line, so the empty place 3 leaves a blank
    // row and R4 keeps number 4.
    EXPECT_EQ(mainRows(roller.main), list({"1|Назва R1|1,000", "2|Назва R2|2,000", "||", "4|Назва R4|4,000",
                                           "|СОБІВАРТІСТЬ|7,000"}));
    const CostingSheet door =
        buildCostingSheet(CostingMode::Calculation, QString::fromUtf8(CostingDoorText), lines);
    // A door's calculation list numbers the lines it takes one after another, so the same gap
    // disappears and R4 becomes number 3.
    EXPECT_EQ(mainRows(door.main),
              list({"1|Назва R1|1,000", "2|Назва R2|2,000", "3|Назва R4|4,000", "|ВСЬОГО:|7,000"}));
}

TEST(CalculationRulesTest, AnItemWithoutLinesShowsOnlyItsZeroTotal) {
    struct Case {
        const char* name;
        CostingMode mode;
        const char* text;
        QStringList main;
    };
    // The production summary of a door has its five group rows even when no group has a line; the
    // other lists shrink to the total alone.
    const Case cases[] = {
        {"roller", CostingMode::Production, CostingRollerText, list({"|СОБІВАРТІСТЬ|0,000"})},
        {"door, calculation", CostingMode::Calculation, CostingDoorText, list({"|ВСЬОГО:|0,000"})},
        {"door, production", CostingMode::Production, CostingDoorText,
         list({"1|Панелі|0,000", "2|Направляючі|0,000", "3|Пружина та вал|0,000", "4|Замки|0,000",
               "5|Інше|0,000", "|СОБІВАРТІСТЬ|0,000"})},
    };
    for (const Case& c : cases) {
        const CostingSheet sheet = buildCostingSheet(c.mode, QString::fromUtf8(c.text), ItemBuffers());
        EXPECT_EQ(sheet.endLine, 1) << c.name;
        EXPECT_EQ(mainRows(sheet.main), c.main) << c.name;
    }
}

TEST(CalculationRulesTest, ListsGrowToHoldEveryLine) {
    // 35 panels: the panel list holds all of them and its total after the designed 30 rows.
    std::vector<CostingLineRow> panels(35, CostingLineRow{"P", 1, 1, 1, 0, 0, 1});
    ItemBuffers door;
    // Each panel is built as the first line of an item of its own and added from there, because
    // addLine takes a finished line.
    for (const CostingLineRow& row : panels)
        door.addLine(costingItem({row}).line(1));
    const CostingSheet production =
        buildCostingSheet(CostingMode::Production, QString::fromUtf8(CostingDoorText), door);
    // The heading row, 35 lines and the total make 37 rows, so the total stands in row 36.
    EXPECT_EQ(production.groups[0].rowCount(), 37);
    EXPECT_EQ(production.groups[0].cell(35, 0), u"35"_s);
    EXPECT_EQ(production.groups[0].cell(36, 2), u"ВСЬОГО"_s);
    EXPECT_EQ(production.groups[0].cell(36, 13), u"35,000"_s);
    // The main list grows as well, although the summary needs only six data rows, and the height
    // asked for follows it with one row more, as 7 rows gave 8 for the small door.
    EXPECT_EQ(production.main.rowCount(), 36);
    EXPECT_EQ(production.heightInRows, 37);

    // A roller shutter of all 129 lines: the total takes row 130, the window keeps its height.
    ItemBuffers roller;
    // The loop has no body because addLine does the work and returns false once the item is full,
    // which ends it.
    while (roller.addLine(costingItem({{"R", 1, 1, 1}}).line(1))) {
    }
    const CostingSheet full =
        buildCostingSheet(CostingMode::Production, QString::fromUtf8(CostingRollerText), roller);
    EXPECT_EQ(full.endLine, MaxCalcLines);
    EXPECT_EQ(full.main.rowCount(), MaxCalcLines + 1);
    EXPECT_EQ(full.main.cell(129, 0), u"129"_s);
    EXPECT_EQ(full.main.cell(130, 10), u"129,000"_s);
    EXPECT_EQ(full.heightInRows, std::nullopt);
}

TEST(CalculationRulesTest, DoorItemsAreKnownByTheirMake) {
    // The make decides, not the words for a garage door: the same text without a make, or with the
    // make's name one letter short, is not a door. Words after the make do not matter.
    const struct {
        const char* text;
        bool door;
    } cases[] = {
        {"Гаражні ворота Brevask, 2500x2125", true},
        {"Гаражні ворота Brevask Industrial, 4000x4000", true},
        {"Гаражні ворота Quelmo, 2500x2125", true},
        {"Гаражні ворота Quelm, 2500x2125", false},
        {"Гаражні ворота, 2500x2125", false},
        {"Ролета захисна, 1000x1000", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isDoorItem(QString::fromUtf8(c.text)), c.door) << c.text;
}

TEST(CalculationRulesTest, NumbersShowTenSignificantDigitsWithADecimalComma) {
    // A value is cut to ten significant digits before its decimals are filled in: 12345678,98765
    // becomes 12345678,99 and then shows a zero as its third decimal. A negative value that rounds
    // to zero loses its minus sign.
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {2.0004, 3, "2,000"},
        {2.0005001, 3, "2,001"},
        {17.26, 1, "17,3"},
        {1234567.891, 3, "1234567,891"},
        {12345678.98765, 3, "12345678,990"},
        {-0.0001, 3, "0,000"},
        {0, 1, "0,0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(costingNumber(c.value, c.decimals), QString::fromUtf8(c.text)) << c.value;
}

TEST(CalculationRulesTest, KindsOneAndTwoAreTheTwoModes) {
    EXPECT_EQ(costingModeForKind(1), CostingMode::Calculation);
    EXPECT_EQ(costingModeForKind(2), CostingMode::Production);
    // The numbers on either side of the two kinds give no mode instead of falling back to one of
    // them.
    EXPECT_EQ(costingModeForKind(0), CostingMode::None);
    EXPECT_EQ(costingModeForKind(3), CostingMode::None);
}
