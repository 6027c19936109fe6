// A Brevask garage door priced in the door window on the demo catalogue and handed to an order:
// the order's confirmation shows the door's block (the door set, the lift surcharge, the options,
// the motor with its remotes) and its costing sheet lists the lines in their production groups.
#include "garagedoors/GdLines.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/CalculationRules.h"
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "platform/win/RegistryKeys.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DoorOrderSheets.h"
#include "tests/garagedoors/StoredDoor.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestText.h"
#include "tests/support/XlsxReader.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gd;

namespace {

// A low-lift Brevask garage door with a motor, its remotes, a lock and the emergency release, as
// the window stores it; the panel set is set by hand as the panel selection would leave it.
orders::ItemBuffers motorDoor() {
    // Spring is left empty on purpose: the test later expects this slot to hold one of the choices
    // the window's search found, so a value here would hide a search that never ran.
    const SlotText texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "2250"},
        {DoorSlot::Headroom, "200"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::Manufacturer, "Brevask"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::HeadroomType, "низький"},
        {DoorSlot::Panel, "S-Type: вузька вагонка"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::ControlType, "автоматика"},
        {DoorSlot::ControlSide, "справа"},
        {DoorSlot::Motor, "Nice SU 2000"},
        {DoorSlot::Pitch, "0"},
        {DoorSlot::PassDoorType, ""},
        {DoorSlot::WindowQuantity, ""},
        {DoorSlot::VentilationGrillQuantity, ""},
        {DoorSlot::TorsionSpringType, "15 тис. циклів"},
        {DoorSlot::PanelDiscount, "0"},
        {DoorSlot::MotorDiscount, "0"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::RemoteQuantity, "2"},
        {DoorSlot::DiscountAdd, "0"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::PassDoorSide, "праві"},
        {DoorSlot::SpringsQuantity, "2"},
        {DoorSlot::Drum, "FF05NL8"},
        {DoorSlot::TopProfile, "1038"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "610"},
        {DoorSlot::Panel3, "610"},
        {DoorSlot::Panel4, "500"},
        {DoorSlot::BottomProfile, "1031RES"},
        {DoorSlot::BottomSeal, "1035"},
        {DoorSlot::PanelCut, "60"},
        {DoorSlot::HiddenPart, "20"},
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::StrutQuantity, "0"},
        {DoorSlot::AngleBracketsQuantity, "0"},
        {DoorSlot::AlumSectionGlassType, "3-15-3"},
        {DoorSlot::SpringType, "торсіон"},
        {DoorSlot::Spring, ""},
    };
    orders::ItemBuffers item = storedDoorItem(texts, 4);
    // Ticks are stored as the text SlotTrue in the same slots as the other fields, so they are set
    // one by one once the item exists.
    for (const int ticked :
         {DoorSlot::Lock, DoorSlot::ManualOverride, DoorSlot::DefaultHiddenPart, DoorSlot::LengthenShaft})
        item.setFormDetail(ticked, orders::SlotTrue);
    return item;
}

// The base fixture supplies the order and the MDI area. Registering the door calculator is what
// makes editing a door item open a TfrmGd there.
class GdBrevaskWindowTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerGdCalculator(); }
    // Gathers the texts of the dialogs shown during the test, so that a refused calculation can be
    // read in the failure message.
    win::DialogRecorder dialogs;
};

