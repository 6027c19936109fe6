// The blinds calculator inside an order, on the tests' own blinds rows: an item added through the
// item choice, handed over with its row, line and slots, and reopened from its slots for edit,
// copy and view; the quantity 0, a missing price and a fabric roller too high for a row; the key
// filter, Close's question and the colour samples.
#include "blinds/window/BlindsOrder.h"
#include "orders/CalculatorRegistry.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "platform/win/Formats.h"
#include "shell/helpers.h"
#include "tests/blinds/BlindsFixture.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/QStringPrinter.h"
#include "tests/support/TestText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace blinds;

namespace {

class BlindsOrderTest : public CalculatorWindowTest {
protected:
    void SetUp() override {
        // The tables are refilled before the base class sets up, so that whatever it opens or
        // reads already meets the tests' own rows.
        useBlindsFixtureRows(data.database());
        CalculatorWindowTest::SetUp();
    }
    // Both ways to a calculator, the item choice and the lookup in reopen, depend on this
    // registration.
    void registerCalculator() override { registerBlindsCalculator(); }

    // The hidden blinds choice of the item-choice dialog, checked by code.
    QPointer<TfrmBlinds> addBlindsItem() { return addItem<TfrmBlinds>(&TfrmItemChoise::rbBlinds); }

    // A calculator for an item of the order, as the registry makes it.
    QPointer<TfrmBlinds> reopen(const char* mode, int item) {
        const orders::CalculatorKind* kind = orders::registeredCalculator(orders::ProductKind::Blinds);
        // An ASSERT cannot be used in a function that returns a value, so the failure is noted
        // here and the null pointer stops the test at the caller's ASSERT_TRUE. Item numbers start
        // at 1.
        EXPECT_TRUE(kind);
        if (!kind)
            return nullptr;
        QWidget* window = kind->create(order->document().linkFor(QString::fromLatin1(mode), item), nullptr);
        showOrderChild(window);
        return qobject_cast<TfrmBlinds*>(window);
    }

