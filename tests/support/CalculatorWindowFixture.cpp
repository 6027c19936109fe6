/*
 * Drives order and calculator windows as a user would, without a real mouse or keyboard. SetUp
 * signs in a user, installs the MDI area, lets the derived test register its calculator and only
 * then opens the order. Items come through the shared item-choice dialog, whose choice TearDown
 * puts back before it closes the windows and withdraws the area.
 */
#include "tests/support/CalculatorWindowFixture.h"

#include "orders/window/OrderWindows.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

void choose(QComboBox* combo, const QString& text) {
    const int index = combo->findText(text);
    ASSERT_GE(index, 0) << text.toStdString() << " is not in " << combo->objectName().toStdString();
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own picks, so it is
    // emitted here for handlers that listen to it.
    Q_EMIT combo->activated(index);
}

void type(QLineEdit* edit, QChar key) {
    const bool backspace = key == QChar(8);
    QKeyEvent press(QEvent::KeyPress, backspace ? Qt::Key_Backspace : 0, Qt::NoModifier,
                    backspace ? QString() : QString(key));
    QApplication::sendEvent(edit, &press);
}

void flushEvents() {
    // processEvents alone does not carry out deleteLater requests, so these are sent explicitly
    // first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void CalculatorWindowTest::SetUp() {
    setCurrentUser(QStringLiteral("admin"));
    area.resize(1400, 900);
    area.show();
    setMdiArea(&area);
    registerCalculator();
    order = createNewOrderWindow(QStringLiteral("new"));
    ASSERT_TRUE(order);
}

void CalculatorWindowTest::TearDown() {
    itemChoiceDialog()->rbRoll->setChecked(true); // the choice a new item starts from
    area.closeAllSubWindows();
    flushEvents();
    setMdiArea(nullptr);
    setCurrentUser(QString());
}

QString CalculatorWindowTest::cell(int row, int column) const {
    const QTableWidgetItem* item = order->sgCurrentOrder->item(row - 1, column);
    return item ? item->text() : QString();
}

int CalculatorWindowTest::framesTitled(const QString& caption) const {
    flushEvents();
    int count = 0;
    // Closed frames are already gone, thanks to the flush above.
    for (const QMdiSubWindow* frame : area.subWindowList())
        count += frame->windowTitle() == caption ? 1 : 0;
    return count;
}

void CalculatorWindowTest::confirmItemChoice(QRadioButton* TfrmItemChoise::*choice) {
    TfrmItemChoise* dialog = itemChoiceDialog();
    dialog->setTargetOrder(order);
    (dialog->*choice)->setChecked(true);
    dialog->bbOkClick();
}
