#pragma once
// What the calculators beside each other share: placing their controls, the texts of ticks in the
// item's slots, the key filter of their size boxes, handing a confirmed item over to its order, and
// the question of the Close button.
#include "orders/OrderDocument.h"

#include <QRect>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;

namespace calculators {

// The control with its objectName, at its place in its parent.
template <typename Control> Control* placed(Control* control, const char* name, const QRect& place) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

// A caption at its place; named only where the window changes its text.
QLabel* caption(QWidget* parent, const QString& text, const QRect& place, const char* name = "");

// A tick as the item's slots hold it: "true" or "false".
QString slotFlag(bool ticked);

// Ticks or unticks without running the box's handlers.
void setTickedQuietly(QAbstractButton* box, bool ticked);

// The key filter of the width, height and quantity boxes (shell/NumberBoxes.h): digits only, at
// most four, no leading zero, Backspace (with Ctrl too); a key over a selection and a paste are
// taken when the text they leave keeps these rules, and otherwise change nothing.
void installSizeFilter(QLineEdit* box);

// Hands the draft over; true when the order took it. A refusal the order window explained
// already shows nothing more; any other one (the order or the item gone, the order full) shows
// costingFault over the window.
bool handOverItem(orders::OrderItemLink& link, orders::ItemDraft& draft,
                  const orders::HandOverOptions& options, const QString& costingFault, QWidget* window);

// Closes the calculator; in the MDI area together with its frame, which would otherwise stay
// behind empty under the calculator's caption (and the open-child lookup would find it).
void closeCalculator(QWidget* window);

// "Зберегти замовлення" in a box captioned "Вихід": Yes runs ok, No closes the window, Cancel
// keeps it.
void askOnClose(QWidget* window, const std::function<void()>& ok);

} // namespace calculators
