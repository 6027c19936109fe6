#pragma once
// What the calculators beside each other share: the key filter of their size boxes, handing a
// confirmed item over to its order, and the question of the Close button.
#include "orders/OrderDocument.h"

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace calculators {

// The key filter of the width, height and quantity boxes (line edits): true when a key press is
// to be dropped. Digits only, at most four, no leading zero, Backspace; typing over a selection
// is always allowed.
bool dropsSizeKey(QObject* watched, QEvent* event);

// Hands the draft over; true when the order took it. A refusal the order window explained
// already shows nothing more; any other one (the order or the item gone, the order full) shows
// costingFault over the window.
bool handOverItem(orders::OrderItemLink& link, orders::ItemDraft& draft,
                  const orders::HandOverOptions& options, const QString& costingFault, QWidget* window);

// "Зберегти замовлення" in a box captioned "Вихід": Yes runs ok, No closes the window, Cancel
// keeps it.
void askOnClose(QWidget* window, const std::function<void()>& ok);

} // namespace calculators
