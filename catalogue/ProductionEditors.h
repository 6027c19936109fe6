#pragma once
// What the three production reference editors share: the text of their grids, the cell a
// check refuses, the grid's drawing and key filter, the closing question and the access check.
#include "platform/db/IBDatabase.h"
#include "shell/RecordSave.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QCloseEvent;
class QPushButton;
class QTableWidget;
class QWidget;

// The cells of an editor grid below its header row; every row is as wide as the headers.
struct GridText {
    QStringList headers;
    QList<QStringList> rows;

    // Empty outside the grid.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // A grid of `rowCount` empty rows under the headers.
    static GridText empty(const QStringList& headers, int rowCount);
};

// The nearest non-empty cell of `column` at or above `row` (how a row finds its shaft or
// manufacturer when only the first row of a group shows it); empty when there is none.
QString cellOrAbove(const GridText& grid, int row, int column);

// The components a mark without a stored row stands for: the kits of one code (of every code
// that begins with `code` when `codeStem`) in one colour.
struct MarkComponents {
    QString what; // how the reason names them: "профілю PA 37", "панелей Q-Type"
    QString code;
    bool codeStem = false;
    int colourId = 0;
    QString colour;
};

// What the catalogue holds of them: the codes of the active kits, and those of the kits that
// have a price in the colour.
struct ComponentsFound {
    QStringList kits;
    QStringList priced;
};

// The line after the refusal of a mark without a row: which component or price is missing in the
// colour, or, when both are there, that only the row is.
QString missingRowReason(const MarkComponents& components, const ComponentsFound& found);
// Reads ComponentsFound on dm->q1. Throws EDatabaseError.
ComponentsFound readComponentsFound(const MarkComponents& components);

// A cell that the save refuses, with the message that names it.
struct CellRefusal {
    int row = 0;
    int column = 0;
    QString message;
    // A "+" whose combination has no row: what it stands for, so that the reason can be told.
    std::optional<MarkComponents> missingRow = std::nullopt;
};

// A row of a reference table: its id and the text the grids show for it.
struct NamedId {
    int id = 0;
    QString name;
};

// Colour 0 (no colour) and 21 never appear in the production editors.
bool isEditorColour(int colourId);

// "+" marks a combination as offered, an empty cell as not offered; nothing else is a mark.
inline const QString OfferedMark = QStringLiteral("+");
bool isMark(const QString& text);
// The refusal of a cell that holds something other than a mark; `place` names the cell.
CellRefusal markRefusal(int row, int column, const QString& text, const QString& place);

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
// Shows the refusal, with the line of missingRowReason after a mark without a row, and puts the
// cursor on the refused cell. Throws EDatabaseError.
void showRefusal(QTableWidget& grid, const CellRefusal& refusal, QWidget* parent);

// The editors' closing step: asks `question` in a box captioned "Вихід". Cancel keeps the
// window; No frees it; Yes runs `save` and hides the window when it succeeds (it stays until
// the program ends), keeping it open with the user's edits when it does not.
void closeEditor(QWidget& window, QCloseEvent& event, const QString& question,
                 const std::function<bool()>& save);

// What an editor read of the table its save writes: every row sql returns on dm->q1, with the
// ":slat" parameter (when the text has one) set to slatCode.
RecordStamp readTableStamp(const QString& sql, const QString& slatCode = QString());
// The editors' write: committed at once, and only while the table (sql, its rows locked for the
// check) is still `loaded`; afterwards loaded stands for what was written. Otherwise nothing is
// written, the window tells that another seat changed the table, and the result is false.
// Throws EDatabaseError from write or the commit.
bool writeIfUnchanged(QWidget& window, const QString& sql, const QString& slatCode, RecordStamp& loaded,
                      const std::function<void()>& write);

// Whether a user with `right` may edit the production reference: only on the supplier's
// installation (`supplier`), only an "admin" or a "production_manager".
bool productionEditorsAllowed(const QString& right, bool supplier);
// The same for the logged-in user, read from the database now; false when it cannot be read
// (the reason goes to standard error).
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
