// The garage-door calculator inside an order, on the demo catalogue: opened from the item-choice
// dialog and from the order's item commands in its four modes, the 116 slots restored exactly, OK
// handing a door over with its row, lines and slots, and the refusals that leave the item as it was.
#include "garagedoors/window/GdOrder.h"
#include "garagedoors/GdLines.h"
#include "orders/AccountingExport.h"
#include "orders/AccountingExportRules.h"
#include "orders/OrderStore.h"
#include "orders/OrderWorkbooks.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/RegistryKeys.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "tests/garagedoors/DoorOrderSheets.h"
#include "tests/garagedoors/DoorWindowTest.h"
#include "tests/garagedoors/StoredDoor.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DataModuleFixture.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/TestText.h"
#include "tests/support/XlsxReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <set>

using namespace gd;

namespace {

// Every slot of a Brevask garage door of 3000 x 2500 as the window stores it.
orders::ItemBuffers storedDoor() {
    // Texts are stored as the window shows them, with decimal commas. The values fit together:
    // five panels of 500 make up the height of 2500, and the 23,4K in the spring's text matches
    // the SpringCycles figure. A slot left empty here must come back empty.
    const SlotText texts[] = {
        {DoorSlot::Width, "3000"},
        {DoorSlot::Height, "2500"},
        {DoorSlot::Headroom, "300"},
        {DoorSlot::Quantity, "1"},
        {DoorSlot::Manufacturer, "Brevask"},
        {DoorSlot::DoorType, "гаражні"},
        {DoorSlot::HeadroomType, "стандартний"},
        {DoorSlot::Panel, "S-Type: вузька вагонка"},
        {DoorSlot::PanelColor, "білий"},
        {DoorSlot::ControlType, "ручний"},
        {DoorSlot::ControlSide, "зліва"},
        {DoorSlot::Motor, "Nice Spin 6031"}, // the list offers motors to a manual door too
        {DoorSlot::Pitch, "0"},
        {DoorSlot::PassDoorType, "Дверцята з порогом 120мм"},
        {DoorSlot::WindowType, ""},
        {DoorSlot::WindowQuantity, ""},
        {DoorSlot::VentilationGrillQuantity, "2"},
        {DoorSlot::TorsionSpringType, "20 тис. циклів"},
        {DoorSlot::PanelDiscount, "5"},
        {DoorSlot::MotorDiscount, "-3"},
        {DoorSlot::LintelToTrack, "0"},
        {DoorSlot::RemoteQuantity, "1"},
        {DoorSlot::PanelColorRal, ""},
        {DoorSlot::DiscountAdd, "0"},
        {DoorSlot::PanelStructure, "вудгрейн"},
        {DoorSlot::PanelsWeight, "61,4"},
        {DoorSlot::SpringTurns, "12,3"},
        {DoorSlot::PassDoorSide, "ліві"},
        {DoorSlot::SpringCycles, "23,4"},
        {DoorSlot::SpringsQuantity, "2"},
        {DoorSlot::Drum, "FF05NL12"},
        {DoorSlot::TopProfile, "1038BL"},
        {DoorSlot::Panel1, "500"},
        {DoorSlot::Panel2, "500"},
        {DoorSlot::Panel3, "500"},
        {DoorSlot::Panel4, "500"},
        {DoorSlot::Panel5, "500"},
        {DoorSlot::BottomProfile, "1038BL"}, // the pass door's
        {DoorSlot::BottomSeal, "1035F"},
        {DoorSlot::PanelCut, "65"},
        {DoorSlot::HiddenPart, "10"}, // the top profile's
        {DoorSlot::BottomPanelCut, "0"},
        {DoorSlot::StrutQuantity, "3"},
        {DoorSlot::Uws, "0"},
        {DoorSlot::Vws, "12"},
        {DoorSlot::Bws, "0"},
        {DoorSlot::DoorWeight, "88,2"},

        {DoorSlot::TopBottomProfileColor, ""},
        {DoorSlot::PassDoorProfileColor, ""},
        {DoorSlot::AlumSectionColor, ""},
        {DoorSlot::AngleBracketsQuantity, "0"},
        {DoorSlot::VentilationGrillType, "Решітка регульована 344x138, біла"},
        {DoorSlot::AlumSectionWarning, "Панорамна секція не нижче другої панелі"},
        {DoorSlot::AlumSectionGlassType, ""},
        {DoorSlot::Spring, "6,0 x 67 x 1180  ( 23,4K )"},
        {DoorSlot::SpringType, "торсіон"},
    };
    orders::ItemBuffers item = storedDoorItem(texts, 5);
    // The panel type slots have consecutive numbers, so one loop over the range clears all
    // fifteen.
    for (int slot = DoorSlot::PanelType1; slot <= DoorSlot::PanelType15; ++slot)
        item.setFormDetail(slot, QString()); // no panoramic sections
    // Only the boxes listed here are ticked. The chain hoist is not among them, and the edit test
    // expects its box to be clear.
    for (const int ticked :
         {DoorSlot::Lock, DoorSlot::PassDoor, DoorSlot::DefaultHiddenPart, DoorSlot::Struts,
          DoorSlot::TandemRollers, DoorSlot::LengthenShaft, DoorSlot::PackBy2Panels,
          DoorSlot::ManualSelection}) // the panel set was picked by hand
        item.setFormDetail(ticked, orders::SlotTrue);
    return item;
}

// The cells follow the order of the grid's columns and must have an entry for each, since the loop
// indexes them up to GridColumnCount. The number cell is 1 whatever row the door lands on. The
// price cell of 1000,00 is what a later test compares with to see that the price was converted.
orders::OrderGridRow storedRow(const QString& name) {
    orders::OrderGridRow row;
    const QString cells[] = {u8("1"),       name,          u8("1,000"), u8("шт."),   u8("1000,00"),
                             u8("1000,00"), u8("1000,00"), u8("0,00"),  u8("47,35"), u8("1000,000")};
    for (int column = 0; column < orders::GridColumnCount; ++column)
        row[column] = cells[column];
    return row;
}

class GdOrderTest : public DoorWindowTest {
protected:
    // A door item already in the order, at the next row.
    int appendDoor(const orders::ItemBuffers& item,
                   const char* name = "Гаражні ворота Brevask, 3000x2500/S-Type: "
                                      "вузька вагонка, ручний, дверцята ліві") {
        // A copy, because the line is added to it and the caller's item must stay as it was for
        // the later comparisons.
        orders::ItemBuffers buffers = item;
        orders::TOrderCalcLine line;
        // One line priced at exactly 1000 stands for the old calculation. Tests look for 1000 to
        // tell an untouched item, and for another price to tell one that was calculated again.
        line.code = u8("BVK PANEL");
        line.qunt = 1;
        line.quantity = 1;
        line.price = 1000;
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns int.
        EXPECT_TRUE(buffers.addLine(line));
        EXPECT_TRUE(order->document().appendItem(storedRow(u8(name)), buffers));
        // The row went straight into the document, past the window's own commands, so the window
        // has to be told.
        order->documentChanged();
        // Rows count from 1, so the number of items is also the row of the door just added.
        return order->document().itemCount();
    }

