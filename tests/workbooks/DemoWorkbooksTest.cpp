// Every workbook of the demo orders and of a new order with a garage and an industrial door of
// each brand, a roller shutter and blinds, priced in their windows on the demo catalogue, stored
// and opened again: the order confirmation, the production sheet and both costings of every
// item show each cell whole. (The accounting export is a table for the accounting program to
// read, not a page to print, and keeps the spreadsheet's default widths.)
#include "orders/CalculationRules.h"
#include "orders/CostingWorkbook.h"
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "tests/garagedoors/DemoDoors.h"
#include "tests/support/WorkbookFit.h"
#include "tests/support/XlsxReader.h"
#include "tests/workbooks/DemoOrderFixture.h"

#include <QDateEdit>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

using orders::CostingWorkbookInput;
using orders::costing::CostingMode;

class DemoWorkbooksTest : public DemoOrderTest {
protected:
    // Stores the new order for client 2 in hryvnias; its number, 0 when it is not stored.
    int saveNewOrder() {
        orders::OrderHeaderToSave header;
        header.id = order->edtNumber->text().toInt();
        header.clientId = 2;
        header.date = QDate::currentDate();
        header.currencyId = 980;
        header.userId = 1;
        return orders::saveOrder(header, order->document(), true) == orders::SaveOutcome::Saved ? header.id
                                                                                                : 0;
    }

    // The cut cells of one written workbook, each line headed by the file's name.
    void check(const QString& path, QStringList& faults) {
        for (const QString& fault : cutCells(readXlsx(path)))
            faults << QFileInfo(path).fileName() + QStringLiteral(": ") + fault;
        ++written;
    }

    // Every workbook of the stored order as its window, opened for viewing, writes them.
    QStringList faultsOfOrder(int orderId) {
        QStringList faults;
        std::unique_ptr<TfrmNewOrder> window(TfrmNewOrder::CreateWithMode(nullptr, u8("view"), orderId));
        EXPECT_TRUE(window) << orderId;
        if (!window)
            return faults;
        const orders::OrderWorkbookInput input = window->workbookInput();
        const orders::WorkbookFolders to{folder.path(), folder.path()};
        check(orders::writeOrderConfirmation(input, to), faults);
        check(orders::writeProductionSheet(input, to), faults);
        const orders::OrderDocument& document = window->document();
        for (int item = 1; item <= document.itemCount(); ++item) {
            for (const CostingMode mode : {CostingMode::Calculation, CostingMode::Production}) {
                CostingWorkbookInput costing;
                costing.mode = mode;
                costing.itemText = document.row(item)[orders::colName];
                costing.lines = document.buffers(item);
                costing.endLine =
                    orders::costing::buildCostingSheet(mode, costing.itemText, costing.lines).endLine;
                costing.orderNumber = window->edtNumber->text();
                costing.orderDate = window->DateTimePicker->date();
                costing.clientName = window->edtClient->text();
                const QString kind = mode == CostingMode::Production ? u8("production") : u8("calculation");
                QStringList itemFaults;
                check(orders::writeCostingWorkbook(costing, folder.path()), itemFaults);
                for (const QString& fault : itemFaults)
                    faults << QStringLiteral("item %1, %2 ").arg(item).arg(kind) + fault;
            }
        }
        return faults;
    }

    QTemporaryDir folder;
    int written = 0;
};

} // namespace

TEST_F(DemoWorkbooksTest, EveryCellOfEveryWorkbookShowsWhole) {
    addDoor(tensionDoor(), "Гаражні ворота Quelmo, 3000x2250/S-Type: вузька вагонка, автоматика");
    addDoor(industrialDoor("Brevask"), "Гаражні ворота Brevask Industrial, 3000x3000");
    addDoor(industrialDoor("Quelmo"), "Гаражні ворота Quelmo Industrial, 3000x3000");
    addRoller();
    addBlinds();
    ASSERT_EQ(order->document().itemCount(), 5);
    const int newOrder = saveNewOrder();
    ASSERT_NE(newOrder, 0);

    // The demo orders: two roller shutters in hryvnias, a Brevask garage door in euros, a roller
    // shutter of three pieces, a roller shutter with its installation.
    QStringList faults;
    for (const int orderId : {1, 2, 3, 4, newOrder})
        faults << faultsOfOrder(orderId);
    EXPECT_EQ(written, 2 * 5 + 2 * (2 + 1 + 1 + 1 + 5));
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
}
