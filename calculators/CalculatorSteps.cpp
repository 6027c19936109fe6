/*
 * Gives the calculator windows their common widget steps: captions, ticks, size boxes, passing a
 * draft to its order and the question asked on closing. The functions keep no data between calls;
 * each works on the widget, link or draft it receives. A size is guarded twice, by the key filter
 * while it is typed and by sizeRefusal on the finished text, which also catches a box left empty.
 */
#include "calculators/CalculatorSteps.h"

#include "orders/SlotTexts.h"
#include "platform/win/Dialogs.h"
#include "shell/NumberBoxes.h"
#include "shell/helpers.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

namespace calculators {

QLabel* caption(QWidget* parent, const QString& text, const QRect& place, const char* name) {
    return placed(new QLabel(text, parent), name, place);
}

QString slotFlag(bool ticked) {
    return ticked ? orders::SlotTrue : orders::SlotFalse;
}

void setTickedQuietly(QAbstractButton* box, bool ticked) {
    // The blocker lasts until the function returns, then puts back the signal state the box had
    // before.
    const QSignalBlocker block(box);
    box->setChecked(ticked);
}

void installSizeFilter(QLineEdit* box) {
    NumberBoxRule rule;
    rule.accepts = [](QChar typed, const QString& text, int cursor) {
        // Ctrl+Backspace is turned into plain Backspace first, so the key check has one erasing
        // key to handle.
        return CheckIntegerKey(typed == WordBackspaceKey ? BackspaceKey : typed, text, 4, cursor, true);
    };
    rule.overSelection = NumberBoxRule::OverSelection::Pass;
    rule.pointAsComma = false;
    installNumberFilter(box, std::move(rule));
}

std::optional<QString> sizeRefusal(const QString& caption, const QString& text) {
    static const QRegularExpression fourDigits(QStringLiteral("^[1-9][0-9]{0,3}$"));
    // "950" passes, while "0", "0950", "12a" and an empty text are refused.
    if (fourDigits.match(text).hasMatch())
        return std::nullopt;
    return QStringLiteral("Поле «%1» має містити ціле число від 1 до 9999.").arg(caption);
}

bool handOverItem(orders::OrderItemLink& link, orders::ItemDraft& draft,
                  const orders::HandOverOptions& options, const QString& costingFault, QWidget* window) {
    switch (link.handOver(draft, options)) {
    case orders::HandOverStatus::Done:
        return true;
    case orders::HandOverStatus::Refused:
        return false; // the order window said why
    // These three leave the switch and reach the warning below, whereas the other two return at
    // once.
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
    // Yes leaves closing the window to ok; Cancel matches neither test, so nothing happens.
    if (answer == win::mbYes)
        ok();
    else if (answer == win::mbNo)
        window->close();
}

} // namespace calculators
