// The order window's commands: the context menu by role, product and right, the grid's keys and
// double click, in-place editing, deleting an item, reopening items in their calculator, the
// numbers the items are stored under, the client picker and the discount hook, the header filters,
// and closing with or without saving.
#include "catalogue/window/Clients.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/OrderWindows.h"
#include "shell/window/auth.h"
#include "tests/orders/OrderWindowSupport.h"
#include "tests/support/QStringPrinter.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

using namespace orders;

namespace {

// Qt's warnings while it lives, in order.
class QtWarnings {
public:
    // From here on Qt's messages go to keep() alone; the handler they went to before is remembered
    // for the destructor.
    QtWarnings() { previous = qInstallMessageHandler(&QtWarnings::keep); }
    ~QtWarnings() {
        // The former handler returns before the list is emptied, so the next instance starts with
        // no texts. As the list is shared, two instances must not live at the same time.
        qInstallMessageHandler(previous);
        kept().clear();
    }
    QStringList texts() const { return kept(); }

private:
    // Qt takes a plain function as its handler and passes it no object, so the texts need a static
    // home instead of a member.
    static QStringList& kept() {
        static QStringList texts;
        return texts;
    }
    // Debug and info messages are dropped, so a test can compare the list with an empty one
    // without being upset by harmless output.
    static void keep(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            kept() << text;
    }
    QtMessageHandler previous = nullptr;
};

// Items built by orderWith() have no other mark of their product than these names, so whatever the
// window decides by product must come from the text.
const char* const RollerText = "Ролета захисна, 1000x1000, ПД-45";
const char* const DoorText = "Гаражні ворота Brevask, 2500x2125/гофра, ручний";
const char* const OtherText = "Жалюзі, 600x800";

// sendEvent() delivers at once, so the widget has handled the key when this returns. The text
// matters as well as the key code, because a line edit inserts the event's text.
void press(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &up);
}

// For digits, the comma and the full stop the character's code is also Qt's key code: '3' is 0x33,
// the same as Qt::Key_3.
void type(QWidget* widget, const QString& keys) {
    for (QChar key : keys)
        press(widget, key == QLatin1Char('.') ? int(Qt::Key_Period) : int(key.unicode()), QString(key));
}

// The item-choice dialog answered with OK each time it is shown modally.
class ChoiceAnswerer : public QObject {
public:
    // The dialog is shared and outlives this object; Qt drops the filter when the object is
    // destroyed, so the answering ends with the test's scope.
    ChoiceAnswerer() { itemChoiceDialog()->installEventFilter(this); }
    int shown = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shown;
            // The Show event comes before the dialog's modal loop runs. A click made right here
            // would be too early, so a zero timer leaves it to that loop.
            QTimer::singleShot(0, itemChoiceDialog()->bbOk, &QPushButton::click);
        }
        // False lets the dialog handle the event as usual; the filter only watches.
        return false;
    }
};

class NewOrderCommandsTest : public OrderWindowTest {
protected:
    using OrderWindowTest::OrderWindowTest;

    // An edit window of a stored order with the given items; each item has two lines and slot 1.
    TfrmNewOrder* orderWith(const std::vector<const char*>& texts, int id = 9700) {
        std::vector<StoredItemRow> items;
        int number = 0;
        for (const char* text : texts) {
            ++number;
            // Price and cost are 100 plus the item number, 103 for item 3, so rows with the same
            // name can still be told apart.
            items.push_back({number, text, 1, 100.0 + number, 0, 47.35, 100.0 + number});
        }
        // The 10 and 5 are the order's margin and discount, which later checks rely on; the items
        // themselves are stored with discount 0.
        storeOrder({id, 2, "2025-06-03", 980, 10, 5, 0, 0, "11111111"}, items);
        for (int item = 1; item <= number; ++item) {
            // Codes carry the item number they were stored under: 'K3-1' still names old item 3
            // after a deletion has moved it to row 2. Slot 1, with its 'slot 3', works the same
            // way.
            for (int place : {1, 2})
                exec(QStringLiteral(
                         "insert into orderCalc (orCalcOrder, orCalcItemNumber, orCalcNumber, orCalcName,"
                         " orCalcColor, orCalcQuantity, orCalcQunt, orCalcPrice) values (%1, %2, %3,"
                         " 'K%2-%3', 0, 1, 1, 5)")
                         .arg(id)
                         .arg(item)
                         .arg(place));
            exec(QStringLiteral("insert into formDetail (fdOrder, fdItemNumber, fdNumber, fdValue)"
                                " values (%1, %2, 1, 'slot %2')")
                     .arg(id)
                     .arg(item));
        }
        // A window that did not open comes back as null. gtest's ASSERT macros cannot be used in a
        // function that returns a value, so each caller checks the pointer itself.
        TfrmNewOrder* window = openOrder(QStringLiteral("edit"), id);
        flushEvents();
        return window;
    }
    // The defaulted comparison lets one EXPECT_EQ judge all three flags at once.
    struct MenuState {
        bool edit, calculation, production;
        friend bool operator==(const MenuState&, const MenuState&) = default;
    };
    // Three flags are enough for the result because the rest is checked here for any row: New and
    // View are enabled even on an empty one, while Copy and Delete go with Edit. The menu must be
    // prepared after the row is selected, since its state depends on that row.
    static MenuState menuFor(TfrmNewOrder* window, int row) {
        window->setSelectedCell(row, colName);
        window->prepareOrderMenu();
        EXPECT_TRUE(window->paNewItem->isEnabled());
        EXPECT_TRUE(window->paViewItem->isEnabled());
        EXPECT_EQ(window->paCopyItem->isEnabled(), window->paEditItem->isEnabled());
        EXPECT_EQ(window->paDeleteItem->isEnabled(), window->paEditItem->isEnabled());
        return {window->paEditItem->isEnabled(), window->paCalculation->isEnabled(),
                window->paProduction->isEnabled()};
    }
    // A closed window deletes itself, which clears the QPointer. The deletion may wait for the
    // event loop, so call flushEvents() before asking.
    static bool isOpen(const QPointer<TfrmNewOrder>& window) { return !window.isNull(); }
};

