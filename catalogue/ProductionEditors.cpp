/*
 * Shared helpers of the production editors: a text grid, the rules for marks, the explanation of a
 * refused cell and a guarded write. A refusal is built without the database, and its reason is
 * looked up only when its text is asked for. Tables are read into a stamp, and a later write goes
 * through only while a fresh reading still equals it. The database helpers share dm->q1, so each
 * call discards the result left there by the one before.
 */
#include "catalogue/ProductionEditors.h"

#include "platform/Assert.h"
#include "shell/dmProg.h"

// A position outside the grid, or beyond the end of a short row, reads as an empty cell;
// cellOrAbove and other readers need no bounds checks.
QString GridText::cell(int row, int column) const {
    if (row < 0 || row >= rows.size() || column < 0 || column >= rows[row].size())
        return QString();
    return rows[row][column];
}

void GridText::setCell(int row, int column, const QString& text) {
    ORVENIX_ASSERT(row >= 0 && row < rows.size() && column >= 0 && column < rows[row].size(), return );
    rows[row][column] = text;
}

// Each row gets as many cells as there are headers, so setCell can reach every column.
GridText GridText::empty(const QStringList& headers, int rowCount) {
    GridText grid;
    grid.headers = headers;
    QStringList blank;
    for (qsizetype i = 0; i < headers.size(); ++i)
        blank.append(QString());
    for (int i = 0; i < rowCount; ++i)
        grid.rows.append(blank);
    return grid;
}

// Looks upwards for a value written only once for a block of rows: with "A" in row 1 and rows 2
// and 3 empty, row 3 gives "A". Nothing above gives an empty text.
QString cellOrAbove(const GridText& grid, int row, int column) {
    for (int r = row; r >= 0; --r) {
        const QString text = grid.cell(r, column);
        if (!text.isEmpty())
            return text;
    }
    return QString();
}

bool isEditorColour(int colourId) {
    return colourId != 0 && colourId != 21;
}

bool isMark(const QString& text) {
    return text.isEmpty() || text == OfferedMark;
}

CellRefusal markRefusal(int row, int column, const QString& text, const QString& place) {
    return {row, column,
            QStringLiteral("Невірна позначка «%1» (%2): допускається лише «+» або порожня клітинка!")
                .arg(text, place)};
}

// Goes from the broadest cause to the narrowest, so the last text is reached only when components
// exist and at least one has a price.
QString missingRowReason(const MarkComponents& components, const ComponentsFound& found) {
    if (found.kits.isEmpty())
        return QStringLiteral("Причина: у довіднику комплектуючих немає %1 у кольорі %2.")
            .arg(components.what, components.colour);
    if (found.priced.isEmpty())
        return QStringLiteral("Причина: для комплектуючих %1 у кольорі %2 немає ціни.")
            .arg(found.kits.join(QStringLiteral(", ")), components.colour);
    return QStringLiteral("Причина: у базі даних немає рядка цього поєднання, а редактор змінює лише "
                          "наявні рядки.");
}

// The subquery counts the price rows of each code, so one pass fills both lists. With codeStem
// set, the code matches as a prefix and several components may be found.
ComponentsFound readComponentsFound(const MarkComponents& components) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("SELECT DISTINCT k.kCode, (SELECT COUNT(*) FROM prices p WHERE p.prKitCode = "
                             "k.kCode AND p.prColor = k.kColor) FROM kits k WHERE k.kActive = 1 AND "
                             "k.kColor = :color AND ") +
              (components.codeStem ? QStringLiteral("k.kCode STARTING WITH :code")
                                   : QStringLiteral("k.kCode = :code")) +
              QStringLiteral(" ORDER BY 1"));
    q.ParamByName(QStringLiteral("color")).AsInteger(components.colourId);
    q.ParamByName(QStringLiteral("code")).AsString(components.code);
    q.Open();
    ComponentsFound found;
    for (q.First(); !q.Eof(); q.Next()) {
        const QString code = q.Fields(0).AsString();
        if (!found.kits.contains(code))
            found.kits.append(code);
        if (q.Fields(1).AsInteger() > 0 && !found.priced.contains(code))
            found.priced.append(code);
    }
    return found;
}

QString refusalText(const CellRefusal& refusal) {
    if (!refusal.missingRow)
        return refusal.message;
    return refusal.message + QLatin1Char('\n') +
           missingRowReason(*refusal.missingRow, readComponentsFound(*refusal.missingRow));
}

RecordStamp readTableStamp(const QString& sql, const QString& slatCode) {
    TIBQuery& q = dm->q1;
    q.SQL.Clear();
    q.SQL.Add(sql);
    // The parameter is bound only if the text has it, so tables that do not depend on a slat can
    // use the same function.
    if (sql.contains(QStringLiteral(":slat")))
        q.ParamByName(QStringLiteral("slat")).AsString(slatCode);
    q.OpenHashingRows();
    RecordStamp stamp;
    stamp.add(q);
    return stamp;
}

// The text must be a plain select that accepts WITH LOCK at its end, and loaded must come from the
// same text and slat code, or the stamps would never match.
bool writeIfUnchanged(const QString& sql, const QString& slatCode, RecordStamp& loaded,
                      const std::function<void()>& write) {
    bool changed = false;
    runCommitted([&] {
        if (readTableStamp(sql + QStringLiteral(" WITH LOCK"), slatCode) != loaded) {
            changed = true;
            return false;
        }
        write();
        // Read again after the write, so the next save compares with this editor's own values and
        // does not take them for a foreign change.
        loaded = readTableStamp(sql, slatCode);
        return true;
    });
    return !changed;
}

// Both conditions must hold: "admin" without supplier is refused. The right is compared exactly,
// including case.
bool productionEditorsAllowed(const QString& right, bool supplier) {
    return supplier && (right == QLatin1String("admin") || right == QLatin1String("production_manager"));
}