    // A fabric roller of the standard subtype, 1200 mm wide.
    void fabricRoller(TfrmBlinds* w, const char* height) {
        // The kind is chosen before the subtype because the subtype list depends on it. OK is left
        // to the test, which first looks at what the inputs did to the window.
        w->edtWidth->setText(u8("1200"));
        w->edtHeight->setText(u8(height));
        choose(w->cbBlindsType, u8("тканинні ролети"));
        choose(w->cbBlindsSubtype, u8("стандарт/міні"));
    }
};

// Follows one item through its whole life in the order: added, edited, copied and viewed. Each
// stage starts from what the one before left, so the copy has the edited height of 1500 and not
// the first one of 1000.
TEST_F(BlindsOrderTest, ItemIsHandedOverAndReopenedFromItsSlots) {
    QPointer<TfrmBlinds> w = addBlindsItem();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), u8("Прорахунок жалюзів"));
    EXPECT_FALSE(itemChoiceDialog()->rbBlinds->isVisibleTo(itemChoiceDialog()));
    w->edtWidth->setText(u8("600"));
    w->edtHeight->setText(u8("1000"));
    // The first entries of every list, as a new item gets them.
    EXPECT_EQ(w->edtQuantity->text(), u8("1"));
    // 600 x 1000 mm is 0.6 m², shown with a decimal comma and three places.
    EXPECT_EQ(w->edtSquare->text(), u8("0,600"));
    EXPECT_EQ(w->cbBlindsType->currentText(), u8("жалюзі горизонтальні"));
    EXPECT_EQ(w->cbBlindsSubtype->currentText(), u8("Venus"));
    EXPECT_EQ(w->cbBlindsColorCode->currentText(), u8("900"));
    EXPECT_EQ(w->cbHeadrailColor->currentText(), u8("білий"));
    EXPECT_EQ(w->cbControlType->currentText(), u8("праве управління"));
    EXPECT_TRUE(w->cbxAluminiumRail->isEnabled());
    EXPECT_FALSE(w->cbString->isEnabled());
    w->bbOk->click();
    // A closed calculator is deleted only when the pending events run, so the pointer is checked
    // after them.
    flushEvents();
    EXPECT_TRUE(w.isNull()) << environment.dialogs().texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(framesTitled(u8("Прорахунок жалюзів")), 0) << "the frame goes with the calculator";
    ASSERT_EQ(order->document().itemCount(), 1);

    const orders::ItemBuffers& item = order->document().buffers(1);
    const std::vector<orders::TOrderCalcLine> lines = item.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].code, u8("BLH"));
    EXPECT_EQ(lines[0].kitName, u8("Жалюзі горизонтальні, 600x1000, білий/900"));
    // The area of 0.6 m² is charged as 0.75, while the edit to a height of 1500 below gives 0.6 ×
    // 1.5 = 0.9 m², which is charged as it is.
    EXPECT_DOUBLE_EQ(lines[0].qunt, 0.75);
    // White has active rows at 40 and 44 and an inactive one at 10: the cheaper of the active ones
    // counts.
    EXPECT_DOUBLE_EQ(lines[0].price, 40);
    // What the window stores to fill itself again on reopening, in slot order. Slots count from 1
    // and the array from 0, hence slot - 1; slot 15 is the first one left empty.
    const char* const slots[] = {"600",   "1000",  "1",    "жалюзі горизонтальні",
                                 "Venus", "білий", "900",  "праве управління",
                                 "білий", "ні",    "true", "true",
                                 "false", "0,600"};
    for (int slot = 1; slot <= 14; ++slot)
        EXPECT_EQ(item.formDetail(slot), u8(slots[slot - 1])) << slot;
    EXPECT_TRUE(item.formDetail(15).isEmpty());

    // 0.75 m² at 40 with the product's margin of 10 %, converted into the order's hryvnia.
    EXPECT_EQ(cell(1, orders::colNumber), u8("1"));
    EXPECT_EQ(cell(1, orders::colName), u8("Жалюзі горизонтальні, Venus, 600x1000, білий / 900"));
    EXPECT_EQ(cell(1, orders::colQuantity), u8("1,000"));
    const QString rate = cell(1, orders::colRate);
    EXPECT_EQ(rate, u8("47,35")) << "the demo's newest rate of the product, of 3 June 2025";
    // 0.75 × 40 is 30, with the margin 33, and 33 × 47.35 gives 1562.55. The rate is taken from
    // the cell, so this check holds the price to the rate shown beside it.
    EXPECT_EQ(cell(1, orders::colPrice), win::formatFloat(33 * win::parseFloat(rate), 2));

    // Reopened for edit: the inputs come back, a new height prices the same item anew.
    QPointer<TfrmBlinds> edit = reopen("edit", 1);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->cbBlindsSubtype->currentText(), u8("Venus"));
    EXPECT_EQ(edit->cbHeadrailColor->currentText(), u8("білий"));
    EXPECT_EQ(edit->edtSquare->text(), u8("0,600"));
    // An edit leaves the mode empty; only the view further down reports its mode, and there the
    // input panel is disabled.
    EXPECT_TRUE(edit->mode().isEmpty());
    edit->edtHeight->setText(u8("1500"));
    // A new size must not reset the lists to other entries, or an edit of the height would quietly
    // change the colour as well.
    EXPECT_EQ(edit->cbBlindsColor->currentText(), u8("білий"));
    edit->bbOk->click();
    flushEvents();
    EXPECT_TRUE(edit.isNull());
    // Still one item: OK on an edit replaces the item it was opened from, where OK on a copy adds
    // a second one.
    ASSERT_EQ(order->document().itemCount(), 1);
    EXPECT_DOUBLE_EQ(order->document().buffers(1).line(1).qunt, 0.9);
    EXPECT_EQ(order->document().buffers(1).formDetail(2), u8("1500"));

    // A copy becomes a new item; a view changes nothing.
    QPointer<TfrmBlinds> copy = reopen("copy", 1);
    ASSERT_TRUE(copy);
    copy->bbOk->click();
    flushEvents();
    ASSERT_EQ(order->document().itemCount(), 2);
    EXPECT_EQ(cell(2, orders::colName), u8("Жалюзі горизонтальні, Venus, 600x1500, білий / 900"));
    QPointer<TfrmBlinds> view = reopen("view", 2);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->mode(), u8("view"));
    EXPECT_EQ(view->edtHeight->text(), u8("1500"));
    EXPECT_FALSE(view->pnlBlinds->isEnabled());
}