// Calculation is offered for doors only, production for rollers and doors but not to the trainee,
// and a product of another kind can only be edited. Row 4 is the first empty row, where all three
// are off.
TEST_F(NewOrderCommandsTest, TheContextMenuFollowsProductRoleAndRight) {
    TfrmNewOrder* window = orderWith({RollerText, DoorText, OtherText});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pmOrder->actions().size(), 9) << "seven entries and two separators";
    struct Case {
        const char* user;
        int row;
        MenuState expected;
    };
    for (const Case& c : {Case{"admin", 1, {true, false, true}}, Case{"admin", 2, {true, true, true}},
                          Case{"manager", 2, {true, true, true}}, Case{"trainee", 2, {true, true, false}},
                          Case{"admin", 3, {true, false, false}}, Case{"admin", 4, {false, false, false}}}) {
        // The user changes while the same window stays open, so the menu has to look up the right
        // each time it is prepared and not once on opening.
        setCurrentUser(QString::fromUtf8(c.user));
        EXPECT_EQ(menuFor(window, c.row), c.expected) << c.user << " row " << c.row;
    }
}

class DealerCommandsTest : public NewOrderCommandsTest {
protected:
    // The role is fixed when the fixture is built, before the test body runs, and so needs a
    // fixture class of its own.
    DealerCommandsTest() : NewOrderCommandsTest(FixtureRole::Dealer) {}
};

// Beside the admin's rows above, the dealer loses production for both products but keeps the
// door's calculation.
TEST_F(DealerCommandsTest, ADealerCostsOnlyDoorsAndNeverForProduction) {
    TfrmNewOrder* window = orderWith({RollerText, DoorText});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(menuFor(window, 1), (MenuState{true, false, false}));
    EXPECT_EQ(menuFor(window, 2), (MenuState{true, true, false}));
}

TEST_F(NewOrderCommandsTest, DeletingItemTwoOfFourMovesTheLaterItemsUpAndSavesThem) {
    TfrmNewOrder* window = orderWith({RollerText, DoorText, RollerText, DoorText});
    ASSERT_NE(window, nullptr);
    const QString third = cell(window, 3, colName), fourth = cell(window, 4, colName);
    // The quantity cell is selected on purpose: the Delete key removes the whole item whichever
    // column is current, and does not just empty the cell.
    window->setSelectedCell(2, colQuantity);
    // The answer has to be set before the key is pressed, because the question is asked while the
    // key is being handled.
    environment->dialogs().answer(win::mbNo);
    press(window->sgCurrentOrder, Qt::Key_Delete);
    // nextNum() is the number a new item would get, so with four items it is 5, and it must stay 5
    // when the deletion is declined.
    EXPECT_EQ(window->nextNum(), 5) << "answered No";
    EXPECT_EQ(environment->dialogs().messages().last().text,
              QStringLiteral("Ви справді бажаєте видалити цю позицію?"));

    environment->dialogs().answer(win::mbYes);
    press(window->sgCurrentOrder, Qt::Key_Delete);
    EXPECT_EQ(window->nextNum(), 4);
    EXPECT_EQ(cell(window, 2, colNumber), QStringLiteral("2"));
    EXPECT_EQ(cell(window, 2, colName), third);
    EXPECT_EQ(cell(window, 3, colNumber), QStringLiteral("3"));
    EXPECT_EQ(cell(window, 3, colName), fourth);
    EXPECT_EQ(cell(window, 4, colNumber), QString());
    EXPECT_EQ(cell(window, 4, colName), QString());
    // The names alone would not show it, but lines and slots have to move with their row: row 2
    // now holds the lines of old item 3, and row 3 the slots of old item 4.
    EXPECT_EQ(window->document().buffers(2).line(1).code, QStringLiteral("K3-1"));
    EXPECT_EQ(window->document().buffers(3).formDetail(1), QStringLiteral("slot 4"));
    // The items were stored with discount 0, so 5,00 can only come from the order. In the same way
    // a price of 101 with margin 10 gives 111,10.
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(cell(window, row, colDiscount), QStringLiteral("5,00")) << row << ": the order's discount";
        EXPECT_EQ(cell(window, row, colPriceWithMargin),
                  fixedText(headerNumber(cell(window, row, colPrice)) * 1.1, 2))
            << row << ": the order's margin";
    }

    // Saved and opened again, items 2 and 3 carry the former items 3 and 4 with their own lines.
    QPointer<TfrmNewOrder> guard(window);
    environment->dialogs().answer(win::mbYes);
    // OK saves and closes, so from here the window may be touched only through the guard; the
    // result is read back from the database.
    window->btnOk->click();
    flushEvents();
    EXPECT_FALSE(isOpen(guard));
    OrderDocument reloaded;
    loadOrderItems(9700, {10}, reloaded);
    ASSERT_EQ(reloaded.itemCount(), 3);
    EXPECT_EQ(reloaded.row(2)[colName], third);
    EXPECT_EQ(reloaded.buffers(2).line(2).code, QStringLiteral("K3-2"));
    EXPECT_EQ(reloaded.buffers(3).line(1).code, QStringLiteral("K4-1"));
    EXPECT_EQ(reloaded.buffers(3).formDetail(1), QStringLiteral("slot 4"));
}

