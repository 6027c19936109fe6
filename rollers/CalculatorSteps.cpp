/*
 * Gives the calculator windows their common small steps: making placed labels, writing a tick as
 * text, ticking boxes without signals, filtering keys, passing an item to its order and asking
 * before closing. The functions keep no state of their own; each works on the widgets, link or
 * draft it is given, and the caller acts on the returned flag.
 */
#include "rollers/CalculatorSteps.h"

#include "platform/win/Dialogs.h"
#include "shell/helpers.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace calculators {

QLabel* caption(QWidget* parent, const QString& text, const QRect& place, const char* name) {
    return placed(new QLabel(text, parent), name, place);
}

QString slotFlag(bool ticked) {
    return ticked ? QStringLiteral("true") : QStringLiteral("false");
}

void setTickedQuietly(QAbstractButton* box, bool ticked) {
    // Holds back the box's signals until the function returns, so handlers connected to it do not
    // run on this change.
    const QSignalBlocker block(box);
    box->setChecked(ticked);
}

bool dropsSizeKey(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers commandKeys = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    QChar typed;
    // Backspace goes to the checker as character 8. Ctrl, Alt and Meta combinations and other keys
    // without a printable character are not dropped, so shortcuts and cursor keys keep working.
    if (key->key() == Qt::Key_Backspace)
        typed = QChar(8);
    else if (key->text().size() == 1 && key->text().at(0).isPrint() && !(key->modifiers() & commandKeys))
        typed = key->text().at(0);
    else
        return false;
    if (edit->hasSelectedText())
        return false;
    return !CheckIntegerKey(typed, edit->text(), 4, edit->cursorPosition(), true);
}

bool handOverItem(orders::OrderItemLink& link, orders::ItemDraft& draft,
                  const orders::HandOverOptions& options, const QString& costingFault, QWidget* window) {
    switch (link.handOver(draft, options)) {
    case orders::HandOverStatus::Done:
        return true;
    case orders::HandOverStatus::Refused:
        return false; // the order window said why
    case orders::HandOverStatus::OrderClosed:
    case orders::HandOverStatus::ItemGone:
    case orders::HandOverStatus::OrderFull:
        break;
    }
    win::showWarning(costingFault, window);
    return false;
}

void askOnClose(QWidget* window, const std::function<void()>& ok) {
    const win::MsgButton answer =
        win::showMessage(QStringLiteral("Вихід"), QStringLiteral("Зберегти замовлення"),
                         win::mbYes | win::mbNo | win::mbCancel, win::MsgIcon::Question, window);
    if (answer == win::mbYes)
        ok();
    else if (answer == win::mbNo)
        window->close();
}

} // namespace calculators
