// The costing workbook read back from the written file: layout, ranges, formats and values of
// both kinds, where the file goes, and the command's boxes when there is no data or no folder.
#include "orders/CostingWorkbook.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/WorkbookCommands.h"
#include "platform/sheet/SheetTypes.h"
#include "tests/orders/CostingFixture.h"
#include "tests/orders/WorkbookFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/WorkbookFit.h"

#include <QDir>
#include <QFile>

using namespace orders;
using costing::CostingMode;

namespace {

// Each test gets a fresh fixture with its own TestEnvironment, so recorded dialog texts start
// empty. Workbooks land in the Export folder below the environment's appDir.
class CostingWorkbookTest : public ::testing::Test {
protected:
    // Builds the input for one workbook from a mode, an item text and its lines; order number,
    // date and client are fixed unless a test passes another number.
    static CostingWorkbookInput input(CostingMode mode, const char* itemText, const ItemBuffers& lines,
                                      const QString& orderNumber = QStringLiteral("731")) {
        CostingWorkbookInput in;
        in.mode = mode;
        in.itemText = QString::fromUtf8(itemText);
        in.lines = lines;
        // Taken from the sheet builder for the same mode, text and lines, so both agree on where
        // the lines end. A test that replaces the lines afterwards must set endLine again.
        in.endLine = costing::buildCostingSheet(mode, in.itemText, lines).endLine;
        in.orderNumber = orderNumber;
        in.orderDate = QDate(2025, 6, 3);
        // Slash and colon are not usable in file names on every platform; the name must reach cell
        // D4 unchanged while the file is named after the order number alone.
        in.clientName = u8("Світло/Тінь: Київ");
        return in;
    }
    QString exportFolder() const { return env.appDir() + QStringLiteral("/Export"); }

    TestEnvironment env;
};

} // namespace