// Each way in is counted by how often the dialog was shown, which also catches a key or click
// handled twice.
TEST_F(NewOrderCommandsTest, InsertEnterAndDoubleClickOpenTheItemChoiceOnce) {
    TfrmNewOrder* window = orderWith({RollerText});
    ASSERT_NE(window, nullptr);
    ChoiceAnswerer answerer;
    // The answerer only presses OK, so the product has to be chosen beforehand. With one item
    // stored, the calculator that opens must be for item 2.
    itemChoiceDialog()->rbRoll->setChecked(true);
    press(window->sgCurrentOrder, Qt::Key_Insert);
    EXPECT_EQ(answerer.shown, 1);
    ASSERT_EQ(FakeCalculator::opened().size(), 1u);
    EXPECT_EQ(FakeCalculator::opened().back()->link.itemNumber(), 2);

    window->setSelectedCell(2, colName); // the first empty row
    press(window->sgCurrentOrder, Qt::Key_Return);
    EXPECT_EQ(answerer.shown, 2);
    // The grid's signal counts rows from 0 while setSelectedCell() counts from 1, so row 1 here is
    // the same empty row as row 2 above.
    Q_EMIT window->sgCurrentOrder->cellDoubleClicked(1, colName);
    EXPECT_EQ(answerer.shown, 3);
    Q_EMIT window->sgCurrentOrder->cellDoubleClicked(1, colPrice);
    EXPECT_EQ(answerer.shown, 3) << "a double click elsewhere does nothing";
}

TEST_F(NewOrderCommandsTest, ReopenedItemsGoToTheirCalculatorAndBackToTheirItem) {
    TfrmNewOrder* window = orderWith({RollerText, RollerText, DoorText});
    ASSERT_NE(window, nullptr);
    // Enter on an item's name edits it; an open calculator of that kind is only brought forward.
    window->setSelectedCell(2, colName);
    press(window->sgCurrentOrder, Qt::Key_Return);
    ASSERT_EQ(FakeCalculator::opened().size(), 1u);
    // Held by QPointer because the calculator is not the test's own and may be gone after it has
    // handed over its result.
    QPointer<FakeCalculator> edit = FakeCalculator::opened().back();
    EXPECT_EQ(edit->link.mode(), QStringLiteral("edit"));
    EXPECT_EQ(edit->link.itemNumber(), 2);
    EXPECT_EQ(edit->link.startDraft().formDetail(1), QStringLiteral("slot 2"));
    // The selected row is still a roller, whose calculator is already open, so even a copy opens
    // no second one.
    window->paCopyItemClick();
    EXPECT_EQ(FakeCalculator::opened().size(), 1u);

    // Deleting item 1 meanwhile: the calculator still writes back to its own item, now row 1.
    window->setSelectedCell(1, colName);
    environment->dialogs().answer(win::mbYes);
    // The row numbers shift while the calculator is open: its item 2 becomes row 1, and the door,
    // item 3, becomes row 2. A link that remembered only the number would now write over the door.
    window->paDeleteItemClick();
    ASSERT_EQ(edit->confirm(QStringLiteral("200,00"), QStringLiteral("220,00")), HandOverStatus::Done);
    // Two items are left, so 3 shows that the calculator updated its item and did not add one.
    EXPECT_EQ(window->nextNum(), 3);
    // The order was stored with slot 1 only, so a value in slot 2 must have come from the
    // calculator.
    EXPECT_EQ(window->document().buffers(1).formDetail(2), QStringLiteral("1400"));
    EXPECT_EQ(cell(window, 2, colName), QString::fromUtf8(DoorText));
    flushEvents();

    window->setSelectedCell(2, colName);
    window->paCopyItemClick();
    ASSERT_EQ(FakeCalculator::opened().size(), 2u);
    FakeCalculator* copy = FakeCalculator::opened().back();
    EXPECT_EQ(copy->objectName(), QStringLiteral("frmGd"));
    EXPECT_EQ(copy->link.mode(), QStringLiteral("copy"));
    EXPECT_EQ(copy->link.itemNumber(), 3) << "a copy becomes a new item";
    // The door is in row 2 now, but its slot text still names the number it was stored under.
    EXPECT_EQ(copy->link.startDraft().formDetail(1), QStringLiteral("slot 3"));

    // The calculators the window opened go with it.
    QPointer<FakeCalculator> owned = copy;
    environment->dialogs().answer(win::mbNo);
    window->close();
    flushEvents();
    EXPECT_TRUE(owned.isNull());
}