    win::DialogRecorder dialogs;
};

TEST_F(GdOrderTest, ItemChoiceOpensAnEmptyDoorForTheNextRow) {
    // One door is already in the order, which makes 2 the next row and lets the refusal below be
    // checked against a count of 1.
    appendDoor(storedDoor());
    // QPointer becomes null when the window is destroyed. That is how these tests tell a window
    // that closed from one that stayed open.
    QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u8("Прорахунок секційних гаражних воріт"));
    EXPECT_EQ(w->mode(), u8("new"));
    EXPECT_EQ(w->itemRow(), 2);
    EXPECT_EQ(w->size(), QSize(700, 600));
    EXPECT_EQ(w->pcGd->currentIndex(), 0);
    EXPECT_EQ(w->pcGd->count(), 5);
    EXPECT_EQ(w->cbManufacturer->currentText(), u8("Brevask"));
    EXPECT_EQ(w->cbSpringType->currentText(), u8("торсіон"));
    EXPECT_EQ(w->cbSpringsQuantity->currentText(), u8("2"));
    EXPECT_EQ(w->edtHL->text(), u8("0"));
    EXPECT_FALSE(w->edtQuantity->isEnabled());
    EXPECT_TRUE(w->cbxDefaultHiddenPart->isChecked());
    // Looked up by object name and not by member, so a widget that was created without its name
    // fails here.
    for (const char* name : {"edtWidth", "cbGdType", "cbPanelType15", "cbxLintelWithSealForIndustrialDoor",
                             "lblAlumSectionWarning", "mmFaults", "bbOk", "bbClose", "imgDrawing"})
        EXPECT_TRUE(w->findChild<QWidget*>(QString::fromLatin1(name))) << name;

