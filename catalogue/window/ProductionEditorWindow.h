#pragma once
// What the windows of the three production reference editors share: their grids' text on the
// screen, the grid's drawing and key filter, the buttons and layout, the refused cell shown, the
// closing question, the guarded write that tells of another seat's change, and how an editor opens.
#include "catalogue/ProductionEditors.h"

class QCloseEvent;
class QPushButton;
class QTableWidget;
class QWidget;

// The grid's text; label columns are the ones the user cannot edit.
GridText readGrid(const QTableWidget& grid);
// Puts `text` into the grid: headers, one row per text row, label columns read-only.
void showGrid(QTableWidget& grid, const GridText& text, int labelColumns);

// How an editor grid draws and takes keys: `leftColumn` left-aligned and the rest centred;
// with `marksOnly` a cell's editor takes nothing but "+" (Backspace and Enter keep working).
void setUpEditorGrid(QTableWidget& grid, int leftColumn, bool marksOnly);
// The editors' buttons "Зберегти" (bbOK) and "Закрити" (bbClose): both close the window, which
// asks its question.
QPushButton* editorButton(QWidget& window, const char* name, const QString& text);
// Lays the window out: an optional caption and box above the grid, the buttons below it.
void layOutEditor(QWidget& window, QWidget* caption, QWidget* box, QTableWidget* grid, QPushButton* ok,
                  QPushButton* close);
// Column widths as shares of the grid's client width, truncated to whole pixels, each at least as
// wide as its header; laid out again whenever that width changes.
void setColumnShares(QTableWidget& grid, const QList<double>& shares);
// Shows the refusal (refusalText) and puts the cursor on the refused cell. Throws EDatabaseError.
void showRefusal(QTableWidget& grid, const CellRefusal& refusal, QWidget* parent);

// The editors' closing step: asks `question` in a box captioned "Вихід". Cancel keeps the
// window; No frees it; Yes runs `save` and hides the window when it succeeds (it stays until
// the program ends), keeping it open with the user's edits when it does not.
void closeEditor(QWidget& window, QCloseEvent& event, const QString& question,
                 const std::function<bool()>& save);

// writeIfUnchanged, and when another seat changed the table the window tells so.
bool writeIfUnchangedOrTell(QWidget& window, const QString& sql, const QString& slatCode, RecordStamp& loaded,
                            const std::function<void()>& write);

// Whether the logged-in user may edit the production reference (productionEditorsAllowed), read
// from the database now; false when it cannot be read (the reason goes to standard error).
bool currentUserMayEditProduction();

// How each editor opens: only after currentUserMayEditProduction(), as a window of its own owned
// by `owner`, centred on the desktop. Nullptr when the check refuses or the editor cannot read its
// grid (the user is told of the latter).
void reportOpenFailure(const EDatabaseError& error, QWidget* owner);
void showEditorWindow(QWidget& window);
template <typename Editor> Editor* openProductionEditor(QWidget* owner) {
    if (!currentUserMayEditProduction())
        return nullptr;
    try {
        auto* window = new Editor(owner);
        showEditorWindow(*window);
        return window;
    } catch (const EDatabaseError& e) {
        reportOpenFailure(e, owner);
        return nullptr;
    }
}