// A row's place in the window and its number in the database are two things. Each case opens a
// stored order, runs a short script of steps and compares the stored number of every row, with
// nullopt for an item not stored yet.
TEST_F(NewOrderCommandsTest, EachItemKnowsTheNumberItIsStoredUnder) {
    using Numbers = std::vector<std::optional<int>>;
    constexpr std::nullopt_t none = std::nullopt;
    struct Case {
        const char* what;
        const char* mode;
        std::vector<int> stored; // the stored order's item numbers
        const char* steps;       // d<row> delete, e<row> edit in its calculator, n new item, s save
        Numbers expected;
    };
    // The longest script, "d1 n s" on items 1, 3 and 4: deleting row 1 leaves 3 and 4, the new
    // item adds one without a number, and the save renumbers all of them to 1, 2 and 3.
    const Case cases[] = {
        {"loaded, gaps kept", "edit", {1, 3, 4}, "", {1, 3, 4}},
        {"viewed", "view", {1, 2}, "", {1, 2}},
        {"copied: stored nowhere yet", "copy", {1, 2}, "", {none, none}},
        {"a new item", "edit", {1, 2}, "n", {1, 2, none}},
        {"an edited item keeps its number", "edit", {1, 2}, "e2", {1, 2}},
        {"a deletion keeps the others' numbers", "edit", {1, 2, 3}, "d1", {2, 3}},
        {"a deletion, a new item, new numbers from the save", "edit", {1, 3, 4}, "d1 n s", {1, 2, 3}},
        {"a saved copy", "copy", {1, 2}, "n s", {1, 2, 3}},
    };
    int id = 9800;
    for (const Case& c : cases) {
        std::vector<StoredItemRow> items;
        for (int number : c.stored)
            items.push_back({number, RollerText, 1, 100.0 + number, 0, 47.35, 100.0 + number});
        // Each case gets an order id of its own, so items saved by one cannot turn up in the next.
        storeOrder({++id, 2, "2025-06-03", 980, 0, 0, 0, 0, "11111111"}, items);
        TfrmNewOrder* window = openOrder(QString::fromUtf8(c.mode), id);
        ASSERT_NE(window, nullptr) << c.what;
        for (const QString& step : QString::fromUtf8(c.steps).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // The digits after the letter are the row; for "n" and "s" there are none, toInt()
            // gives 0 and the row is not used.
            const int row = step.mid(1).toInt();
            switch (step.at(0).toLatin1()) {
            case 'd':
                window->setSelectedCell(row, colName);
                environment->dialogs().answer(win::mbYes);
                window->paDeleteItemClick();
                break;
            case 'e':
                window->setSelectedCell(row, colName);
                window->paEditItemClick();
                ASSERT_EQ(FakeCalculator::opened().back()->confirm(), HandOverStatus::Done) << c.what;
                break;
            case 'n': {
                // A new item needs no dialog here: a calculator linked to the document directly
                // hands over its result just as one opened from the window does.
                auto* calculator =
                    new FakeCalculator(window->document().linkFor(QStringLiteral("new"), 0),
                                       QStringLiteral("frmRoll"), QString(), QString::fromUtf8(RollerText));
                ASSERT_EQ(calculator->confirm(), HandOverStatus::Done) << c.what;
                break;
            }
            case 's': {
                // The document is saved without the window's OK button, because that would close
                // the window and the numbers in its document could no longer be read.
                OrderHeaderToSave header;
                header.id = window->edtNumber->text().toInt();
                header.clientId = 2;
                header.date = window->DateTimePicker->date();
                header.currencyId = 980;
                header.userId = 1;
                // The last argument is false for an edit, whose order is already in the database,
                // and true for a copy, whose order is not.
                ASSERT_EQ(saveOrder(header, window->document(), window->mode() != QLatin1String("edit")),
                          SaveOutcome::Saved)
                    << c.what;
                // The numbers name the stored items the rows hold now.
                OrderDocument reloaded;
                loadOrderItems(header.id, {0}, reloaded);
                ASSERT_EQ(reloaded.itemCount(), window->document().itemCount()) << c.what;
                for (int number = 1; number <= reloaded.itemCount(); ++number)
                    EXPECT_EQ(reloaded.storedNumber(number), window->document().storedNumber(number))
                        << c.what << ", row " << number;
                break;
            }
            }
            flushEvents();
        }
        Numbers numbers;
        for (int number = 1; number <= window->document().itemCount(); ++number)
            numbers.push_back(window->document().storedNumber(number));
        EXPECT_EQ(numbers, c.expected) << c.what;
        // The two modes ask opposite questions. A viewed order asks whether to close, so Yes
        // closes it; an edited one asks whether to save, so No closes it and drops the changes.
        environment->dialogs().answer(window->mode() == QLatin1String("view") ? win::mbYes : win::mbNo);
        window->close();
        flushEvents();
    }
}