// Goes through two refusals in the same window, first for an input and then for the costing; after
// both, the window is open with its inputs and the order has neither an item nor a filled row.
TEST_F(BlindsOrderTest, RefusalsLeaveTheOrderAsItWas) {
    QPointer<TfrmBlinds> w = addBlindsItem();
    ASSERT_TRUE(w);
    w->edtWidth->setText(u8("1000"));
    w->edtHeight->setText(u8("1000"));
    w->edtQuantity->setText(u8("0")); // pasted past the key filter
    w->bbOk->click();
    EXPECT_EQ(environment.dialogs().texts(), QStringList{calculators::RequiredFieldsWarning});

    w->edtQuantity->setText(u8("2"));
    // The prices vanish while the window is open, so its lists keep their choices and the inputs
    // pass as filled; the fault comes up only when OK looks for a price.
    data.database().exec(QStringLiteral("delete from blPrices"));
    w->bbOk->click();
    // The recorder keeps the earlier texts, so the expected list holds the first warning too.
    EXPECT_EQ(environment.dialogs().texts(), (QStringList{calculators::RequiredFieldsWarning, CostingFault}));
    // Lets a deletion that might be pending happen first; without it the window could look open
    // although it had been closed.
    flushEvents();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(order->document().itemCount(), 0);
    EXPECT_TRUE(cell(1, orders::colNumber).isEmpty());
}

TEST_F(BlindsOrderTest, FabricRollerAbove2500MmShowsItsFaultAndStaysOpen) {
    QPointer<TfrmBlinds> w = addBlindsItem();
    ASSERT_TRUE(w);
    fabricRoller(w, "2600");
    // A fabric roller has no control type to choose. The empty list must not count as a missing
    // input, as the accepted item at the end shows.
    EXPECT_TRUE(w->cbControlType->currentText().isEmpty());
    EXPECT_FALSE(w->cbControlType->isEnabled());
    w->bbOk->click();
    flushEvents();
    ASSERT_FALSE(w.isNull());
    // The first OK writes the fault into the window's own field and shows no box; the box comes
    // with the second OK, pressed while the fault still stands.
    EXPECT_TRUE(environment.dialogs().texts().isEmpty());
    EXPECT_EQ(w->mmFaults->toPlainText(), HeightFault);
    EXPECT_EQ(order->document().itemCount(), 0);

    w->bbOk->click(); // the fault still stands
    EXPECT_EQ(environment.dialogs().texts(), QStringList{calculators::RequiredFieldsWarning});
    w->edtHeight->setText(u8("2400"));
    // Changing the height clears the fault at once, which is what lets the next OK through.
    EXPECT_TRUE(w->mmFaults->toPlainText().isEmpty());
    w->bbOk->click();
    flushEvents();
    EXPECT_TRUE(w.isNull());
    ASSERT_EQ(order->document().itemCount(), 1);
    // At a height of 1500 mm the same roller costs the plain 50 in BlindsCatalogueDbTest; here the
    // height of 2400 mm brings the factor, 50 × 1.3 = 65.
    EXPECT_DOUBLE_EQ(order->document().buffers(1).line(1).price, 65); // class 120 at 50, × 1.3
}

TEST_F(BlindsOrderTest, AStoredItemReloadsWithItsLineNameAndUnit) {
    QPointer<TfrmBlinds> w = addBlindsItem();
    ASSERT_TRUE(w);
    w->edtWidth->setText(u8("600"));
    w->edtHeight->setText(u8("1000"));
    w->bbOk->click();
    flushEvents();
    ASSERT_EQ(order->document().itemCount(), 1);
    // A copy of the lines as the calculator handed them over, kept to compare with what comes back
    // from the database.
    const std::vector<orders::TOrderCalcLine> handed = order->document().buffers(1).lines();
    ASSERT_EQ(handed.size(), 1u);

    orders::OrderHeaderToSave header;
    header.id = 9700;
    header.clientId = 2;
    header.date = QDate(2025, 6, 3);
    header.currencyId = 980;
    header.userId = 1;
    ASSERT_EQ(orders::saveOrder(header, order->document(), true), orders::SaveOutcome::Saved);
    // Loaded into a fresh document, so that nothing checked below can be left over from the one in
    // the window.
    orders::OrderDocument loaded;
    orders::loadOrderItems(9700, {0}, loaded);
    ASSERT_EQ(loaded.itemCount(), 1);
    const std::vector<orders::TOrderCalcLine> lines = loaded.buffers(1).lines();
    // The count is asserted before lines[0] is read, which would be out of range if the line had
    // been lost.
    ASSERT_EQ(lines.size(), 1u) << "the line is not lost either when the order is saved again";
    EXPECT_EQ(lines[0].kitName, handed[0].kitName);
    EXPECT_EQ(lines[0].unitName, u8("кв."));
    EXPECT_EQ(lines[0].codeAl, u8("BLH"));
}