TEST_F(GdBrevaskWindowTest, APricedDoorPrintsItsBlockAndItsProductionGroups) {
    // The door-set price expected below is the price list's, so the setting is pinned before the
    // window opens instead of being left to whatever the key held.
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    orders::ItemBuffers stored = motorDoor();
    // A door-set line with a price of 1, matching the 1,00 in the grid row below. If OK handed
    // back the item unpriced, both the 1322.5 check and the grid price check would fail.
    orders::TOrderCalcLine placeholder;
    placeholder.code = u8("BVK PANEL");
    placeholder.qunt = 1;
    placeholder.quantity = 1;
    placeholder.price = 1;
    ASSERT_TRUE(stored.addLine(placeholder));
    orders::OrderGridRow row;
    // One text for each grid column, in column order. The loop below runs to GridColumnCount, so a
    // new column needs its text here too.
    const QString cells[] = {
        u8("1"),     u8("Гаражні ворота Brevask, 3000x2250/S-Type: вузька вагонка, автоматика"),
        u8("1,000"), u8("шт."),
        u8("1,00"),  u8("1,00"),
        u8("1,00"),  u8("0,00"),
        u8("47,35"), u8("1,000")};
    for (int column = 0; column < orders::GridColumnCount; ++column)
        row[column] = cells[column];
    ASSERT_TRUE(order->document().appendItem(row, stored));
    order->documentChanged();

    // Editing works on the selected row, so the selection has to come first. Rows are counted from
    // 1 here, as in buffers(1) and cell(1, ...).
    order->setSelectedCell(1, orders::colName);
    order->paEditItemClick();
    // A QPointer turns null when its window is destroyed. The test relies on that to see that OK
    // has closed the calculator, where a plain pointer would dangle.
    QPointer<TfrmGd> w;
    // The calculator opens as a subwindow and no pointer to it is returned, so it is found by its
    // type among the open frames.
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (auto* calculator = qobject_cast<TfrmGd*>(frame->widget()))
            w = calculator;
    }
    ASSERT_TRUE(w);
    w->bbOk->click();
    // A Qt window released with deleteLater goes only when its events are handled, so they are run
    // before the pointer is checked.
    flushEvents();
    // A window that is still open means the door was refused; the recorded dialogs then give the
    // reason.
    ASSERT_FALSE(w) << dialogs.texts().join(u8(" | ")).toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(u8(" | ")).toStdString();

    // A reference to the stored item, not a copy. It is read down to the costing sheet, so nothing
    // in between may replace the item; the second window is therefore closed without OK.
    const orders::ItemBuffers& item = order->document().buffers(1);
    const int doorSet = findCalcLine(item, u8("BVK PANEL"));
    ASSERT_NE(doorSet, NoLine);
    // Group 0 marks a priced line, and the production components carry a group from 1 up. Every
    // line ahead of the door set must therefore have a group.
    for (int place = 1; place < doorSet; ++place)
        EXPECT_NE(item.line(place).group, 0) << "the door set is the first priced line";
    EXPECT_DOUBLE_EQ(item.line(doorSet).price, 1322.5) << "the price list's 3000 x 2250 class";
    EXPECT_EQ(item.line(doorSet + 1).code, u8("BVK HDR"));
    // The line right after the door set takes a hundredth of its price as the quantity: 1322.5 /
    // 100 = 13.225. A change to the price class changes this number too.
    EXPECT_NEAR(item.line(doorSet + 1).qunt, 13.225, 1e-9);
    EXPECT_NE(cell(1, orders::colPrice), u8("1,00")) << "priced anew";

    // The springs the search found: the item keeps its own list and the chosen entry, the turns
    // and the leaf weight, and writes the springs' lines; reopened, the window offers that list.
    ASSERT_FALSE(item.springChoices.isEmpty());
    EXPECT_TRUE(item.springChoices.contains(item.formDetail(DoorSlot::Spring)));
    EXPECT_FALSE(item.formDetail(DoorSlot::SpringTurns).isEmpty());
    EXPECT_FALSE(item.formDetail(DoorSlot::PanelsWeight).isEmpty());
    // Which spring is chosen depends on the search, so just the code's prefix is checked.
    bool springLine = false;
    for (int place = 1; place <= item.lineCount(); ++place)
        springLine = springLine || item.line(place).code.startsWith(u8("VL"));
    EXPECT_TRUE(springLine) << "the left spring's line";
    // The pointer is null again by now, so a window found below can only be the newly opened one.
    order->setSelectedCell(1, orders::colName);
    order->paEditItemClick();
    for (QMdiSubWindow* frame : area.subWindowList()) {
        if (auto* calculator = qobject_cast<TfrmGd*>(frame->widget()))
            w = calculator;
    }
    ASSERT_TRUE(w);
    QStringList offered;
    for (int i = 0; i < w->cbSpring->count(); ++i)
        offered << w->cbSpring->itemText(i);
    // List equality also compares the order, so the reopened window may neither add, drop nor sort
    // the stored choices.
    EXPECT_EQ(offered, item.springChoices);
    EXPECT_EQ(w->cbSpring->currentText(), item.formDetail(DoorSlot::Spring));
    w->close();
    flushEvents();

    // The result is empty when the sheets could not be produced, hence the assertion before the
    // confirmation is read.
    const std::optional<DoorOrderSheets> sheets = saveAndPrintOrder(*order, 978);
    ASSERT_TRUE(sheets);
    const XlsxContent& confirmation = sheets->confirmation;
    EXPECT_TRUE(holdsText(confirmation, u8("Гаражні ворота Brevask 3000x2250")));
    EXPECT_TRUE(holdsText(confirmation, u8("Доплата за тип підйому")));
    EXPECT_TRUE(holdsText(confirmation, u8("Замок ригельний")));
    EXPECT_TRUE(holdsText(confirmation, u8("Двигун Nice SU 2000")));
    EXPECT_TRUE(holdsText(confirmation, u8("к-сть пультів - 2 шт.")));

    // The costing sheet in production mode: every line in its group's list.
    const orders::costing::CostingSheet sheet = orders::costing::buildCostingSheet(
        orders::costing::CostingMode::Production, cell(1, orders::colName), item);
    EXPECT_TRUE(sheet.groupTabsVisible);
    // Codes picked from each of the five production groups. A line filed under the wrong group
    // fails with its code and group in the message.
    const struct {
        int group;
        const char* code;
    } expected[] = {{1, "PNL SWG 500"}, {1, "421N"},    {2, "RSCHT30"},      {2, "3021HL"},
                    {3, "FF05NL8"},     {3, "2060B27"}, {4, "LCK KASTEL 5"}, {5, "BOX 372519"}};
    for (const auto& e : expected) {
        // Groups count from 1 and the tables from 0, so BOX 372519 of group 5 is sought in table
        // 4. A missing table makes at() throw instead of reading past the end.
        const orders::costing::CostingTable& table = sheet.groups.at(size_t(e.group - 1));
        const int place = findCalcLine(item, u8(e.code));
        ASSERT_NE(place, NoLine) << e.code;
        bool found = false;
        // The search goes by the kit name in column 2, which is why the code is first resolved to
        // its calculation line. Row 0 is left out.
        for (int r = 1; r < table.rowCount(); ++r)
            found = found || table.cell(r, 2) == item.line(place).kitName;
        EXPECT_TRUE(found) << e.code << " in group " << e.group;
    }
}

} // namespace
