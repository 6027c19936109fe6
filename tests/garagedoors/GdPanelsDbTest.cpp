// The panel set on the demo catalogue: the panel kits every offered model, colour and structure
// needs, the kits the optimiser prices, and a door whose chosen set goes from the window through
// the order into the production sheet's panel table.
#include "garagedoors/GdCatalogueDb.h"
#include "garagedoors/GdLines.h"
#include "garagedoors/GdPanels.h"
#include "garagedoors/window/GdOrder.h"
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/NewOrder.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/RegistryKeys.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DoorOrderSheets.h"
#include "tests/garagedoors/DoorState.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/XlsxReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gd;

namespace {

// The catalogue reads through q1 while the first test below walks its own list in q2. Keep the two
// apart: a kit lookup on the query being walked would replace the result the loop is stepping
// through.
class GdPanelsDbTest : public DataModuleTest {
protected:
    GdCatalogueDb catalogue{dm->q1};
};

TEST_F(GdPanelsDbTest, EveryOfferedPanelHasKitsOfBothHeights) {
    // A panel is on offer here when both its own row and its row for this colour and structure are
    // active, so a retired model drops out even if its structure rows stay active.
    dm->q2.SQL.Clear();
    dm->q2.SQL.Add(u8("SELECT p.gdpName, c.colName, st.gdsName FROM gdPanelStructure ps"
                      " JOIN gdPanels p ON p.gdpId = ps.gdpsPanel JOIN colors c ON c.colId = ps.gdpsColor"
                      " JOIN gdStructure st ON st.gdsId = ps.gdpsStructure"
                      " WHERE ps.gdpsActive = 1 AND p.gdpActive = 1"));
    dm->q2.Open();
    int offered = 0;
    for (; !dm->q2.Eof(); dm->q2.Next(), ++offered) {
        const QString panel = dm->q2.Fields(0).AsString();
        const QString color = dm->q2.Fields(1).AsString();
        const QString structure = dm->q2.Fields(2).AsString();
        // Kit names carry just the first six characters of the panel's name: "M-Type: середня
        // вагонка" becomes "M-Type", followed by the colour, the structure and, as the checks
        // below show, a height of 500 or 610.
        const QString name = u8("Панель воріт ") + panel.left(6) + u8(", ") + color + u8(", ") + structure;
        // The trailing percent sign leaves the height open, so one lookup is expected to bring
        // both heights, the 500 kit first.
        const std::vector<PanelKitRow> kits = catalogue.panelKits(name + QLatin1Char('%'), color);
        // This has to stop the test, because the lines below index both kits and would read past
        // the end of a shorter list.
        ASSERT_EQ(kits.size(), 2u) << name.toStdString();
        EXPECT_EQ(kits[0].name, name + u8(" 500"));
        EXPECT_EQ(kits[1].name, name + u8(" 610"));
        EXPECT_GT(kits[0].price, 0) << name.toStdString();
        EXPECT_GT(kits[1].price, kits[0].price) << name.toStdString();
        EXPECT_GT(kits[0].weightKg, 0) << name.toStdString();
    }
    // Without this count an empty query result would skip the loop and the test would pass having
    // checked nothing.
    EXPECT_GT(offered, 60);
}

TEST_F(GdPanelsDbTest, TheOptimisersProfilesAndSealsHavePrices) {
    // Any price but 999 passes, so a kit entered at exactly 999 would fail here too. These
    // profiles are asked for without a colour, while 1038BL and the seals below are asked for in
    // black; the optimiser test on hand-built kits enters its kits under the same codes and
    // colours.
    for (const char* code : {"1038-6090", "1038ABS-6100", "1038H6090", "1030L-S6090"})
        EXPECT_NE(getKitPrice(catalogue, u8(code), QString()), 999) << code;
    EXPECT_NE(getKitPrice(catalogue, u8("1038BL-6100"), u8("чорний")), 999);
    for (const char* seal : {"1035", "1035F", "1035SR", "1035RES", "1039-52", "1039", "3103"})
        EXPECT_NE(getKitPrice(catalogue, u8(seal), u8("чорний")), 999) << seal;
}

// The chosen sets are not pinned, just that a set exists and passes the check, so a changed demo
// price that makes another set cheaper does not break this test.
TEST_F(GdPanelsDbTest, DemoDoorsOfBothBrandsGetPanelSets) {
    struct Case {
        const char* brand;
        const char* type;
        const char* panel;
        const char* color;
        const char* height;
    };
    const Case cases[] = {
        {"Brevask", "гаражні", "M-Type: середня вагонка", "білий", "2125"},
        {"Brevask", "гаражні", "Q-Type: касета (фільонка)", "коричневий", "2710"},
        {"Quelmo", "гаражні", "L-Type: широка вагонка", "антрацит", "2300"},
        {"Brevask", "промислові", "S-Type: вузька вагонка", "темний дуб", "5000"},
        {"Quelmo", "промислові", "V-Type: мікрохвиля", "RAL на вибір", "4200"},
    };
    PanelChoices choices;
    for (const Case& c : cases) {
        GdFormState s = doorState(u8(c.brand), u8(c.type), c.panel, c.color);
        s.setText(DoorSlot::Height, u8(c.height));
        s.setText(DoorSlot::TopProfile, u8("1038"));
        s.setText(DoorSlot::BottomProfile, u8("1031RES"));
        s.setText(DoorSlot::BottomSeal, u8("1035"));
        // No hidden part is typed in: with this box ticked, calculating the limits fills it in
        // from the top profile, 20 for 1038.
        s.setTicked(DoorSlot::DefaultHiddenPart, true);
        // A new state for each door, so that no flag about selection by hand carries over from the
        // door before.
        PanelSelectionState state;
        // The selection writes the places and the cut into the door as well as returning them. The
        // check below reads those slots, so it has to come second and take the remainder of this
        // same selection.
        const PanelSelection selection = selectPanelSet(catalogue, s, choices, state);
        EXPECT_FALSE(selection.panelSet.empty()) << c.panel << " " << c.color;
        EXPECT_TRUE(checkPanelSet(s, selection.remainder).ok) << c.panel << " " << c.color;
    }
}

// An item of the window's own stored form, as the order keeps it.
orders::ItemBuffers storedDoor() {
    GdFormState s = doorState(Brevask, GarageDoor, "S-Type: вузька вагонка", "білий");
    const struct {
        int slot;
        const char* text;
    } texts[] = {
        {DoorSlot::ControlSide, "зліва"},  {DoorSlot::TorsionSpringType, "20 тис. циклів"},
        {DoorSlot::SpringsQuantity, "2"},  {DoorSlot::Pitch, "15"},
        {DoorSlot::TopProfile, "1038BL"},  {DoorSlot::BottomProfile, "1038"},
        {DoorSlot::BottomSeal, "1035F"},   {DoorSlot::PanelCut, "0"},
        {DoorSlot::BottomPanelCut, "0"},   {DoorSlot::HiddenPart, "10"},
        {DoorSlot::SpringType, "торсіон"},
    };
    for (const auto& t : texts)
        s.setText(t.slot, u8(t.text));
    // The boxes must start unticked because the tests click them, and a click toggles: a one-size
    // box stored as ticked would be switched off by the first click.
    for (const int slot : {DoorSlot::ManualSelection, DoorSlot::OneSizePanelSet, DoorSlot::OptimizePanelSet,
                           DoorSlot::BottomPanelCutTicked, DoorSlot::AlumSection, DoorSlot::PassDoor})
        s.setTicked(slot, false);
    s.setTicked(DoorSlot::DefaultHiddenPart, true);
    orders::ItemBuffers item;
    s.writeTo(item);
    return item;
}

// Opens the door from an order instead of creating the window directly, so that OK has an order
// item to write back to and the changed set can then be followed into the printed sheets.
class GdOrderPanelsTest : public CalculatorWindowTest {
protected:
    void registerCalculator() override { registerGdCalculator(); }