// A paste into the grid's editor is judged as a whole; a quantity or discount beyond its range (a
// quantity of no pieces, an emptied one included) is refused naming the item and the field, on the
// edit and again on saving.
TEST_F(NewOrderCommandsTest, PastedGridValuesAreCheckedAsAWholeAndByTheirRange) {
    TfrmNewOrder* window = orderWith({RollerText});
    ASSERT_NE(window, nullptr);
    const QString quantityBefore = cell(window, 1, colQuantity);
    const QString sumBefore = cell(window, 1, colSum);
    const struct {
        const char* name;
        int column;
        const char* pasted;
        const char* refusal; // nullptr: the editor refuses the paste itself
    } cases[] = {
        {"a negative quantity", colQuantity, "-3", nullptr},
        {"an exponent", colQuantity, "1e18", nullptr},
        {"a huge quantity", colQuantity, "1000000000000000000",
         "Позиція 1: кількість має бути більше 0 і менше 100000."},
        {"a quantity of 0", colQuantity, "0", "Позиція 1: кількість має бути більше 0 і менше 100000."},
        {"a quantity of 0,000", colQuantity, "0,000",
         "Позиція 1: кількість має бути більше 0 і менше 100000."},
        {"no quantity", colQuantity, "", "Позиція 1: кількість має бути більше 0 і менше 100000."},
        {"a discount above 100", colDiscount, "150", "Позиція 1: знижка має бути від 0 до 100 %."},
    };
    for (const auto& c : cases) {
        // Whatever is pasted, the cell must end up with this text again, and so each case starts
        // from the same row.
        const QString before = cell(window, 1, c.column);
        window->setSelectedCell(1, c.column);
        press(window->sgCurrentOrder, Qt::Key_Return); // opens the editor
        // The focus widget need not be the grid's editor, for instance when the window is not
        // active; then the line edit is looked up inside the grid.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (editor == nullptr)
            editor = window->sgCurrentOrder->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr) << c.name;
        // The paste has to replace the whole text. With everything selected, an empty clipboard
        // empties the editor, which is how the case without a quantity arises.
        editor->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        // A real Ctrl+V brings the control character 0x16 as its text, so the editor gets the key
        // just as a keyboard would send it.
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QApplication::sendEvent(editor, &paste);
        // A paste the editor refuses must leave its text alone at once, before Enter has had any
        // chance to restore it.
        if (!c.refusal) {
            EXPECT_EQ(editor->text(), before) << c.name;
        }
        // Enter hands the text to the grid, and this is where the range is checked; the cell and
        // the row's sum must both come back unchanged.
        press(editor, Qt::Key_Return);
        flushEvents();
        if (c.refusal) {
            EXPECT_EQ(environment->dialogs().texts().last(), QString::fromUtf8(c.refusal)) << c.name;
        }
        EXPECT_EQ(cell(window, 1, c.column), before) << c.name;
        EXPECT_EQ(cell(window, 1, colSum), sumBefore) << c.name;
    }
    EXPECT_EQ(cell(window, 1, colQuantity), quantityBefore);

    // A value that reached the row otherwise is refused when the order saves.
    const struct {
        int column;
        const char* value;
        const char* refusal;
    } stored[] = {{colDiscount, "150,00", "Позиція 1: знижка має бути від 0 до 100 %."},
                  {colQuantity, "0,000", "Позиція 1: кількість має бути більше 0 і менше 100000."}};
    for (const auto& c : stored) {
        const QString before = window->document().row(1)[c.column];
        // Writing into the document goes past the editor and its check, so only the check on
        // saving can stop the value.
        window->document().row(1)[c.column] = QString::fromUtf8(c.value);
        environment->dialogs().answer(win::mbYes);
        // close() returns false when the window stays open, so a refused save also stops the
        // closing.
        EXPECT_FALSE(window->close());
        EXPECT_EQ(environment->dialogs().texts().last(), QString::fromUtf8(c.refusal));
        // The good value goes back so that the next case is refused for its own field and the
        // window can be closed at the end.
        window->document().row(1)[c.column] = before;
    }
    environment->dialogs().answer(win::mbNo);
    window->close();
    flushEvents();
}