    // The quantity box is disabled in a new door, so the 1 comes from the height and not from
    // typing.
    w->edtHeight->setText(u8("2500"));
    EXPECT_EQ(w->edtQuantity->text(), u8("1")) << "the first height sets one door";

    // Nothing to calculate yet: OK refuses, the order stays as it was.
    w->bbOk->click();
    // The whole list is compared, so a message shown while the window was opening would fail the
    // test as well.
    EXPECT_EQ(dialogs.texts(), QStringList{u8("Ви не заповнили всі необхідні поля!")});
    EXPECT_EQ(order->document().itemCount(), 1);
    EXPECT_TRUE(w);
}

// Two checks in one run. First the opened window is saved into empty buffers and must give back
// every stored slot. Then the width is changed and OK pressed, after which only the width and the
// computed slots may differ in the order.
TEST_F(GdOrderTest, EditRestoresEverySlotExactlyAndOkHandsTheDoorOver) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    const orders::ItemBuffers stored = storedDoor();
    const int row = appendDoor(stored);
    // The spring choices are kept beside the slots, not in one, so they are set on the order's own
    // item before it is reopened. The list must then show both.
    order->document().buffers(row).springChoices =
        u8s({"6,0 x 67 x 1180  ( 23,4K )", "5,5 x 67 x 1000  ( 15,2K )"});
    QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mode(), u8("edit"));
    EXPECT_EQ(w->itemRow(), row);

    // Starts empty, so each value compared below was written by the window and not left over from
    // the stored item.
    orders::ItemBuffers shown;
    w->saveFormDetails(shown);
    for (int slot = 1; slot <= DoorSlot::Count; ++slot)
        EXPECT_EQ(shown.formDetail(slot), stored.formDetail(slot)) << "slot " << slot;
    EXPECT_TRUE(w->cbxPassdoor->isChecked());
    EXPECT_FALSE(w->cbxWinch->isChecked());
    EXPECT_FALSE(w->cbPanelColorRal->isEnabled()) << "a white panel takes no RAL colour";
    EXPECT_EQ(w->cbSpring->count(), 2) << "the item's spring choices";
    EXPECT_EQ(w->lblAlumSectionWarning->text(), u8("Панорамна секція не нижче другої панелі"));

    // Changed only after the slot comparison, which needs the stored 3000. The 3200 then has to
    // appear in the item's name and in its slot.
    w->edtWidth->setText(u8("3200"));
    w->bbOk->click();
    // Pending events run before the QPointer is read, so a deletion the window left for later has
    // taken place.
    flushEvents();
    EXPECT_FALSE(w) << dialogs.texts().join(u8(" | ")).toStdString();
    ASSERT_EQ(order->document().itemCount(), 1);
    const orders::ItemBuffers& item = order->document().buffers(row);
    EXPECT_EQ(cell(row, orders::colName),
              u8("Гаражні ворота Brevask, 3200x2500/S-Type: вузька вагонка, ручний, "
                 "дверцята ліві"));
    EXPECT_EQ(cell(row, orders::colQuantity), u8("1,000"));
    const int doorSet = findCalcLine(item, u8("BVK PANEL"));
    ASSERT_NE(doorSet, NoLine);
    // The old item had the set as its first and only line. A place after 1 shows that the lines
    // were built anew.
    EXPECT_GT(doorSet, 1) << "behind the door's component lines";
    EXPECT_GT(item.line(doorSet).price, 1000) << "the price list's 3500 wide class";
    // The stored panel discount of 5 arrives in the line as a margin of -5.
    EXPECT_NEAR(item.line(doorSet).margin, -5, 1e-9);
    EXPECT_EQ(item.formDetail(DoorSlot::Width), u8("3200"));
    // The calculation writes what it computed: the weights, the spring search's figures and choice.
    const std::set<int> computed{DoorSlot::Width,        DoorSlot::PanelsWeight, DoorSlot::SpringTurns,
                                 DoorSlot::SpringCycles, DoorSlot::DoorWeight,   DoorSlot::Spring};
    // The width is skipped because the test itself changed it; the other skipped slots hold
    // results of the calculation.
    for (int slot = 1; slot <= DoorSlot::Count; ++slot) {
        if (!computed.count(slot)) {
            EXPECT_EQ(item.formDetail(slot), stored.formDetail(slot)) << "slot " << slot;
        }
    }
    EXPECT_FALSE(item.springChoices.isEmpty()) << "the spring search's choices";
}

