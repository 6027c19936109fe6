// The costing sheet window over an order window: what its grids and tabs show in each mode, that
// the order window's commands open it modally for their own item, and its export command.
#include "orders/CostingWorkbook.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/Calculation.h"
#include "tests/orders/CostingFixture.h"
#include "tests/orders/OrderWindowSupport.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"
#include "tests/support/XlsxReader.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <memory>

using namespace orders;

namespace {

QString gridText(const QTableWidget* grid, int row, int column) {
    // Rows are counted as in the costing tables, where row 0 is the heading. The grid keeps its
    // headings apart, so row 1 of a table is row 0 here. A cell without an item reads as empty
    // text, so a missing row fails a comparison instead of crashing.
    const QTableWidgetItem* item = grid->item(row - 1, column);
    return item ? item->text() : QString();
}

int visibleGroupTabs(const TfrmCalculation& sheet) {
    int visible = 0;
    // Counting starts at 1 to leave out the main list's tab, which stands first.
    for (int tab = 1; tab <= costing::GroupCount; ++tab)
        visible += sheet.pcCalculation->isTabVisible(tab) ? 1 : 0;
    return visible;
}

class CalculationWindowTest : public OrderWindowTest {
protected:
    // A new order window holding one item.
    TfrmNewOrder* orderWithItem(const char* itemText, const ItemBuffers& lines) {
        TfrmNewOrder* window = openOrder(QStringLiteral("new"));
        // The ASSERT macros return from a function without a value, so they cannot be used in this
        // one, which returns the window.
        EXPECT_NE(window, nullptr);
        OrderGridRow row;
        row[colName] = u8(itemText);
        // Two pieces are ordered, yet the totals expected below are the ones the rules give for
        // the item's lines alone: the sheet costs one piece.
        row[colQuantity] = QStringLiteral("2,000");
        // The item goes straight into the document, past the grid, so the window has to be told of
        // the change before its row can be selected. The selected row is the item whose sheet
        // opens.
        window->document().appendItem(row, lines);
        window->documentChanged();
        window->setSelectedCell(1, colName);
        return window;
    }
    static std::unique_ptr<TfrmCalculation> sheetFor(TfrmNewOrder* window, int kind) {
        // The pointer takes ownership of the sheet, so it is freed when the test or the loop pass
        // ends, while the order window still exists.
        std::unique_ptr<TfrmCalculation> sheet(TfrmCalculation::CreateForOrderItem(*window, kind));
        sheet->show(); // shown without waiting, filled as it shows, its grids laid out
        // Handling the waiting events lets the layout finish; the widths and heights read later
        // would otherwise not be final.
        QCoreApplication::processEvents();
        return sheet;
    }
};

} // namespace

TEST_F(CalculationWindowTest, TheGridsShowEachModeAndKindOfItem) {
    struct Case {
        const char* name;
        const char* itemText;
        int kind;
        int groupTabs;
        int mainRows; // data rows of sgCalculation
        int totalRow;
        const char* totalLabel;
        const char* total;
        int height;
    };
    // A sheet that asks for a height gets 21 pixels a row plus 100: 8 rows give 268 and 5 rows
    // give 205. The door's calculation asks for none and keeps 600. The row counts leave out the
    // heading, so a main list of 7 rows shows 6, and the total is the last of them.
    const Case cases[] = {
        {"door, production", CostingDoorText, 2, 5, 6, 6, "СОБІВАРТІСТЬ", "393,910", 21 * 8 + 100},
        {"door, calculation", CostingDoorText, 1, 0, 3, 3, "ВСЬОГО:", "1180,000", 600},
        {"roller, production", CostingRollerText, 2, 0, 4, 4, "СОБІВАРТІСТЬ", "6,000", 21 * 5 + 100},
        {"roller, calculation", CostingRollerText, 1, 0, 4, 4, "СОБІВАРТІСТЬ", "6,000", 21 * 5 + 100},
    };
    for (const Case& c : cases) {
        // This compares addresses, not texts. It works because the table holds the very constant
        // compared with; a case with its own copy of the text would be taken for a roller shutter.
        const bool door = c.itemText == CostingDoorText;
        TfrmNewOrder* window = orderWithItem(c.itemText, door ? costingDoor() : costingRoller());
        const std::unique_ptr<TfrmCalculation> sheet = sheetFor(window, c.kind);
        EXPECT_EQ(sheet->windowTitle(), u8("Калькуляція")) << c.name;
        EXPECT_EQ(visibleGroupTabs(*sheet), c.groupTabs) << c.name;
        EXPECT_EQ(sheet->pcCalculation->currentWidget(), sheet->tsMain) << c.name;
        EXPECT_EQ(sheet->sgCalculation->rowCount(), c.mainRows) << c.name;
        EXPECT_EQ(gridText(sheet->sgCalculation, c.totalRow, 2), u8(c.totalLabel)) << c.name;
        EXPECT_EQ(gridText(sheet->sgCalculation, c.totalRow, 10), u8(c.total)) << c.name;
        EXPECT_EQ(sheet->height(), c.height) << c.name;
        EXPECT_EQ(sheet->width(), 1000) << c.name;
        // The names take their share of the grid, less what the other columns need beyond theirs;
        // every column is seen.
        const QTableWidget* grid = sheet->sgCalculation;
        // The widths are added up because a sum above the viewport's width would push the last
        // columns out of sight, among them the sums.
        int total = 0;
        for (int column = 0; column < grid->columnCount(); ++column)
            total += grid->columnWidth(column);
        EXPECT_LE(grid->columnWidth(2), grid->viewport()->width() * 35 / 100) << c.name;
        EXPECT_GE(grid->columnWidth(2), grid->viewport()->width() / 4) << c.name;
        EXPECT_LE(total, grid->viewport()->width()) << c.name;
        EXPECT_EQ(sheet->sgCalculation->horizontalHeaderItem(10)->text(), u8("Сума")) << c.name;
    }
}

