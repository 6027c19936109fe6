#pragma once
// How the main window and the order journal open order windows: each call first looks for an open
// order window with the caption it expects and brings that one forward (at the top-left corner, in
// its own fixed size) instead of making another. A copy always opens anew: neither its source's
// window nor another copy stands in for it.
#include <QString>

class QMdiSubWindow;
class QWidget;
class TfrmNewOrder;

// The order window of a mode: "new" (orderId unused) or "edit", "view", "copy" of a stored order.
// Shows it in the main window's MDI area. nullptr when the order cannot be opened (the warning was
// shown).
TfrmNewOrder* createNewOrderWindow(const QString& mode, int orderId = 0);

// A quick calculation from the main window: product "roller shutters" or "garage doors". An open
// new-order window is only brought forward; otherwise a new order opens with its first cell
// selected and the product's calculator for its first item.
TfrmNewOrder* createQuickCalculation(const QString& product);

// The open order window with that caption, brought forward; nullptr when there is none.
TfrmNewOrder* restoreOrderWindow(const QString& caption);
// The same left where it is.
TfrmNewOrder* findOrderWindow(const QString& caption);

// Puts a window into the main window's MDI area at its own size and shows it (a plain window when
// there is no MDI area). A window with a fixed size keeps it there.
QMdiSubWindow* showOrderChild(QWidget* child);