// OK in an order of several doors converts the door into the order's hryvnias and checks the
// currencies of all its items with each statement run once: the door's product is read once with
// its margin and rates, the other items' products together.
TEST_F(GdOrderTest, OkRunsNoStatementTwiceFromTheClickToTheRecomputedOrder) {
    const orders::ItemBuffers stored = storedDoor();
    // Two more doors stand beside the one being edited, so the currency check has the products of
    // other items to read and would show a repeated query.
    appendDoor(stored);
    appendDoor(stored);
    const int row = appendDoor(stored);
    QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
    ASSERT_TRUE(w);
    QStringList statements;
    // The bound values are joined to the statement's text, so the same text with different values
    // counts as a different call. Only an exact repetition is reported.
    dm->db.statementObserver = [&statements](const QString& text, const std::vector<QVariant>& values) {
        QString call = text;
        for (const QVariant& value : values)
            call += QLatin1Char('|') + value.toString();
        statements << call;
    };
    w->bbOk->click();
    // The observer refers to a local list, so it is removed before the assertion below can leave
    // the test early. This also ends the recording before the pending events run.
    dm->db.statementObserver = nullptr;
    flushEvents();
    ASSERT_FALSE(w) << dialogs.texts().join(u8(" | ")).toStdString();
    // The row was stored with 1000,00, so any other text shows that OK wrote a new price.
    EXPECT_NE(cell(row, orders::colPrice), u8("1000,00")) << "converted into hryvnias";
    QSet<QString> seen;
    for (const QString& call : std::as_const(statements)) {
        EXPECT_FALSE(seen.contains(call)) << "run twice: " << call.toStdString();
        seen.insert(call);
    }
}

// View mode disables the panels that hold the inputs but leaves OK enabled, and OK calculates as
// it does in the other modes. The stored price of 1000 must therefore be replaced even though
// nothing could be typed.
TEST_F(GdOrderTest, ViewLetsNothingBeTypedButOkRewritesTheRow) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    const int row = appendDoor(storedDoor());
    QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paViewItemClick);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mode(), u8("view"));
    EXPECT_FALSE(w->pnlMain->isEnabled());
    EXPECT_FALSE(w->pnlAdditional->isEnabled());
    EXPECT_FALSE(w->pnlTechnical->isEnabled());
    EXPECT_TRUE(w->bbOk->isEnabled());
    w->bbOk->click();
    flushEvents();
    EXPECT_FALSE(w);
    const orders::ItemBuffers& item = order->document().buffers(row);
    const int doorSet = findCalcLine(item, u8("BVK PANEL"));
    ASSERT_NE(doorSet, NoLine);
    EXPECT_NE(item.line(doorSet).price, 1000) << "priced anew";
}

TEST_F(GdOrderTest, CopyWritesANewRowFromTheSourcesSlots) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    // Five doors put the source in the middle: a copy of row 3 must land at row 6, behind all the
    // others, and not next to its source.
    for (int i = 0; i < 5; ++i)
        appendDoor(storedDoor());
    // Only row 3 gets this width, so 2800 in the window proves that the slots came from the chosen
    // row and not from one of its identical neighbours.
    order->document().buffers(3).setFormDetail(DoorSlot::Width, u8("2800"));
    order->document().buffers(3).springChoices = u8s({"6,0 x 67 x 1180  ( 23,4K )"});
    QPointer<TfrmGd> w = reopen(3, &TfrmNewOrder::paCopyItemClick);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->mode(), u8("copy"));
    EXPECT_EQ(w->itemRow(), 6);
    EXPECT_EQ(w->edtWidth->text(), u8("2800"));
    EXPECT_EQ(w->cbSpring->count(), 1) << "a copy offers only the stored spring, not the source's choices";
    w->bbOk->click();
    flushEvents();
    EXPECT_FALSE(w);
    ASSERT_EQ(order->document().itemCount(), 6);
    EXPECT_EQ(order->document().buffers(6).formDetail(DoorSlot::Width), u8("2800"));
    // The source still has its single stored line at 1000, so the calculation went into the new
    // row alone.
    EXPECT_EQ(order->document().buffers(3).line(1).price, 1000) << "the source is untouched";
    // The stored rows all carry the number 1, so the 6 was written for the copy when it was handed
    // over.
    EXPECT_EQ(cell(6, orders::colNumber), u8("6"));
}