TEST_F(CalculationWindowTest, TheDoorsGroupTabsEndWithTheirTotals) {
    TfrmNewOrder* window = orderWithItem(CostingDoorText, costingDoor());
    const std::unique_ptr<TfrmCalculation> sheet = sheetFor(window, 2);
    // The total follows the group's lines, so its row is their number plus one: two panels put it
    // in row 3, a single line in row 2. Here groups count from 1, unlike the array of groups in
    // the costing sheet.
    const struct {
        int group;
        int totalRow;
        const char* total;
    } cases[] = {{1, 3, "115,000"}, {2, 2, "35,700"}, {3, 2, "122,210"}, {4, 2, "120,000"}, {5, 2, "1,000"}};
    for (const auto& c : cases) {
        const QTableWidget* grid = sheet->groupGrid(c.group);
        EXPECT_EQ(grid->columnCount(), costing::GroupColumnCount) << c.group;
        EXPECT_EQ(gridText(grid, c.totalRow, 2), u8("ВСЬОГО")) << c.group;
        EXPECT_EQ(gridText(grid, c.totalRow, 13), u8(c.total)) << c.group;
    }
    EXPECT_EQ(sheet->sgCalcPanels->objectName(), u8("sgCalcPanels"));
    EXPECT_EQ(gridText(sheet->sgCalcPanels, 1, 1), u8("P1-al"));
    EXPECT_EQ(gridText(sheet->sgCalcPanels, 1, 4), u8("+"));
    // The fourth tab has a longer title than the row of the same group in the main list's summary,
    // which reads "Замки".
    EXPECT_EQ(sheet->pcCalculation->tabText(4), u8("Автоматика, замок та додаткові опції"));
}

TEST_F(CalculationWindowTest, TheCommandsOpenTheSheetOfTheirOwnOrderWindowModally) {
    TfrmNewOrder* door = orderWithItem(CostingDoorText, costingDoor());
    // With the roller shutter's window opened after the door's, a command that took the newest
    // window instead of its own would show 6,000 for the door instead of 393,910.
    TfrmNewOrder* roller = orderWithItem(CostingRollerText, costingRoller()); // opened last
    struct Seen {
        bool modal = false;
        QString label, total;
    };
    const auto run = [](TfrmNewOrder* window, void (TfrmNewOrder::*command)(), int totalRow) {
        // The timer's function shares ownership of the result, so it can still write there if it
        // runs only after this call has returned, as when the command opens no sheet.
        auto seen = std::make_shared<Seen>();
        // The command does not return while its modal sheet is open, so the look at the sheet is
        // queued beforehand and runs inside the sheet's own event loop.
        QTimer::singleShot(0, [seen, totalRow] {
            auto* sheet = qobject_cast<TfrmCalculation*>(QApplication::activeModalWidget());
            // With no sheet open the result keeps its defaults, and the comparisons after the call
            // fail on them.
            if (sheet == nullptr)
                return;
            *seen = {sheet->isModal(), gridText(sheet->sgCalculation, totalRow, 2),
                     gridText(sheet->sgCalculation, totalRow, 10)};
            // Closing the sheet ends its event loop; without this the command would never return
            // and the test would hang.
            sheet->mmExit->trigger();
        });
        window->prepareOrderMenu();
        (window->*command)();
        return *seen;
    };
    const Seen production = run(door, &TfrmNewOrder::paProductionClick, 6);
    EXPECT_TRUE(production.modal);
    EXPECT_EQ(production.label, u8("СОБІВАРТІСТЬ"));
    EXPECT_EQ(production.total, u8("393,910"));
    const Seen calculation = run(door, &TfrmNewOrder::paCalculationClick, 3);
    EXPECT_EQ(calculation.label, u8("ВСЬОГО:"));
    EXPECT_EQ(calculation.total, u8("1180,000"));
    const Seen rollerProduction = run(roller, &TfrmNewOrder::paProductionClick, 4);
    EXPECT_EQ(rollerProduction.total, u8("6,000"));
    // A closed sheet is freed: nothing of it stays with the order windows.
    flushEvents();
    EXPECT_TRUE(door->findChildren<TfrmCalculation*>().isEmpty());
    EXPECT_TRUE(roller->findChildren<TfrmCalculation*>().isEmpty());
}

