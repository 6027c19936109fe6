#pragma once
// What the three production reference editors share: the text of their grids, the cell a
// check refuses and why, the guarded write and the access rule. Their windows' part is
// catalogue/window/ProductionEditorWindow.h.
#include "platform/db/IBDatabase.h"
#include "shell/RecordSave.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
// The refusal's message, with the line of missingRowReason after a mark without a row.
// Throws EDatabaseError.
QString refusalText(const CellRefusal& refusal);

// What an editor read of the table its save writes: every row sql returns on dm->q1, with the
// ":slat" parameter (when the text has one) set to slatCode.
RecordStamp readTableStamp(const QString& sql, const QString& slatCode = QString());
// The editors' write: committed at once, and only while the table (sql, its rows locked for the
// check) is still `loaded`; afterwards loaded stands for what was written. Otherwise nothing is
// written and the result is false: another seat changed the table.
// Throws EDatabaseError from write or the commit.
bool writeIfUnchanged(const QString& sql, const QString& slatCode, RecordStamp& loaded,
                      const std::function<void()>& write);

// Whether a user with `right` may edit the production reference: only on the supplier's
// installation (`supplier`), only an "admin" or a "production_manager".
bool productionEditorsAllowed(const QString& right, bool supplier);