    // Puts the stored door into the order as an item, opens it for editing and returns the
    // calculator found in the window area, or null if none opened. The result is a QPointer so
    // that a test can see the window being destroyed: it turns null by itself.
    QPointer<TfrmGd> openStoredDoor() {
        orders::ItemBuffers buffers = storedDoor();
        orders::TOrderCalcLine line;
        line.code = u8("BVK PANEL");
        line.qunt = 1;
        line.quantity = 1;
        line.price = 1000;
        EXPECT_TRUE(buffers.addLine(line));
        orders::OrderGridRow row;
        // One text per grid column in column order. The loop below reads as many entries as the
        // grid has columns, so a new column needs a new text here.
        const QString cells[] = {
            u8("1"),       u8("Гаражні ворота Brevask, 3000x2500/S-Type: вузька вагонка, ручний"),
            u8("1,000"),   u8("шт."),
            u8("1000,00"), u8("1000,00"),
            u8("1000,00"), u8("0,00"),
            u8("47,35"),   u8("1000,000")};
        for (int column = 0; column < orders::GridColumnCount; ++column)
            row[column] = cells[column];
        EXPECT_TRUE(order->document().appendItem(row, buffers));
        order->documentChanged();
        // The appended item is the last one, so the item count serves as its row number. The order
        // is told of the change first, and editing then works on the selected row.
        order->setSelectedCell(order->document().itemCount(), orders::colName);
        order->paEditItemClick();
        for (QMdiSubWindow* frame : area.subWindowList()) {
            if (auto* calculator = qobject_cast<TfrmGd*>(frame->widget()))
                return calculator;
        }
        return nullptr;
    }

