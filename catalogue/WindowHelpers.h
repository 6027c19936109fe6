#pragma once
// What the catalogue's windows share: number boxes that filter typed keys, and the handling of
// windows that live in the main window's MDI area.
#include <QObject>
#include <functional>

class QBoxLayout;
class QCloseEvent;
class QLineEdit;
class QPushButton;
class QMdiSubWindow;
class QWidget;

// Filters every typed key of a decimal box through CheckDecimalKey: the selection is deleted
// first, a refused key is swallowed, an accepted "." becomes ",". With ignoreDeleteKey the
// Delete key does nothing in the box. The filter belongs to the box.
void installDecimalFilter(QLineEdit* box, int maxIntDigits, int maxFracDigits, bool ignoreDeleteKey = false);
// The same for a whole-number box through CheckIntegerKey: at most maxLength digits, with
// noLeadingZero no "0" in front.
void installIntegerFilter(QLineEdit* box, int maxLength, bool noLeadingZero);

// The OK and "Закрити" buttons of a card or dialog (objectNames bbOK, bbClose), right-aligned in the
// returned row; both close the window, whose closing step decides what is stored.
QBoxLayout* okCloseButtons(QWidget* window, QPushButton*& bbOK, QPushButton*& bbClose);

// The closing step of a window that stores only when it closes: the question in a box captioned
// "Вихід" with Yes, No and Cancel. No lets the window close, Yes lets it close when `store`
// succeeds, Cancel keeps it open.
void closeAfterStoreQuestion(QCloseEvent* event, QWidget* window, const QString& question,
                             const std::function<bool()>& store);

// Closes the window, through its MDI frame when it has one (the frame asks the window).
void closeWindowOrFrame(QWidget* window);
// Frees the window (with its MDI frame) without running its closing step.
void freeWindowNow(QWidget* window);
// Minimises the window, through its MDI frame when it has one (a card whose save failed).
void minimizeWindowOrFrame(QWidget* window);

// Calls `handler` whenever the window is activated: as a window of its own, or as the widget of
// the MDI frame it is placed in (also a frame it moves into later). The link belongs to the window.
void connectActivation(QWidget* window, std::function<void()> handler);