TEST_F(NewOrderCommandsTest, InPlaceEditsTakeOnlyNumbersAndRecalculateTheirRow) {
    TfrmNewOrder* window = orderWith({RollerText});
    ASSERT_NE(window, nullptr);
    // The table itself counts rows from 0, so its row 0 is the window's row 1, and its row 1 is
    // the empty row after the only item.
    QTableWidgetItem* name = window->sgCurrentOrder->item(0, colName);
    QTableWidgetItem* quantity = window->sgCurrentOrder->item(0, colQuantity);
    EXPECT_FALSE(name->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(quantity->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(window->sgCurrentOrder->item(1, colQuantity)->flags() & Qt::ItemIsEditable)
        << "no item there";

    window->setSelectedCell(1, colQuantity);
    press(window->sgCurrentOrder, Qt::Key_Return); // opens the editor
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (editor == nullptr)
        editor = window->sgCurrentOrder->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    // The letter is dropped and the full stop turns into a comma, so four keys leave "3,5".
    type(editor, QStringLiteral("3x.5"));
    EXPECT_EQ(editor->text(), QStringLiteral("3,5"));
    {
        // Only the Enter key is watched. Enter also opens an editor on the grid, so a key that got
        // through to it after ending the edit would start another, and Qt would warn.
        const QtWarnings warnings;
        press(editor, Qt::Key_Return);
        flushEvents();
        EXPECT_EQ(warnings.texts(), QStringList()) << "Enter ends the edit, the grid opens no second one";
    }
    // The quantity is shown with three decimals. At a price with margin of 111,10, a quantity of
    // 3,5 gives a sum of 388,85 before discount.
    EXPECT_EQ(cell(window, 1, colQuantity), QStringLiteral("3,500"));
    EXPECT_EQ(cell(window, 1, colSumBeforeDiscount),
              fixedText(3.5 * headerNumber(cell(window, 1, colPriceWithMargin)), 2));

    // Leaving an edited price with margin sets the order margin to 0.
    window->setSelectedCell(1, colPriceWithMargin);
    // setText() only fills the cell; moving the selection away is what makes the window take the
    // value over. With the quantity still 3,5, a price of 200,00 gives 700,00.
    window->sgCurrentOrder->item(0, colPriceWithMargin)->setText(QStringLiteral("200,00"));
    window->setSelectedCell(1, colDiscount);
    EXPECT_EQ(cell(window, 1, colSumBeforeDiscount), QStringLiteral("700,00"));
    EXPECT_EQ(window->edtMargin->text(), QStringLiteral("0,0"));
    // Leaving the name re-prices the row from its price with the order margin.
    window->edtMargin->setText(QStringLiteral("10,0"));
    window->setSelectedCell(1, colName);
    window->setSelectedCell(1, colUnit);
    EXPECT_EQ(cell(window, 1, colPriceWithMargin),
              fixedText(headerNumber(cell(window, 1, colPrice)) * 1.1, 2));
}

TEST_F(NewOrderCommandsTest, HeaderEditsFilterTheirKeys) {
    TfrmNewOrder* window = openOrder(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    struct Case {
        QLineEdit* edit;
        const char *keys, *shown;
    };
    // Each field has its own limits: the discount takes two digits before the comma and one after,
    // the margin three and one, the installation sum six digits. A key beyond the limit is dropped
    // and the text before it stays, so "123" leaves "12".
    for (const Case& c :
         {Case{window->edtDiscount, "1.5", "1,5"}, Case{window->edtDiscount, "123", "12"},
          Case{window->edtDiscount, "1,55", "1,5"}, Case{window->edtMargin, "123,45", "123,4"},
          Case{window->edtInstallSum, "1234567", "123456"}, Case{window->edtInstall, "0,5", "0,5"}}) {
        // Some cases share a field, so each starts from an empty one.
        c.edit->clear();
        type(c.edit, QString::fromUtf8(c.keys));
        EXPECT_EQ(c.edit->text(), QString::fromUtf8(c.shown)) << c.keys;
    }
    // The two installation fields displace each other: a key typed in one sets the other to 0,0.
    // Both are filled first so that each reset can be seen.
    window->edtInstallSum->setText(QStringLiteral("150,00"));
    window->edtInstall->setText(QStringLiteral("12"));
    type(window->edtInstall, QStringLiteral("3")); // refused, still clears the sum
    EXPECT_EQ(window->edtInstall->text(), QStringLiteral("12"));
    EXPECT_EQ(window->edtInstallSum->text(), QStringLiteral("0,0"));
    type(window->edtInstallSum, QStringLiteral("7"));
    EXPECT_EQ(window->edtInstall->text(), QStringLiteral("0,0"));

    window->edtDiscount->clear();
    // The event is sent straight to the field, so the test does not depend on which widget really
    // has the focus.
    QFocusEvent leave(QEvent::FocusOut);
    QApplication::sendEvent(window->edtDiscount, &leave);
    EXPECT_EQ(window->edtDiscount->text(), QStringLiteral("0,0"));
}

TEST_F(NewOrderCommandsTest, TheClientComesFromThePickerAndTheDiscountHookGetsItsCode) {
    std::vector<int> asked;
    // The hook is a static member that stands for all order windows, and this one writes into a
    // local vector of the test.
    TfrmNewOrder::openClientDiscounts = [&](TfrmNewOrder&, int clientId) { asked.push_back(clientId); };
    TfrmNewOrder* window = openOrder(QStringLiteral("new"));
    ASSERT_NE(window, nullptr);
    window->btnClientDiscounts->click();
    EXPECT_TRUE(asked.empty()) << "no client, nothing happens";

    window->btnClient->click();
    TfrmClients* picker = nullptr;
    // The picker opens as a window in the shared area and is not returned to the caller, so it is
    // found there by its type.
    for (QMdiSubWindow* frame : area->subWindowList())
        if (auto* list = qobject_cast<TfrmClients*>(frame->widget()))
            picker = list;
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->windowTitle().endsWith(QStringLiteral(" (вибір для замовлення)")));
    const QString wanted = QStringLiteral("Роздрібний покупець");
    int row = -1;
    // The client's name is looked for in every column, and a cell without an item is skipped. The
    // row test in the outer loop ends the search after the first row with a match.
    for (int r = 0; r < picker->sgClients->rowCount() && row < 0; ++r)
        for (int c = 0; c < picker->sgClients->columnCount(); ++c)
            if (picker->sgClients->item(r, c) && picker->sgClients->item(r, c)->text() == wanted)
                row = r;
    ASSERT_GE(row, 0);
    picker->sgClients->setCurrentCell(row, 2);
    picker->chooseCurrentRow();
    EXPECT_EQ(window->edtClient->text(), wanted);
    EXPECT_EQ(window->clientId(), 1);
    EXPECT_EQ(TfrmClients::openOrderClientName(), wanted) << "the list preselects the open order's client";

    window->btnClientDiscounts->click();
    // A list with exactly one entry also shows that the first click, made with no client, added
    // nothing.
    EXPECT_EQ(asked, std::vector<int>{1});
    // The hook would outlast the vector it writes to, so it is taken out before the test ends.
    TfrmNewOrder::openClientDiscounts = nullptr;

    // A picker preselects its own order's client (its group): another order's client never.
    struct Opener {
        TfrmNewOrder* window;
        int group;
    };
    TfrmNewOrder* second = openOrder(QStringLiteral("new"));
    ASSERT_NE(second, nullptr);
    for (const Opener& opener : {Opener{second, 100}, Opener{window, 0}}) {
        // Setting the group to 100 before each round makes a change visible. The second order has
        // no client and leaves it alone; the first one's client sets it to 0.
        setCurrentClientGroup(100);
        opener.window->btnClient->click();
        flushEvents();
        EXPECT_EQ(currentClientGroup(), opener.group) << opener.window->edtClient->text().toStdString();
    }
    // The group is shared state outside the windows, so it goes back to 0 for whatever runs next.
    setCurrentClientGroup(0);
}

TEST_F(NewOrderCommandsTest, ClosingAsksAndSavesOnlyACompleteOrder) {
    // An incomplete order is answered with Yes as well: the save is tried, a message names what is
    // lacking, and the window stays open with nothing stored.
    struct Case {
        const char* what;
        const char* mode;
        std::vector<win::MsgButton> answers;
        void (*prepare)(TfrmNewOrder*);
        bool closes;
        const char* lastMessage;
        bool stored;
    };
    const auto none = [](TfrmNewOrder*) {};
    const std::vector<Case> cases{
        {"cancel", "edit", {win::mbCancel}, none, false, "Зберегти замовлення?", false},
        {"no", "edit", {win::mbNo}, none, true, "Зберегти замовлення?", false},
        {"yes", "edit", {win::mbYes}, none, true, "Зберегти замовлення?", true},
        {"no client",
         "edit",
         {win::mbYes},
         [](TfrmNewOrder* w) { w->setClient(0, QString()); },
         false,
         "Ви не вибрали контрагента!",
         false},
        {"no currency",
         "edit",
         {win::mbYes},
         [](TfrmNewOrder* w) {
             // Blocking the signals keeps the window from reacting to an empty currency, so that
             // only the check on saving meets it.
             const QSignalBlocker quiet(w->cbCurrency);
             w->cbCurrency->setCurrentIndex(-1);
         },
         false,
         "Ви не вибрали валюту!",
         false},
        {"no item",
         "edit",
         {win::mbYes},
         [](TfrmNewOrder* w) {
             w->document().clear();
             // The document was emptied behind the window's back, so the window has to be told.
             w->documentChanged();
         },
         false,
         "Ви не вибрали товар!",
         false},
        {"view, no", "view", {win::mbNo}, none, false, "Закрити замовлення?", false},
        {"view, yes", "view", {win::mbYes}, none, true, "Закрити замовлення?", false},
    };
    int id = 9800;
    for (const Case& c : cases) {
        // The cost fits the order's margin of 10 and discount of 5: 100 * 1.1 * 0.95 is 104.5.
        storeOrder({++id, 2, "2025-06-03", 980, 10, 5, 0, 0, "11111111"},
                   {{1, RollerText, 1, 100, 5, 47.35, 104.5}});
        QPointer<TfrmNewOrder> window = openOrder(QString::fromUtf8(c.mode), id);
        ASSERT_TRUE(isOpen(window)) << c.what;
        // The changed note serves as a marker: found in the database afterwards, it proves that
        // the order was saved.
        window->mmDetail->setPlainText(QStringLiteral("Змінено"));
        c.prepare(window);
        for (win::MsgButton answer : c.answers)
            environment->dialogs().answer(answer);
        window->btnClose->click();
        flushEvents();
        EXPECT_EQ(isOpen(window), !c.closes) << c.what;
        // Where the order is complete, the question itself is the last message; otherwise the
        // complaint that follows the Yes is.
        EXPECT_EQ(environment->dialogs().texts().last(), QString::fromUtf8(c.lastMessage)) << c.what;
        TIBQuery query(&dm->db, &dm->IBTransaction);
        query.SQL.Add(QStringLiteral("select orDetail from orders where orId = :id"));
        query.ParamByName(QStringLiteral("id")).AsInteger(id);
        query.Open();
        EXPECT_EQ(query.Fields(0).AsString() == QStringLiteral("Змінено"), c.stored) << c.what;
        // A case that kept its window open is closed here without saving, so no window or open
        // question is carried into the next case.
        if (window) {
            environment->dialogs().answer(window->mode() == QLatin1String("view") ? win::mbYes : win::mbNo);
            window->close();
            flushEvents();
        }
    }
}

TEST_F(NewOrderCommandsTest, ACopyIsStoredUnderItsNewNumberAndAFailedSaveKeepsTheWindow) {
    TfrmNewOrder* source = orderWith({RollerText, DoorText});
    ASSERT_NE(source, nullptr);
    // The source is closed without saving, so the copy is made from the stored order alone.
    environment->dialogs().answer(win::mbNo);
    source->close();
    flushEvents();

    QPointer<TfrmNewOrder> copy = openOrder(QStringLiteral("copy"), 9700);
    ASSERT_TRUE(isOpen(copy));
    // The copy already has its number when it opens, which allows the test to take that number
    // before the save does.
    const int number = copy->edtNumber->text().toInt();
    // The same number stored meanwhile makes the insert fail.
    storeOrder({number, 3, "2025-01-01", 980, 0, 0, 0, 0, "11111111"}, {});
    environment->dialogs().answer(win::mbYes);
    copy->btnOk->click();
    flushEvents();
    ASSERT_TRUE(isOpen(copy));
    EXPECT_EQ(environment->dialogs().texts().last(),
              QStringLiteral("Помилка при записі замовлення в базу даних!"));
    // The order stored under that number has no items, so any item found here would be left over
    // from the failed save.
    OrderDocument stored;
    loadOrderItems(number, {0}, stored);
    EXPECT_EQ(stored.itemCount(), 0) << "nothing of the failed save is stored";
    EXPECT_EQ(copy->document().storedNumber(1), std::nullopt) << "nor do its items count as stored";

    // With the number free again, the same window is saved a second time, which shows that the
    // failure left its items and lines intact.
    exec(QStringLiteral("delete from orders where orId = %1").arg(number));
    environment->dialogs().answer(win::mbYes);
    copy->btnOk->click();
    flushEvents();
    EXPECT_FALSE(isOpen(copy)) << "the second save succeeds";
    loadOrderItems(number, {0}, stored);
    EXPECT_EQ(stored.itemCount(), 2);
    // The copied lines keep their codes, so K2-1 shows that the second item brought its own lines
    // along.
    EXPECT_EQ(stored.buffers(2).line(1).code, QStringLiteral("K2-1"));
    OrderDocument source2;
    loadOrderItems(9700, {0}, source2);
    EXPECT_EQ(source2.itemCount(), 2) << "the source stays as it was";
    EXPECT_EQ(source2.buffers(1).formDetail(1), QStringLiteral("slot 1"));
}

} // namespace