// The unreadable width must not empty the form. After the message the window still shows the bad
// text itself, and also values from the beginning and the later part of the slots.
TEST_F(GdOrderTest, AStoredItemTheRulesCannotReadSaysSoAndKeepsWhatCameBack) {
    orders::ItemBuffers stored = storedDoor();
    stored.setFormDetail(DoorSlot::Width, u8("30x0")); // the pass-door rule reads the width
    const int row = appendDoor(stored);
    QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
    ASSERT_TRUE(w);
    // Checks only that the message is among those shown, since other messages may accompany it.
    EXPECT_TRUE(dialogs.texts().contains(u8("Помилка при завантаженні даних на форму!")))
        << dialogs.texts().join(u8(" | ")).toStdString();
    EXPECT_EQ(w->edtWidth->text(), u8("30x0"));
    EXPECT_EQ(w->edtHeight->text(), u8("2500"));
    EXPECT_TRUE(w->cbxPassdoor->isChecked());
    EXPECT_EQ(w->cbBottomProfile->currentText(), u8("1038BL"));
}

TEST_F(GdOrderTest, ADoorWithoutAnAcceptedSpringStaysInTheWindowUntilOneSpringCarriesIt) {
    // The smallest garage door with the two springs of a new item: the demo has no spring for it.
    for (const char* brand : {"Brevask", "Quelmo"}) {
        // The first brand leaves one door in the order, so the second pass starts from a count of
        // 1. Each pass therefore compares with its own starting number.
        const int before = order->document().itemCount();
        QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
        ASSERT_TRUE(w) << brand;
        w->cbManufacturer->setCurrentText(u8(brand));
        w->edtWidth->setText(u8("1400"));
        w->edtHeight->setText(u8("1750"));
        w->edtHeadroom->setText(u8("300"));
        flushEvents();
        // The refusal depends on the two springs of a new item, so the test stops here if the
        // window chose another number.
        ASSERT_EQ(w->cbSpringsQuantity->currentText(), u8("2")) << brand;
        // The recorder keeps the messages of both passes. Remembering the length lets mid(seen)
        // pick out just those that the next click brings.
        qsizetype seen = dialogs.texts().size();
        w->bbOk->click();
        flushEvents();
        ASSERT_TRUE(w) << brand << ": the window stays open";
        EXPECT_EQ(dialogs.texts().mid(seen),
                  QStringList{u8("Помилка при підборі пружин для воріт! Змініть кількість пружин!")})
            << brand << ": " << dialogs.texts().mid(seen).join(u8(" | ")).toStdString();
        EXPECT_EQ(order->document().itemCount(), before) << brand << ": nothing handed over";

        // The same window is used again after the refusal: one changed field must be enough for OK
        // to succeed.
        w->cbSpringsQuantity->setCurrentText(u8("1"));
        flushEvents();
        seen = dialogs.texts().size();
        w->bbOk->click();
        flushEvents();
        EXPECT_FALSE(w) << brand << ": " << dialogs.texts().mid(seen).join(u8(" | ")).toStdString();
        ASSERT_EQ(order->document().itemCount(), before + 1) << brand;
        const orders::ItemBuffers& item = order->document().buffers(before + 1);
        // The door must be handed over with real parts only, with no error line standing in for
        // one that was not found.
        EXPECT_EQ(findCalcLine(item, ErrorLineCode), NoLine) << brand;
        int springs = 0;
        // Springs are recognised by the VL prefix of their line codes. The sum must be exactly 1,
        // so two spring lines would fail as surely as none.
        for (int place = 1; place <= item.lineCount(); ++place)
            springs += item.line(place).code.startsWith(u8("VL")) ? 1 : 0;
        EXPECT_EQ(springs, 1) << brand << ": the one spring";
    }
}

