// An industrial door of each brand priced in the window on the demo catalogue, handed over into
// an order, stored, and printed as an industrial door in the order confirmation and the
// production sheet.
#include "garagedoors/GdLines.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/NewOrder.h"
#include "shell/dmProg.h"
#include "tests/garagedoors/DemoDoors.h"
#include "tests/garagedoors/DoorOrderSheets.h"
#include "tests/garagedoors/DoorWindowTest.h"
#include "tests/garagedoors/StoredDoor.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"
#include "tests/support/XlsxReader.h"

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gd;

namespace {

// Takes one industrial door of each brand through the order window: it is appended as an order
// row, reopened in the calculator, confirmed with OK and read back from the document. When both
// doors are in place the order is saved and printed, and the two sheets are searched for the
// industrial door's texts. The dialog recorder runs throughout, so a message box raised on the way
// shows up in the final check.
class GdIndustrialOrderTest : public DoorWindowTest {
protected:
    int appendDoor(const orders::ItemBuffers& item, const QString& name) {
        orders::OrderGridRow row;
        // There must be at least GridColumnCount texts here, since the loop below reads one for
        // each column.
        const QString cells[] = {u8("1"),       name,          u8("1,000"), u8("шт."),   u8("1000,00"),
                                 u8("1000,00"), u8("1000,00"), u8("0,00"),  u8("47,35"), u8("1000,000")};
        for (int column = 0; column < orders::GridColumnCount; ++column)
            row[column] = cells[column];
        EXPECT_TRUE(order->document().appendItem(row, item));
        order->documentChanged();
        // The new item is the last one, so the count doubles as its 1-based row for reopen and
        // buffers.
        return order->document().itemCount();
    }
    win::DialogRecorder dialogs;
};

TEST_F(GdIndustrialOrderTest, AnIndustrialDoorOfEachBrandIsHandedOverStoredAndPrintedAsIndustrial) {
    for (const char* brand : {"Brevask", "Quelmo"}) {
        const int row =
            appendDoor(industrialDoor(brand), u8("Гаражні ворота %1 Industrial, 3000x3000").arg(u8(brand)));
        // The QPointer turns null once the calculator window is destroyed, which is how the test
        // sees that OK was accepted.
        QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
        ASSERT_TRUE(w) << brand;
        w->bbOk->click();
        flushEvents();
        ASSERT_FALSE(w) << brand << ": " << dialogs.texts().join(u'\n').toStdString();
        // Fetched after the window has closed, so these are the buffers handed over by the
        // calculator.
        const orders::ItemBuffers& stored = order->document().buffers(row);
        EXPECT_EQ(stored.line(1).code, u8("PNL SWG 610")) << brand;
        EXPECT_EQ(findCalcLine(stored, ErrorLineCode), NoLine) << brand;
        EXPECT_EQ(stored.formDetail(DoorSlot::Uws), u8("104")) << brand;
        EXPECT_EQ(stored.formDetail(DoorSlot::Bws), u8("53")) << brand;
        EXPECT_FALSE(stored.formDetail(DoorSlot::DoorWeight).isEmpty()) << brand;
    }
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u'\n').toStdString();

    const std::optional<DoorOrderSheets> sheets = saveAndPrintOrder(*order, 980);
    ASSERT_TRUE(sheets);
    const XlsxContent& confirmation = sheets->confirmation;
    const XlsxContent& production = sheets->production;
    for (const char* brand : {"Brevask", "Quelmo"}) {
        // The row was named "Гаражні ворота ... Industrial" when appended, so this wording cannot
        // be a plain copy of that name.
        EXPECT_TRUE(
            holdsText(confirmation, u8("Промислові ворота %1 3000x3000 (ширина х висота)").arg(u8(brand))))
            << brand;
        EXPECT_TRUE(holdsText(production, u8("Промислові ворота %1 3000x3000").arg(u8(brand)))) << brand;
    }
    EXPECT_TRUE(holdsText(confirmation, u8("Колір верхнього профілю воріт - чорний RAL 9005")));
}

} // namespace
