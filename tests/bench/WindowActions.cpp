/*
 * Drives the order window and the calculators through their own widgets and turns a step that did
 * not take effect into a std::runtime_error. An OrderDesk sets the user, the MDI area and both
 * calculators up; openOrder makes the order window, addRoller or addDoor opens a calculator for
 * it, the free functions fill that calculator and confirm presses OK, and closeOrder ends the
 * order with or without saving. An order must be open before an item is added. The steps share the
 * desk's pointer to the open order and the dialog recorder, whose texts explain a failure.
 */
#include "tests/bench/WindowActions.h"

#include "garagedoors/window/GdOrder.h"
#include "orders/window/ItemChoise.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "rollers/window/RollOrder.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"
#include "tests/support/CalculatorWindowFixture.h"
#include "tests/support/DialogRecorder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <stdexcept>

namespace bench {

namespace {

// Being [[noreturn]], it lets a function that returns a value, such as addItem, end in it, and the
// code after a check can count on what was checked.
[[noreturn]] void fail(const QString& what) {
    throw std::runtime_error(what.toStdString());
}

// A click, unlike setChecked, also sends the clicked signal a user's click sends; a box already
// ticked is left alone, since a click would clear it.
void tick(QCheckBox* box) {
    if (!box->isChecked())
        box->click();
}

} // namespace

void pick(QComboBox* list, const QString& text) {
    // findText compares the whole text, case included, so an entry that merely contains the text
    // counts as not offered.
    if (list->findText(text) < 0)
        fail(QStringLiteral("%1 does not offer \"%2\"").arg(list->objectName(), text));
    choose(list, text);
}

void typeOver(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    for (const QChar key : text)
        type(edit, key);
    // Catches a key that the edit refused or changed; otherwise the action would go on with
    // another size than the one asked for.
    if (edit->text() != text)
        fail(QStringLiteral("%1 shows \"%2\" after \"%3\" was typed")
                 .arg(edit->objectName(), edit->text(), text));
}

OrderDesk::OrderDesk(win::DialogRecorder& dialogs) : m_dialogs(dialogs) {
    setCurrentUser(QStringLiteral("admin"));
    m_area.resize(1400, 900);
    m_area.show();
    setMdiArea(&m_area);
    registerRollCalculator();
    registerGdCalculator();
}

OrderDesk::~OrderDesk() {
    // The windows go while the area and the user are still set. m_area itself is destroyed only
    // after this body, so the global pointer to it has to be cleared here or it would dangle.
    m_area.closeAllSubWindows();
    flushEvents();
    setMdiArea(nullptr);
    setCurrentUser(QString());
}

TfrmNewOrder& OrderDesk::openOrder(int orderId) {
    // m_order is a QPointer and turns null when the window is deleted, so an order window that is
    // already gone is not closed a second time.
    if (m_order)
        closeOrder(false);
    m_order = createNewOrderWindow(QStringLiteral("edit"), orderId);
    if (!m_order)
        fail(QStringLiteral("order %1 did not open: %2").arg(orderId).arg(m_dialogs.texts().join(u" | ")));
    flushEvents();
    return *m_order;
}

TfrmNewOrder& OrderDesk::order() const {
    if (!m_order)
        fail(QStringLiteral("no order window is open"));
    return *m_order;
}

// The member pointer names the radio button to check, so that both products take the same way
// through the dialog. It throws through order() when no order is open.
QWidget* OrderDesk::addItem(QRadioButton* TfrmItemChoise::*choice) {
    TfrmItemChoise* dialog = itemChoiceDialog();
    dialog->setTargetOrder(&order());
    (dialog->*choice)->setChecked(true);
    dialog->bbOkClick();
    flushEvents();
    // When the order's own window is still the active one, the choice opened nothing.
    if (QMdiSubWindow* frame = m_area.activeSubWindow(); frame && frame->widget() != m_order)
        return frame->widget();
    fail(QStringLiteral("the item choice opened no calculator"));
}

TfrmRoll& OrderDesk::addRoller() {
    auto* window = qobject_cast<TfrmRoll*>(addItem(&TfrmItemChoise::rbRoll));
    if (!window)
        fail(QStringLiteral("the item choice opened another calculator than the roller shutters'"));
    return *window;
}

TfrmGd& OrderDesk::addDoor() {
    auto* window = qobject_cast<TfrmGd*>(addItem(&TfrmItemChoise::rbGd));
    if (!window)
        fail(QStringLiteral("the item choice opened another calculator than the garage doors'"));
    return *window;
}

void OrderDesk::closeOrder(bool save) {
    const QPointer<TfrmNewOrder> closing = &order();
    // The answer is laid ready before the close, because the question comes up while the window is
    // closing.
    m_dialogs.answer(save ? win::mbYes : win::mbNo);
    if (QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(closing->parentWidget()))
        frame->close();
    else
        closing->close();
    flushEvents();
    // The pointer is still set only if the window refused to close; a closed one was deleted by
    // the time the events were flushed.
    if (closing)
        fail(QStringLiteral("the order window stayed open: %1").arg(m_dialogs.texts().join(u" | ")));
}

void typeRollerSizes(TfrmRoll& window, const QString& width, const QString& height) {
    typeOver(window.edtWidth, width);
    typeOver(window.edtHeight, height);
}

void chooseRollerOptions(TfrmRoll& window) {
    pick(window.cbSlat, QStringLiteral("PA 45"));
    pick(window.cbSlatColor, QStringLiteral("білий"));
    pick(window.cbControlType, QStringLiteral("двигун"));
    pick(window.cbLock, QStringLiteral("замок на ключ жовтий"));
}

void typeDoorSizes(TfrmGd& window, const QString& width, const QString& height, const QString& headroom) {
    typeOver(window.edtWidth, width);
    typeOver(window.edtHeight, height);
    typeOver(window.edtHeadroom, headroom);
    flushEvents(); // the preview the sizes asked for
}

void chooseDoorOptions(TfrmGd& window) {
    pick(window.cbControlType, QStringLiteral("автоматика"));
    tick(window.cbxManualOverride);
    tick(window.cbxPassdoor);
    flushEvents();
}

void confirm(QWidget& calculator, const win::DialogRecorder& dialogs) {
    const QPointer<QWidget> window = &calculator;
    // Boxes shown before OK are counted so that the error quotes the new ones alone: with 3
    // recorded earlier, mid(3) starts at the fourth.
    const qsizetype shown = dialogs.messages().size();
    auto* ok = calculator.findChild<QPushButton*>(QStringLiteral("bbOk"));
    if (!ok)
        fail(QStringLiteral("the calculator has no OK"));
    ok->click();
    flushEvents();
    if (window)
        fail(QStringLiteral("the order did not take the item: %1")
                 .arg(dialogs.texts().mid(shown).join(u" | ")));
}

// The order is saved with the door in it, so a second call would add a second door and change what
// later actions cost.
void prepareStoredOrder(OrderDesk& desk, const win::DialogRecorder& dialogs) {
    desk.openOrder(StoredOrderId);
    TfrmGd& door = desk.addDoor();
    typeDoorSizes(door, DoorWidth, DoorHeight, DoorHeadroom);
    chooseDoorOptions(door);
    confirm(door, dialogs);
    desk.closeOrder(true);
}

} // namespace bench
