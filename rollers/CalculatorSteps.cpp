#include "rollers/CalculatorSteps.h"

#include "platform/win/Dialogs.h"

#include <QWidget>

namespace calculators {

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