TEST_F(CostingWorkbookTest, DoorProductionCostingListsTheProductionLinesInTheirOwnRows) {
    const QString path =
        writeCostingWorkbook(input(CostingMode::Production, CostingDoorText, costingDoor()), env.appDir());
    EXPECT_EQ(path, exportFolder() + QStringLiteral("/ProductCalculation_731.xlsx"));
    const XlsxContent file = readXlsx(path);

    EXPECT_EQ(file.merges, (QStringList{u8("A1:O1"), u8("A2:O2"), u8("A3:O3"), u8("A5:O5")}));
    const double widths[] = {5, 17, 50, 8, 8, 8, 8, 8, 8, 8, 8};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(file.columnWidth(column), widths[column - 1]) << column;
    // The last four columns carry no width of their own, which reads back as nullopt and not as a
    // default number.
    for (int column = 12; column <= 15; ++column)
        EXPECT_EQ(file.columnWidth(column), std::nullopt) << column;
    EXPECT_EQ(file.rowHeight(6), 50.0);

    EXPECT_EQ(columnTexts(file, u8("A"), 6, 6) + columnTexts(file, u8("B"), 6, 6),
              (QStringList{u8("№"), u8("Код")}));
    const char* const headers[] = {"№",      "Код",          "Назва",   "Вага",   "PW",
                                   "BPW",    "Врах. в ціні", "Од.вим.", "К од.",  "К шт.",
                                   "Всього", "Ціна",         "Націнка", "Відхід", "Сума"};
    // cellAddress takes the row first: (6, 15) is O6, the last header.
    for (int column = 1; column <= 15; ++column)
        EXPECT_EQ(file.value(sheet::cellAddress(6, column)).toString(), u8(headers[column - 1])) << column;
    // A line's row is its place plus 6. For P1, K7 is 2.5 * 4 = 10 and O7 is 10 * 10 = 100; T1 in
    // row 9 gives 34 plus 5 % waste, 35.7. The total adds the unrounded sums of six lines: 100 +
    // 15 + 35.7 + 122.21 + 120 + 0.9999 = 393.9099.
    expectValues(file, {
                           {"A1", text("Виробнича калькуляція")},
                           {"A2", text("Замовлення № 731 від 03.06.2025")},
                           {"C4", text("Замовник:")},
                           {"D4", text("Світло/Тінь: Київ")},
                           // Place 1: the kit code, not the article number the window shows.
                           {"A7", 1.0},
                           {"B7", text("P1")},
                           {"C7", text("Назва P1")},
                           {"D7", 12.5},
                           {"E7", text("+")},
                           {"F7", text("")},
                           {"G7", text("+")},
                           {"H7", text("шт")},
                           {"I7", 2.5},
                           {"J7", 4.0},
                           {"K7", 10.0},
                           {"L7", 10.0},
                           {"M7", 0.0},
                           {"N7", 0.0},
                           {"O7", 100.0},
                           {"F9", text("+")},
                           {"N9", 5.0},
                           {"O9", 35.7},
                           {"M10", 10.0},
                           {"G11", text("")},
                           {"O12", 0.9999},
                           // The priced places 7 and 8 are left out; the total row follows place 6.
                           {"C13", text("Собівартість")},
                           {"O13", 393.9099},
                           {"A14", QVariant()},
                           {"O14", QVariant()},
                       });
    // P6 and A14 lie just outside the table, to the right of the header and below the total. They
    // prove that fill and borders end with the table, although the header row's font and alignment
    // run on past its last column.
    expectFormats(
        file,
        {
            {"A1", "Calibri 16, bold, h center, v center"},
            {"A2", "Calibri 12, bold, h center, v center"},
            {"C4", "Calibri 12, bold, h right"},
            {"D4", "Calibri 12, bold"},
            {"A6", "Calibri 11, bold, fill C0C0C0, h center, v center, wrap, borders thin/thin/thin/thin"},
            {"O6", "Calibri 11, bold, fill C0C0C0, h center, v center, wrap, borders thin/thin/thin/thin"},
            {"P6", "Calibri 11, bold, h center, v center, wrap"},
            {"A7", "Calibri 11, h center, v center, borders thin/thin/thin/thin"},
            {"C7", "Calibri 11, wrap, borders thin/thin/thin/thin"},
            {"D7", "Calibri 11, h center, v center, borders thin/thin/thin/thin"},
            {"I7", "Calibri 11, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"J7", "Calibri 11, h center, v center, borders thin/thin/thin/thin"},
            {"L12", "Calibri 11, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"N12", "Calibri 11, format #,##0.0, h center, v center, borders thin/thin/thin/thin"},
            {"I13", "Calibri 12, bold, h center, v center, borders thin/thin/thin/thin"},
            {"O13", "Calibri 12, bold, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"A14", "Calibri 11"},
        });
}

TEST_F(CostingWorkbookTest, CalculationListsThePricedLinesWithoutGaps) {
    const QString path =
        writeCostingWorkbook(input(CostingMode::Calculation, CostingDoorText, costingDoor()), env.appDir());
    // The prefix differs from the production costing's, so both workbooks of one order can lie in
    // the same folder.
    EXPECT_EQ(path, exportFolder() + QStringLiteral("/Calculation_731.xlsx"));
    const XlsxContent file = readXlsx(path);

    EXPECT_EQ(file.merges, (QStringList{u8("A1:K1"), u8("A2:K2"), u8("A3:K3"), u8("A5:K5")}));
    const double widths[] = {5, 15, 45, 8, 8, 8, 8, 8, 8, 8, 10};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(file.columnWidth(column), widths[column - 1]) << column;
    const char* const headers[] = {"№",      "Код",  "Назва",   "Од.вим.", "К од.", "К шт.",
                                   "Всього", "Ціна", "Націнка", "Відхід",  "Сума"};
    for (int column = 1; column <= 11; ++column)
        EXPECT_EQ(file.value(sheet::cellAddress(6, column)).toString(), u8(headers[column - 1])) << column;
    // K1 and K2 sit at places 7 and 8 of the item, yet they are written from row 7 and numbered
    // from 1, unlike the production costing, which keeps the places. K7 is 900 plus 20 % margin,
    // 1080; K8 is 2 * 50 = 100; the total is 1180.
    expectValues(file, {
                           {"A1", text("Калькуляція")},
                           {"A7", 1.0},
                           {"B7", text("K1")},
                           {"C7", text("Назва K1")},
                           {"D7", text("шт")},
                           {"E7", 1.0},
                           {"F7", 1.0},
                           {"G7", 1.0},
                           {"H7", 900.0},
                           {"I7", 20.0},
                           {"J7", 0.0},
                           {"K7", 1080.0},
                           {"A8", 2.0},
                           {"G8", 2.0},
                           {"K8", 100.0},
                           {"C9", text("ВСЬОГО:")},
                           {"K9", 1180.0},
                           {"A10", QVariant()},
                           {"L7", QVariant()},
                       });
    // L7 and A10 are the first cells beyond the table on the right and below, and must be back to
    // the plain default format.
    expectFormats(
        file,
        {
            {"A7", "Calibri 11, h center, v center, borders thin/thin/thin/thin"},
            {"C7", "Calibri 11, wrap, borders thin/thin/thin/thin"},
            {"E7", "Calibri 11, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"F7", "Calibri 11, h center, v center, borders thin/thin/thin/thin"},
            {"H8", "Calibri 11, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"I8", "Calibri 11, format #,##0.0, h center, v center, borders thin/thin/thin/thin"},
            {"E9", "Calibri 12, bold, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"K9", "Calibri 12, bold, format #,##0.000, h center, v center, borders thin/thin/thin/thin"},
            {"L7", "Calibri 11"},
            {"A10", "Calibri 11"},
        });
}

// Prices and sums of thousands, in the lines and in the bold total, get columns wide enough, and
// every column header shows whole in its row.
TEST_F(CostingWorkbookTest, SumsOfThousandsAndEveryHeaderShowWhole) {
    // Rows with a group go into the production costing, those without into the calculation, so one
    // item tests both layouts. P2 alone reaches 2.5 * 4 * 9999.5 = 99995 before margin and waste.
    const ItemBuffers door = costingItem({{"P1", 1, 1, 12345.678, 0, 0, 1},
                                          {"P2", 2.5, 4, 9999.5, 20, 5, 2, 1234.5},
                                          {"K1", 1, 1, 23456.789},
                                          {"K2", 1.5, 2, 4321.25, 10, 2.5}});
    for (const CostingMode mode : {CostingMode::Production, CostingMode::Calculation}) {
        const XlsxContent file =
            readXlsx(writeCostingWorkbook(input(mode, CostingDoorText, door), env.appDir()));
        // Comparing with an empty list, instead of asking isEmpty, makes a failure print the
        // entries that were found.
        EXPECT_EQ(cutCells(file), QStringList())
            << (mode == CostingMode::Production ? "production" : "calculation");
    }
}

TEST_F(CostingWorkbookTest, TheTotalRowFollowsTheLastWrittenLine) {
    struct Case {
        const char* name;
        CostingMode mode;
        const char* text;
        ItemBuffers lines;
        // Expected row of the total: one below the last written line, or row 7, directly under the
        // headers, when the mode has no lines.
        int totalRow;
        double total;
        int emptyRow; // a row above the total without a line, 0 for none
    };
    // The roller's places 1 and 3 take rows 7 and 9, so the total is in row 10 with 2 + 2 * 3 = 8,
    // and row 8 stays empty. In the second case K1 holds place 2 but is no production line: row 8
    // is empty and the total is 5 + 7 = 12, without its 100.
    const Case cases[] = {
        // Every place of a roller shutter in its own row; an empty place stays an empty row.
        {"roller", CostingMode::Production, CostingRollerText,
         costingItem({{"R1", 1, 1, 2}, {""}, {"R3", 1, 2, 3}}), 10, 8, 8},
        // A priced line between production lines keeps its row empty; the total hides no line.
        {"door, priced line between", CostingMode::Production, CostingDoorText,
         costingItem({{"P1", 1, 1, 5, 0, 0, 1}, {"K1", 1, 1, 100}, {"T1", 1, 1, 7, 0, 0, 2}}), 10, 12, 8},
        {"door without production lines", CostingMode::Production, CostingDoorText,
         costingItem({{"K1", 1, 1, 100}}), 7, 0, 0},
        {"door without priced lines", CostingMode::Calculation, CostingDoorText,
         costingItem({{"P1", 1, 1, 5, 0, 0, 1}}), 7, 0, 0},
    };
    for (const Case& c : cases) {
        const XlsxContent file = readXlsx(writeCostingWorkbook(input(c.mode, c.text, c.lines), env.appDir()));
        const bool production = c.mode == CostingMode::Production;
        // The sum column is the last one of each layout, O for production and K for the
        // calculation, so the first case looks at O10.
        const QString total = (production ? u8("O") : u8("K")) + QString::number(c.totalRow);
        EXPECT_EQ(file.value(u8("C%1").arg(c.totalRow)).toString(),
                  production ? u8("Собівартість") : u8("ВСЬОГО:"))
            << c.name;
        EXPECT_NEAR(file.value(total).toDouble(), c.total, 1e-9) << c.name;
        if (c.emptyRow != 0) {
            // An invalid value means the cell has no content at all; an empty text would still be
            // valid and fail here.
            EXPECT_FALSE(file.value(u8("C%1").arg(c.emptyRow)).isValid()) << c.name;
        }
        // The borders reach the total row and stop there.
        EXPECT_EQ(file.format(total).borders.bottom, u8("thin")) << c.name;
        EXPECT_EQ(describe(file.format(u8("A%1").arg(c.totalRow + 1))), u8("Calibri 11")) << c.name;
        // Compares pointers, not characters. That works because the table stores the constant
        // itself; a literal with the same text need not match.
        if (c.text == CostingRollerText) { // weight 0 and no flags
            // A zero weight is written as the number 0, while a flag that is not set leaves its
            // cell without text.
            EXPECT_EQ(file.value(u8("D7")).toDouble(), 0.0);
            EXPECT_TRUE(file.value(u8("E7")).toString().isEmpty());
        }
    }
}

TEST_F(CostingWorkbookTest, PrintsOnA4OnePageWideWithTheColumnHeadersOnEveryPage) {
    // The wide production layout with 15 columns prints landscape, the calculation with 11
    // portrait.
    const std::pair<CostingMode, const char*> cases[] = {{CostingMode::Production, "landscape"},
                                                         {CostingMode::Calculation, "portrait"}};
    for (const auto& [mode, orientation] : cases) {
        const XlsxContent file = readXlsx(writeCostingWorkbook(
            input(mode, CostingRollerText, costingItem({{"R1", 1, 1, 2}})), env.appDir()));
        // 9 is the paper code for A4 in the workbook format.
        EXPECT_EQ(file.page.paperSize, 9) << orientation;
        EXPECT_EQ(file.page.orientation, u8(orientation));
        EXPECT_TRUE(file.page.fitToPage) << orientation;
        // Fixing the width at one page while the height is 0 scales the sheet by its width only,
        // so a long item runs on to further pages instead of shrinking.
        EXPECT_EQ(file.page.fitToWidth, 1) << orientation;
        EXPECT_EQ(file.page.fitToHeight, 0) << orientation << ": as many pages down as the lines need";
        // Row 6 holds the column headers, and as a title row it is repeated at the top of each
        // printed page.
        EXPECT_EQ(file.page.titleRows, u8("6:6")) << orientation;
    }
}

TEST_F(CostingWorkbookTest, FileNamesStayBelowTheExportFolder) {
    // Each slash in the number becomes an underscore, so "12/3" gives 12_3, and "../../etc" keeps
    // its dots but has no separator left to climb out of the folder. An empty number becomes a
    // single underscore, hence the two in Calculation__.xlsx.
    const struct {
        bool production;
        const char* number;
        const char* name;
    } cases[] = {
        {false, "731", "Calculation_731.xlsx"},   {true, "731", "ProductCalculation_731.xlsx"},
        {false, "12/3", "Calculation_12_3.xlsx"}, {true, "../../etc", "ProductCalculation_.._.._etc.xlsx"},
        {false, "", "Calculation__.xlsx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(costingWorkbookPath(c.production, env.appDir(), u8(c.number)),
                  exportFolder() + u8("/") + u8(c.name))
            << c.number;
}

// Exports twice under one order number with different lines. Both runs must give the same path,
// and the second must leave nothing of the first behind.
TEST_F(CostingWorkbookTest, ExportingTheSameItemAgainReplacesItsFile) {
    CostingWorkbookInput in = input(CostingMode::Calculation, CostingDoorText, costingDoor());
    EXPECT_EQ(exportCostingWorkbook(in), exportFolder() + QStringLiteral("/Calculation_731.xlsx"));
    in.lines = costingItem({{"K9", 1, 1, 42}});
    in.endLine = 2; // as the sheet scans the new lines
    const QString path = exportCostingWorkbook(in);
    // The whole folder is listed, so a numbered copy or a leftover temporary file would fail the
    // test too.
    EXPECT_EQ(QDir(exportFolder()).entryList(QDir::Files), QStringList{u8("Calculation_731.xlsx")});
    const XlsxContent file = readXlsx(path);
    EXPECT_EQ(file.value(u8("B7")).toString(), u8("K9"));
    // The first export had K2 in this row. An empty cell shows that the file was written anew and
    // not filled in over the old content.
    EXPECT_FALSE(file.value(u8("B8")).isValid());
    EXPECT_EQ(env.dialogs().texts(), (QStringList{CostingSavedText, CostingSavedText}));
}

TEST_F(CostingWorkbookTest, TheCommandSaysWhenThereIsNoDataOrNoFolder) {
    CostingWorkbookInput none = input(CostingMode::None, CostingDoorText, costingDoor());
    CostingWorkbookInput unfilled = input(CostingMode::Production, CostingDoorText, costingDoor());
    // The lines are still there; endLine 0 alone has to count as no data.
    unfilled.endLine = 0;
    // The two layers report differently: exportCostingWorkbook shows a box and returns an empty
    // path, writeCostingWorkbook throws. Two texts after the loop, one per input, show that the
    // throwing function opens no box itself.
    for (const CostingWorkbookInput& in : {none, unfilled}) {
        EXPECT_TRUE(exportCostingWorkbook(in).isEmpty());
        EXPECT_THROW(writeCostingWorkbook(in, env.appDir()), EWorkbookError);
    }
    EXPECT_EQ(env.dialogs().texts(), (QStringList{NoCostingDataText, NoCostingDataText}));
    EXPECT_EQ(env.dialogs().messages().last().icon, win::MsgIcon::Information);

    // A file where the folder should be: the failure text alone, no file.
    QFile blocker(exportFolder());
    // Opening works only while no Export folder exists, so this also relies on the refused exports
    // above not having created one. Without the blocking file the rest would test nothing, hence
    // ASSERT.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(
        exportCostingWorkbook(input(CostingMode::Calculation, CostingDoorText, costingDoor())).isEmpty());
    // The two earlier messages are still in the list, so only the last one belongs to this export.
    EXPECT_EQ(env.dialogs().texts().last(), WorkbookFailedText);
    EXPECT_EQ(env.dialogs().messages().last().icon, win::MsgIcon::Error);
    // The blocking file must still be a file: a failed export may not remove or replace what
    // stands in the folder's place.
    EXPECT_TRUE(QFileInfo(exportFolder()).isFile());
}