// The refusal comes late, after component lines have already been worked out. The row's cells, the
// line count and the stored price are all compared, to show that none of that work reached the
// order.
TEST_F(GdOrderTest, ARefusedCalculationLeavesTheItemAsItWas) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    orders::ItemBuffers cassette = storedDoor();
    cassette.setFormDetail(DoorSlot::Panel, u8("Q-Type: касета (фільонка)"));
    // The lists offer the panel, but the price list has no class for it.
    data.database().exec(u8("DELETE FROM gd WHERE gd_Panel = 5"));
    const int row = appendDoor(cassette);
    QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
    ASSERT_TRUE(w);
    // A copy of the row, not a reference, so it keeps the old cells for both comparisons below.
    const orders::OrderGridRow before = order->document().row(row);
    w->bbOk->click();
    flushEvents();
    EXPECT_TRUE(w);
    // The catalogue has no cassette panel in that colour either: its lines are error lines, each
    // told, before the price list's refusal.
    const QStringList texts = dialogs.texts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last(), u8("Помилка при підрахунку вартості воріт!"));
    // Runs over every message but the last, which was checked just above. With a single message
    // the loop does nothing.
    for (qsizetype i = 0; i + 1 < texts.size(); ++i)
        EXPECT_TRUE(texts[i].contains(u8("код - PNL QWG"))) << texts[i].toStdString();
    EXPECT_EQ(order->document().row(row).cells, before.cells);
    EXPECT_EQ(order->document().buffers(row).lineCount(), 1);
    // The stored line is still there with its 1000, so the item was neither emptied nor partly
    // overwritten.
    EXPECT_EQ(order->document().buffers(row).line(1).price, 1000);

    // Close, then Cancel keeps the window; No closes it and the order is unchanged.
    dialogs.answer(win::mbCancel);
    w->bbClose->click();
    flushEvents();
    EXPECT_TRUE(w);
    dialogs.answer(win::mbNo);
    w->bbClose->click();
    flushEvents();
    EXPECT_FALSE(w);
    EXPECT_EQ(order->document().row(row).cells, before.cells);
}

TEST_F(GdOrderTest, AHandedOverDoorPrintsAndExportsFromItsStoredSlots) {
    WriteRegString(GeneralKey, u8("calcBrevaskOption"), u8("0"));
    const int row = appendDoor(storedDoor());
    QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
    ASSERT_TRUE(w);
    // The stored width is 3000, so 3200 in the printed sheets and in the export can come only from
    // the door that OK handed over.
    w->edtWidth->setText(u8("3200"));
    w->bbOk->click();
    flushEvents();
    ASSERT_FALSE(w);

    const std::optional<DoorOrderSheets> sheets = saveAndPrintOrder(*order, 980);
    ASSERT_TRUE(sheets);
    const XlsxContent& confirmation = sheets->confirmation;
    EXPECT_TRUE(holdsText(confirmation, u8("Гаражні ворота Brevask 3200x2500 (ширина х висота)")));
    EXPECT_TRUE(holdsText(confirmation, u8("Перемичка: 300 мм")));
    const XlsxContent& production = sheets->production;
    EXPECT_TRUE(holdsText(production, u8("Гаражні ворота Brevask 3200x2500")));

    // The export reads the saved order back from the database in two steps: first the order by its
    // id, then the items into that same object. The items can be counted only after the second
    // step.
    std::optional<orders::ExportOrder> exported = orders::readExportOrder(dm->q1, sheets->orderId);
    ASSERT_TRUE(exported);
    orders::readExportItems(dm->q1, *exported);
    ASSERT_EQ(exported->items.size(), 1u);
    const QString description = orders::doorDescription(exported->items.front());
    // The description is built from the stored slots: 300 is the headroom, зліва is the control
    // side, and замок appears because the lock is ticked.
    EXPECT_TRUE(description.startsWith(u8("П=300,ручка-зліва"))) << description.toStdString();
    EXPECT_TRUE(description.contains(u8(",замок"))) << description.toStdString();
}

