#pragma once
// Shared routines of the windows: the main window's MDI children, owned windows, centring, and
// the guard that shows a slot's failure in a box.
#include <QString>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QSize;
class QWidget;

// The main window's child windows. The main window sets its MDI area at creation; a subsystem
// window shows itself through these routines without knowing the main window, and a window that
// must ask every child to close (the synchronisation windows) reaches them through mdiArea().
void setMdiArea(QMdiArea* area);
QMdiArea* mdiArea(); // nullptr while there is no main window
// The size RestoreMdiChild gives a found child: 730 by 450 for "frmNewOrder", 540 by 260 for
// "frmNewKit", 750 by 450 for every other form.
QSize mdiChildSize(const QString& formName);
// The open MDI child with exactly this caption (the most recently active first), moved to 0,0 at
// mdiChildSize(formName) within the child's own minimum and maximum size, restored and brought to
// the top. False, and nothing moves, when there is none.
bool RestoreMdiChild(const QString& formName, const QString& caption);
// Shows `child` as an MDI child at its own size (the sub-window takes the child's icon) and returns
// its sub-window, wholly inside the MDI area where it fits there. A resizable child's size and
// minimum and maximum sizes are the frame's, title bar and borders included; a child of fixed size
// keeps that size inside a frame that fits round it. Without an MDI area it shows the child on its
// own and returns nullptr.
QMdiSubWindow* ShowMdiChild(QWidget* child);
// Moves an MDI child's frame back into the visible MDI area where it reaches beyond its edge; a
// frame larger than the area lies at its top or left edge.
void keepInsideMdiArea(QMdiSubWindow* frame);
// Makes a window of its own that the desktop keeps above its owner: one that has no owner yet (a
// long-lived dialog made before the main window) gets the main window; a plain window becomes a
// dialog with the buttons it had, which the desktop keeps above its owner. Without an owner and a
// main window nothing changes.
void ownByMainWindow(QWidget* window);
// Shows an ordinary window owned by the main window (or by the window that owns it already), so
// that it is freed with its owner at the latest and stays above it (ownByMainWindow); a window that
// stays on top keeps doing so. A window that
// has not been placed opens in the middle of the main window. Without a main window it is shown
// on its own.
void ShowOwnedWindow(QWidget* window);
// Asks every visible MDI child to close, the topmost first, so each runs its own closing step.
// False as soon as one stays open; the ones after it are not asked.
bool CloseMdiChildren();
// Asks every open window of the program to close before the program ends, so that each runs its
// own closing step (a rate typed, an order not saved): first the windows of their own, a window
// before the window that owns it (closing an owner frees what it owns unasked), then the MDI
// children as CloseMdiChildren asks them. The main window is not asked, nor `keep` (the window
// whose work ends the program) with the windows it owns. Returns the first window that stays
// open, or one that a closing step opened (a message to read), and asks none after it; nullptr
// when every window has closed.
QWidget* CloseOpenWindows(const QWidget* keep);

// Runs the work of a slot or an event handler so that no exception leaves it: a failure (a
// database, settings or file error) is shown in an error box over `parent` and written to
// standard error. False when the work failed.
bool runGuarded(QWidget* parent, const std::function<void()>& work);

// Puts a top-level window in the middle of the desktop's work area; its title bar stays on the
// screen.
void centerOnDesktop(QWidget* window);
// Puts a top-level window in the middle of the main window (of the desktop while there is none),
// wholly on the screen where it fits there.
void centerOnMainWindow(QWidget* window);
