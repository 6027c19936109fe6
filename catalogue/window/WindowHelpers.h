#pragma once
// What the catalogue's windows share: the OK and Close row, the closing question, and the handling
// of windows that live in the main window's MDI area. Number boxes filter their keys through
// shell/window/NumberBoxes.h.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QBoxLayout;
class QCloseEvent;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class QTableView;
class QMdiSubWindow;
class QWidget;

// The OK and "Закрити" buttons of a card or dialog (objectNames bbOK, bbClose), right-aligned in the
// returned row; both close the window, whose closing step decides what is stored.
QBoxLayout* okCloseButtons(QWidget* window, QPushButton*& bbOK, QPushButton*& bbClose);
// The body of a small entry card: its title over the form of fields and the OK and "Закрити"
// buttons (okCloseButtons; OK the default); Escape closes the card.
void layOutEntryCard(QWidget* card, QLabel* title, QFormLayout* fields, QPushButton*& bbOK,
                     QPushButton*& bbClose);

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

// For a list box the window cannot give room enough for its texts: pointing at it shows its
// current text whole, also while it is disabled.
void showTextOnHover(QComboBox* combo);

// One column of a grid whose widths are shares of the grid: its share of the width, the widest
// text it prints below its header (a template such as "9999999,99"), and whether it is also as
// wide as the widest text its cells hold now.
struct ColumnShare {
    double share;
    QString widestValue;
    bool fitsValues = false;
};

// The widths of the grid's columns for a client area `width` pixels wide: each column its share,
// cut to whole pixels, but never narrower than its header (in bold where the header highlights the
// selected column), its widest value or, for a column that fits its values, its widest cell, in
// the grid's fonts; the `filler` column gives up what the others took beyond their shares (and
// keeps at least its header).
std::vector<int> fittedColumnWidths(const QTableView& grid, int width,
                                    const std::vector<ColumnShare>& columns, int filler);
// Lays the grid's columns out by fittedColumnWidths now and whenever its client width changes (the
// grid's own size, or a scroll bar that comes or goes); a later call replaces the columns.
void keepColumnsFitted(QTableView& grid, std::vector<ColumnShare> columns, int filler);