TEST_F(BlindsOrderTest, KeyFilterAndCloseQuestion) {
    QPointer<TfrmBlinds> w = addBlindsItem();
    ASSERT_TRUE(w);
    // The first 0 is refused as a leading zero, 1, 2, 0, 0 are taken, 5 would be a fifth digit and
    // x is no digit, which leaves 1200.
    for (QChar key : {QLatin1Char('0'), QLatin1Char('1'), QLatin1Char('2'), QLatin1Char('0'),
                      QLatin1Char('0'), QLatin1Char('5'), QLatin1Char('x')})
        type(w->edtWidth, key);
    EXPECT_EQ(w->edtWidth->text(), u8("1200")) << "no leading zero, four digits at most";
    // Character 8 is the backspace: the filter has to let it pass although it is no digit, and it
    // takes the last 0 away.
    type(w->edtWidth, QChar(8));
    EXPECT_EQ(w->edtWidth->text(), u8("120"));

    // Each answer is given before the click that asks for it. Cancel keeps the calculator open; No
    // closes it and hands nothing to the order.
    environment.dialogs().answer(win::mbCancel);
    w->bbClose->click();
    flushEvents();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(environment.dialogs().texts(), QStringList{u8("Зберегти замовлення?")});
    environment.dialogs().answer(win::mbNo);
    w->bbClose->click();
    flushEvents();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(framesTitled(u8("Прорахунок жалюзів")), 0);
    EXPECT_EQ(order->document().itemCount(), 0);
}

TEST_F(BlindsOrderTest, ColourSamplesComeOnlyFromTheProgramsPictures) {
    // A code that reads like a path out of its folder to another picture. It is added before the
    // window opens, so that the list of colour 35 offers it like any other code.
    data.database().exec(QStringLiteral("insert into blColorCodes values (35, '../jpeg/ok', 1)"));
    QPointer<TfrmBlinds> w = addBlindsItem();
    ASSERT_TRUE(w);
    w->edtWidth->setText(u8("1000"));
    w->edtHeight->setText(u8("1000"));
    // The cases run in one window and in this order: those without a sample at 7777 and ../jpeg/ok
    // each follow one with a sample, so they also check that the earlier picture is taken away.
    const struct {
        const char* type;
        const char* subtype;
        const char* color;
        const char* code;
        bool sample;
    } cases[] = {
        {"жалюзі горизонтальні", "Venus", "білий", "900", true},
        {"жалюзі горизонтальні", "металеві", "кольоровий", "7777", false},
        {"жалюзі вертикальні", "тканинні", "Лайн", "0225", true},
        {"тканинні ролети", "стандарт/міні", "Льон", "1000", true},
        {"тканинні ролети", "стандарт/міні", "Льон", "../jpeg/ok", false},
        {"тканинні ролети день-ніч", "стандарт/міні", "Зебра", "Z01", false},
    };
    // Chosen from the kind down to the code, as each list holds only what belongs to the choices
    // above it.
    for (const auto& c : cases) {
        choose(w->cbBlindsType, u8(c.type));
        choose(w->cbBlindsSubtype, u8(c.subtype));
        choose(w->cbBlindsColor, u8(c.color));
        choose(w->cbBlindsColorCode, u8(c.code));
        EXPECT_EQ(!w->imgBlinds->pixmap().isNull(), c.sample) << c.code;
    }
}

} // namespace