TEST_F(GdOrderTest, IndustrialDoorsOfBothBrandsReopenFromTheOrder) {
    const struct {
        const char* brand;
        const char* name;
    } doors[] = {
        {"Brevask", "Гаражні ворота Brevask Industrial, 5000x4000/S-Type: вузька вагонка, ручний"},
        {"Quelmo", "Гаражні ворота Quelmo Industrial, 5000x4000/S-Type: вузька вагонка, ручний"},
    };
    for (const auto& door : doors) {
        // Only the brand and the door type are replaced. The slots keep 3000 x 2500, and the
        // 5000x4000 stands only in the row's name, which this test does not compare.
        orders::ItemBuffers item = storedDoor();
        item.setFormDetail(DoorSlot::Manufacturer, u8(door.brand));
        item.setFormDetail(DoorSlot::DoorType, u8("промислові"));
        const int row = appendDoor(item, door.name);
        QPointer<TfrmGd> w = reopen(row, &TfrmNewOrder::paEditItemClick);
        ASSERT_TRUE(w) << door.brand;
        EXPECT_EQ(w->cbManufacturer->currentText(), u8(door.brand));
        EXPECT_EQ(w->cbGdType->currentText(), u8("промислові"));
        // Closed without saving: the window goes with its frame, so the next item opens.
        dialogs.answer(win::mbNo);
        w->bbClose->click();
        flushEvents();
        // A frame left behind would still count as a subwindow. The check runs in each pass, so
        // the second brand starts with the order window alone.
        EXPECT_EQ(area.subWindowList().size(), 1) << "only the order window is left";
    }
}

// Each case sets a text and a selection or cursor, types key by key, pastes if asked and compares
// what is left. A refused key must leave the selected text in place: a letter over the 4 of 1234
// keeps 1234, while a 9 there gives 1239.
TEST_F(GdOrderTest, KeyFiltersJudgeTheTextAKeyOrAPasteWouldLeave) {
    QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
    ASSERT_TRUE(w);
    enum Box { Width, Pitch, Discount };
    // The rules are judged on the resulting text. With 05 the zero is refused and the 5 then
    // stands alone; with 12345 the fifth digit is dropped. The discount takes three digits and one
    // minus, which may stand between digits, as in 1-2.
    const struct {
        const char* name;
        Box box;
        const char* before;
        int selectFrom, selectLength; // selectLength 0: the cursor at selectFrom
        const char* typed;            // keys; "\b" is Backspace
        const char* pasted;           // then pasted, when not null
        const char* after;
    } cases[] = {
        {"four digits", Width, "", 0, 0, "12345", nullptr, "1234"},
        {"no leading zero", Width, "", 0, 0, "05", nullptr, "5"},
        {"a digit over a selected digit of four", Width, "1234", 3, 1, "9", nullptr, "1239"},
        {"a letter over a selected digit", Width, "1234", 3, 1, "a", nullptr, "1234"},
        {"a zero over the first digit", Width, "1234", 0, 1, "0", nullptr, "1234"},
        {"backspace", Width, "1234", 4, 0, "\b", nullptr, "123"},
        {"a pasted letter", Width, "12", 2, 0, "", "3x", "12"},
        {"a pasted fifth digit", Width, "1234", 4, 0, "", "5", "1234"},
        {"a pasted size", Width, "", 0, 0, "", "2500", "2500"},
        {"two digits of angle", Pitch, "", 0, 0, "355", nullptr, "35"},
        {"three digits of discount", Discount, "", 0, 0, "1234", nullptr, "123"},
        {"a minus anywhere", Discount, "12", 1, 0, "-", nullptr, "1-2"},
        {"one minus only", Discount, "-1", 2, 0, "-", nullptr, "-1"},
        {"a pasted second minus", Discount, "-1", 2, 0, "", "-", "-1"},
        {"a letter over a selected discount", Discount, "15", 0, 2, "x", nullptr, "15"},
    };
    for (const auto& c : cases) {
        // The pitch is an editable list, so its inner line edit is the box under test.
        QLineEdit* box = c.box == Width   ? w->edtWidth
                         : c.box == Pitch ? w->cbPitch->lineEdit()
                                          : w->edtPanelDiscount;
        box->setText(u8(c.before));
        // Setting a selection also moves the cursor, so a cursor position is set only for the
        // cases that select nothing.
        if (c.selectLength > 0)
            box->setSelection(c.selectFrom, c.selectLength);
        else
            box->setCursorPosition(c.selectFrom);
        // Keys go in one at a time, so each is judged against the text that the previous ones
        // left.
        for (const QChar key : u8(c.typed))
            type(box, key);
        // insert puts the whole text in at once, as a paste does. It is taken or refused as a
        // whole: 3x after 12 leaves 12, without keeping the 3.
        if (c.pasted)
            box->insert(u8(c.pasted));
        EXPECT_EQ(box->text(), u8(c.after)) << c.name;
    }
}

