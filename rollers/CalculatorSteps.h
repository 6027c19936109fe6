#pragma once
// The last steps the calculators beside each other share: handing a confirmed item over to its
// order, and the question of the Close button.
#include "orders/OrderDocument.h"

#include <functional>

class QWidget;

namespace calculators {

// Hands the draft over; true when the order took it. A refusal the order window explained
// already shows nothing more; any other one (the order or the item gone, the order full) shows
// costingFault over the window.
bool handOverItem(orders::OrderItemLink& link, orders::ItemDraft& draft,
                  const orders::HandOverOptions& options, const QString& costingFault, QWidget* window);

// "Зберегти замовлення" in a box captioned "Вихід": Yes runs ok, No closes the window, Cancel
// keeps it.
void askOnClose(QWidget* window, const std::function<void()>& ok);

} // namespace calculators