    // Returns the texts of the whole row of places, empty ones included, which is why the expected
    // list below is filled up with empty strings to fifteen.
    QStringList places(const TfrmGd& w) const {
        QStringList texts;
        for (const QComboBox* place : w.cbPanels)
            texts << place->currentText();
        return texts;
    }

    win::DialogRecorder dialogs;
};

const QStringList FiveOf500 =
    u8s({"500", "500", "500", "500", "500", "", "", "", "", "", "", "", "", "", ""});

TEST_F(GdOrderPanelsTest, AHandedOverDoorPrintsItsPanelSetWithItsCuts) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    QPointer<TfrmGd> w = openStoredDoor();
    ASSERT_TRUE(w);
    // S-Type under 1038BL, 1038 and 1035F: the allowance is 75, the need 2435; five 500s cut 65,
    // four 610s would split only 5 (3 at the top, below the least 15).
    w->cbxOneSizePanelSet->click();
    // Five 500s make 2500, which is 65 over the need of 2435. That lies between the least cut of
    // 15 and the 100 a one-size set may lose at the top, so nothing goes to the bottom panel.
    EXPECT_EQ(places(*w), FiveOf500);
    EXPECT_EQ(w->edtPanelCut->text(), u8("65"));
    // The list counts from 0, so index 6 is place 7. With five panels the places are off from 5 +
    // 2 = 7, which leaves place 6 open for adding one more panel.
    EXPECT_FALSE(w->cbPanels[6]->isEnabled()) << "places below the one under the set are off";
    EXPECT_TRUE(w->mmFaults->toPlainText().isEmpty());
    EXPECT_TRUE(dialogs.texts().isEmpty());

    // By hand: a 610 on top makes the cut 175.
    w->cbxManualSelection->click();
    EXPECT_FALSE(w->cbxOneSizePanelSet->isChecked());
    choose(w->cbPanels[0], u8("610"));
    EXPECT_EQ(w->edtPanelCut->text(), u8("175"));

    // OK closes the window, but its deletion waits for the event loop. Without the flush the
    // pointer would not be null yet and the assertion below would stop the test.
    w->bbOk->click();
    flushEvents();
    ASSERT_FALSE(w);

    const std::optional<DoorOrderSheets> sheets = saveAndPrintOrder(*order, 980);
    ASSERT_TRUE(sheets);
    const XlsxContent& sheet = sheets->production;

    QString block;
    // The row of the door's block is not fixed, so it is found by its title. The row number is
    // then the address without its first character, which works while the title stands in a column
    // of one letter.
    for (const auto& [address, cell] : sheet.cells) {
        if (cell.value.toString() == u8("Ворота №1"))
            block = address;
    }
    ASSERT_FALSE(block.isEmpty());
    const int top = block.mid(1).toInt();
    // Read downwards from the row under the title: top profile, panels from the top, bottom
    // profile, seal. The first panel is therefore two rows below the title, and its cut stands
    // beside it in column C.
    const QStringList expected = u8s({"1038BL", "610", "500", "500", "500", "500", "1038", "1035F"});
    for (int k = 0; k < expected.size(); ++k)
        EXPECT_EQ(sheet.value(QStringLiteral("B%1").arg(top + 1 + k)).toString(), expected[k]) << k;
    EXPECT_EQ(sheet.value(QStringLiteral("C%1").arg(top + 2)).toString(), u8("Підрізати = 175"));
    // The next panel has no note, since the whole cut of 175 was taken from the top panel.
    EXPECT_FALSE(sheet.value(QStringLiteral("C%1").arg(top + 3)).isValid());
}

TEST_F(GdOrderPanelsTest, ANonNumericHiddenPartIsReportedInTheFaultList) {
    QPointer<TfrmGd> w = openStoredDoor();
    ASSERT_TRUE(w);
    // The stored door has the default ticked, so this click unticks it and opens the field for
    // typing.
    w->cbxDefaultHiddenPart->click();
    EXPECT_TRUE(w->edtHiddenPart->isEnabled());
    // Selecting the old text first makes the typing replace it. The field passes through a valid
    // "1" before it becomes "1x", and the fault must show up after the second character.
    w->edtHiddenPart->selectAll();
    type(w->edtHiddenPart, QLatin1Char('1'));
    type(w->edtHiddenPart, QLatin1Char('x'));
    EXPECT_TRUE(w->mmFaults->toPlainText().contains(PanelSetFault));
    // The window is still open: the bad text ends as a line in the fault list.
    EXPECT_TRUE(w);
}

} // namespace
