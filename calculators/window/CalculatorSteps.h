#pragma once
// What the calculator windows beside each other share: placing their controls, the key filter of
// their size boxes, handing a confirmed item over to its order, and the question of the Close
// button. The texts of ticks in the item's slots and the size rule are in calculators/FormModel.h.
#include "calculators/FormModel.h"
#include "orders/OrderDocument.h"

#include <QRect>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QSize;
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

// Ticks or unticks without running the box's handlers.
void setTickedQuietly(QAbstractButton* box, bool ticked);

// The key filter of the width, height and quantity boxes (shell/window/NumberBoxes.h): digits only, at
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

// "Зберегти замовлення?" in a box captioned "Вихід": Yes runs ok, No closes the window, Cancel
// keeps it.
void askOnClose(QWidget* window, const std::function<void()>& ok);

// Keeps the calculator's MDI frame within the given outer sizes, title bar and borders included,
// and puts it in the middle of the main window's child area. A window without a frame is put in
// the middle of the desktop.
void placeCalculator(QWidget* window, const QSize& minimum, const QSize& maximum);

// A column of captions (labels or ticks) as wide as its widest text in the window's font; the
// controls to their right start after it and keep their right edges.
void widenCaptionColumn(const std::vector<QWidget*>& captions, const std::vector<QWidget*>& beside);

// Captions placed at fixed places show their whole text in the window's font: a label, tick or
// radio button too narrow for its text grows to the right as far as the next control beside it
// allows, and a button's text is broken over lines at its spaces.
void fitCaptions(QWidget* window);

} // namespace calculators