TEST_F(CalculationWindowTest, TheWindowRoundsEachLineWhereTheWorkbookKeepsTheExactSum) {
    TfrmNewOrder* window = orderWithItem(CostingRollerText, costingRoller());
    // A slash and a colon cannot stand in every file name. The workbook's name is made from the
    // order's number only, so the client's name reaches its cell unchanged.
    window->edtClient->setText(u8("Світло/Тінь: Київ"));
    const std::unique_ptr<TfrmCalculation> sheet = sheetFor(window, 2);
    for (int row = 1; row <= 3; ++row)
        EXPECT_EQ(gridText(sheet->sgCalculation, row, 10), u8("2,000")) << row;
    EXPECT_EQ(gridText(sheet->sgCalculation, 4, 10), u8("6,000"));

    const QString path = sheet->mmExportToExcelClick();
    EXPECT_EQ(path, environment->appDir() + QStringLiteral("/Export/ProductCalculation_") +
                        window->edtNumber->text() + QStringLiteral(".xlsx"));
    const XlsxContent file = readXlsx(path);
    // The tolerance is far smaller than the 0,0004 that rounding to three decimals would remove.
    // Three times 2,0004 is 6,0012 in the total cell, where the window shows 6,000.
    for (const char* cell : {"O7", "O8", "O9"})
        EXPECT_NEAR(file.value(QString::fromLatin1(cell)).toDouble(), 2.0004, 1e-12) << cell;
    EXPECT_EQ(file.value(QStringLiteral("C10")).toString(), u8("Собівартість"));
    EXPECT_NEAR(file.value(QStringLiteral("O10")).toDouble(), 6.0012, 1e-12);
    EXPECT_EQ(file.value(QStringLiteral("D4")).toString(), u8("Світло/Тінь: Київ"));
    // Comparing the whole list also proves that the export showed one message and nothing else.
    EXPECT_EQ(environment->dialogs().texts(), QStringList{CostingSavedText});
}

TEST_F(CalculationWindowTest, AFailedOrEmptyExportKeepsTheSheetOpen) {
    TfrmNewOrder* window = orderWithItem(CostingDoorText, costingDoor());
    // A kind the sheet does not know has nothing to export.
    const std::unique_ptr<TfrmCalculation> unknown = sheetFor(window, 3);
    unknown->show();
    unknown->mmExportToExcel->trigger();
    EXPECT_TRUE(unknown->isVisible());
    EXPECT_EQ(environment->dialogs().texts(), QStringList{NoCostingDataText});
    unknown->mmExit->trigger();
    // The sheet can still be asked after it has closed because the test owns it.
    EXPECT_FALSE(unknown->isVisible());

    // A file where the export folder should be.
    QFile blocker(environment->appDir() + QStringLiteral("/Export"));
    // This also depends on the export above having created no folder: a directory of that name
    // could not be opened as a file.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const std::unique_ptr<TfrmCalculation> sheet = sheetFor(window, 1);
    sheet->show();
    // An empty path is how the export reports its failure to the caller, besides the message it
    // shows.
    EXPECT_TRUE(sheet->mmExportToExcelClick().isEmpty());
    EXPECT_TRUE(sheet->isVisible());
    // The message of the first sheet is still in the list, so only the last one belongs to this
    // export.
    EXPECT_EQ(environment->dialogs().texts().last(), WorkbookFailedText);
    // Esc in a grid leaves the sheet open.
    sheet->sgCalculation->setFocus();
    // A key press that a widget ignores goes on to its parents, and a dialog closes on Esc by
    // default, so the key has to be stopped on its way up. Sending it directly reaches the grid
    // even if the window is not active.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(sheet->sgCalculation, &escape);
    EXPECT_TRUE(sheet->isVisible());
}