TEST_F(GdOrderTest, DealersSeeNeitherTheTechnicalTabsNorTheSpringChoice) {
    // Changed before the window is opened, because the window decides while opening which tabs and
    // fields to show.
    data.database().exec(u8("UPDATE firms SET fCid = '12345678'"));
    QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
    ASSERT_TRUE(w);
    // The tab's index is looked up from its page, so the test does not depend on the order of the
    // tabs.
    EXPECT_FALSE(w->pcGd->isTabVisible(w->pcGd->indexOf(w->tsTech)));
    EXPECT_FALSE(w->pcGd->isTabVisible(w->pcGd->indexOf(w->tsDrawing)));
    EXPECT_TRUE(w->pcGd->isTabVisible(w->pcGd->indexOf(w->tsAdditional2)));
    // isHidden reports that the widget itself was hidden. isVisible would also be false for a
    // widget on a tab that is not in front, and so would prove nothing here.
    EXPECT_TRUE(w->cbSpring->isHidden());
    EXPECT_TRUE(w->edtSpringCycles->isHidden());
}

TEST_F(GdOrderTest, OpensInTheMiddleOfTheOrderAreaWithTheCaptionsOfItsLists) {
    QPointer<TfrmGd> w = addItem<TfrmGd>(&TfrmItemChoise::rbGd);
    ASSERT_TRUE(w);
    // The window sits inside an MDI frame, and the frame is what gets placed, so the position is
    // read from it.
    auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(frame, nullptr);
    const QSize room = area.viewport()->size();
    EXPECT_EQ(frame->pos(),
              QPoint((room.width() - frame->width()) / 2, (room.height() - frame->height()) / 2));
    // Guards the check above: in an area narrower than the window, the centred position would not
    // be a positive one.
    EXPECT_GT(frame->x(), 0) << "the order area is wider than the door window";

    const struct {
        const char* label;
        const char* text;
        const char* box;
    } captions[] = {
        {"lblPassdoorType", "Тип дверцят", "cbPassdoorType"},
        {"lblWindowType", "Тип вікна", "cbWindowType"},
        {"lblWindowQuantity", "Кількість вікон", "edtWindowQuantity"},
        {"lblVentilationGrillType", "Тип решітки", "cbVentilationGrillType"},
        {"lblVentilationGrillQuantity", "Кількість решіток", "edtVentilationGrillQuantity"},
    };
    for (const auto& c : captions) {
        const auto* label = w->findChild<QLabel*>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr) << c.label;
        EXPECT_EQ(label->text(), u8(c.text));
        const auto* list = w->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(list, nullptr) << c.box;
        // geometry() is relative to the parent, so the comparisons below mean something only when
        // both widgets share one.
        EXPECT_EQ(label->parentWidget(), list->parentWidget()) << c.label;
        EXPECT_LE(label->geometry().right(), list->geometry().left())
            << c.label << ": the caption before its box";
        // Each must begin above the other's end, which holds as soon as they overlap vertically.
        // Caption and box may differ in height and need not line up exactly.
        EXPECT_TRUE(label->geometry().top() < list->geometry().bottom() &&
                    list->geometry().top() < label->geometry().bottom())
            << c.label << ": on its box's row";
    }
}

// Builds its own environment instead of using the fixture, because the window is constructed
// directly, with no order window around it. The constructor must report the failure in a message
// and return normally, so nothing is thrown into the test.
TEST(GdOrderOpening, AFailureWhileOpeningIsToldInTheOrderWindowsWords) {
    TestEnvironment environment;
    DataModuleFixture data;
    // Declared before the window, so it is destroyed after it: the window receives a link made
    // from this order.
    orders::OrderDocument order;
    // Closed only after the data module has been set up, so the first failure comes from the
    // window's own reading.
    dm->db.Close(); // the installation's role cannot be read

    auto window = std::make_unique<TfrmGd>(nullptr, order.linkFor(u8("new"), 0));

    EXPECT_EQ(environment.dialogs().texts(), QStringList{u8("Помилка при відкритті замовлення!")});
}

} // namespace
