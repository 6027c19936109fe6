// A Quelmo garage door with tension springs priced in the door window on the demo catalogue and
// handed to an order while the costing switch asks for the price list: the door is costed by its
// components all the same, its door set leads the priced lines, and the order's confirmation shows
// it as a Quelmo door with its options and motor.
#include "garagedoors/GdLines.h"
#include "garagedoors/GdRules.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/CalculationRules.h"
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "platform/win/RegistryKeys.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DemoDoors.h"
#include "tests/garagedoors/DoorOrderSheets.h"
#include "tests/garagedoors/StoredDoor.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"
#include "tests/support/XlsxReader.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gd;

namespace {

class GdQuelmoWindowTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerGdCalculator(); }
    win::DialogRecorder dialogs;
};

TEST_F(GdQuelmoWindowTest, ATensionDoorIsCostedByItsComponentsAndPrintedAsAQuelmoDoor) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0")); // the price list for Brevask doors
    // Only the panels cost, 10 and 12 a metre, and no kit has a waste allowance or a margin.
    data.database().exec(u8("UPDATE prices SET prPrice = 0"));
    data.database().exec(u8("UPDATE prices SET prPrice = 10 WHERE prKitCode = 'PNL SWG 500'"));
    data.database().exec(u8("UPDATE prices SET prPrice = 12 WHERE prKitCode = 'PNL SWG 610'"));
    data.database().exec(u8("DELETE FROM kitWaste"));
    data.database().exec(u8("DELETE FROM kitMargins"));
    orders::ItemBuffers stored = tensionDoor();
    orders::TOrderCalcLine placeholder;
    placeholder.code = u8("QEV PANEL");
    placeholder.qunt = 1;
    placeholder.quantity = 1;
    placeholder.price = 1;
    ASSERT_TRUE(stored.addLine(placeholder));
    orders::OrderGridRow row;
    const QString cells[] = {
        u8("1"),     u8("Гаражні ворота Quelmo, 3000x2250/S-Type: вузька вагонка, автоматика"),
        u8("1,000"), u8("шт."),
        u8("1,00"),  u8("1,00"),
        u8("1,00"),  u8("0,00"),
        u8("45,50"), u8("1,000")};
    for (int column = 0; column < orders::GridColumnCount; ++column)
        row[column] = cells[column];
    ASSERT_TRUE(order->document().appendItem(row, stored));
    order->documentChanged();

    order->setSelectedCell(1, orders::colName);
    order->paEditItemClick();
    QPointer<TfrmGd> w;
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (auto* calculator = qobject_cast<TfrmGd*>(frame->widget()))
            w = calculator;
    }
    ASSERT_TRUE(w);
    w->bbOk->click();
    flushEvents();
    ASSERT_FALSE(w) << dialogs.texts().join(u8(" | ")).toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u8(" | ")).toStdString();

    // The components, then the door set costed from them with the product's margin of 10 %: two
    // 500 and two 610 panels of 3.020 m (W + 20 with tension springs), 2 x 3.02 x 10 +
    // 2 x 3.02 x 12 = 132.88, make 146.168.
    const orders::ItemBuffers& item = order->document().buffers(1);
    const int doorSet = findCalcLine(item, u8("QEV PANEL"));
    ASSERT_NE(doorSet, NoLine);
    for (int place = 1; place < doorSet; ++place)
        EXPECT_NE(item.line(place).group, 0) << "the door set is the first priced line";
    EXPECT_NEAR(item.line(doorSet).price, 146.168, 1e-9);
    EXPECT_EQ(findCalcLine(item, u8("BVK PANEL")), NoLine);
    EXPECT_EQ(findCalcLine(item, ErrorLineCode), NoLine);
    for (const char* code : {"TS417L", "TST1PL", "K24-5500TS", "LCK KASTEL 5T", "BVK ZR5T", "LBL QEV 7035"})
        EXPECT_NE(findCalcLine(item, u8(code)), NoLine) << code;
    EXPECT_FALSE(item.formDetail(DoorSlot::PanelsWeight).isEmpty()) << "the leaf weight of the spring choice";
    EXPECT_NE(cell(1, orders::colPrice), u8("1,00")) << "priced anew";

    const std::optional<DoorOrderSheets> sheets = saveAndPrintOrder(*order, 978);
    ASSERT_TRUE(sheets);
    const XlsxContent& confirmation = sheets->confirmation;
    EXPECT_TRUE(holdsText(confirmation, u8("Гаражні ворота Quelmo 3000x2250")));
    EXPECT_FALSE(holdsText(confirmation, u8("Brevask")));
    EXPECT_TRUE(holdsText(confirmation, u8("Замок ригельний")));
    EXPECT_TRUE(holdsText(confirmation, u8("Двигун Nice SU 2000")));
    EXPECT_TRUE(holdsText(confirmation, u8("к-сть пультів - 2 шт.")));
}

} // namespace
