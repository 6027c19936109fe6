#pragma once
// Helpers the two order workbooks build their sheets with: the table of cell values filled while
// the sheet is formatted and written in one assignment at the end, the program's rounding, and
// reading the numbers of a grid row or a slot with the item named when one is not a number.
#include "orders/OrderWorkbooks.h"
#include "platform/sheet/Application.h"

#include <QVariant>
#include <functional>
#include <map>
#include <optional>

namespace orders::workbook {

// Cell values by row and column, sized by the cells actually filled.
class ValueBlock {
public:
    void set(int row, int column, const QVariant& value);
    // The text of a value set before; empty for a cell not set.
    QString text(int row, int column) const;
    // The value set before; an invalid one for a cell not set.
    QVariant value(int row, int column) const;
    int lastRow() const { return m_lastRow; }
    // Writes every value into the first worksheet of book in one assignment of a table that
    // reaches from A1 to the last row filled and the given last column.
    void writeTo(sheet::Application& X, sheet::Workbook& book, int lastColumn) const;

private:
    std::map<std::pair<int, int>, QVariant> m_values;
    int m_lastRow = 1;
};

// The column width, in characters of the standard font, that a number needs to show whole with
// its thousands grouped and the given decimals, in a font of that size: a digit takes one
// character, a separator or a minus sign half of one, a bold face a tenth more, and rounding a
// quarter of one more. With no decimals given only the whole part counts, as the general format
// shows fewer decimals where the column is narrow.
double numberColumnWidth(double value, std::optional<int> decimals, double points, bool bold);

// To the nearest whole number, halves to the even neighbour (12.5 -> 12, 13.5 -> 14).
qint64 roundEven(double value);

// "Товар № 3: " for messages about grid row 3.
QString itemPrefix(int itemNumber);
// A number in a grid cell or a slot; throws EWorkbookError naming the item and the text.
double itemNumber(const QString& text, int itemNumber, const QString& what);
// a / b; throws EWorkbookError naming the item and the divisor when b is 0.
double divide(double a, double b, int itemNumber, const QString& divisor);

// An A1 range of rows top..bottom in columns first..last; nothing (false) when bottom < top.
bool hasRows(int top, int bottom);
QString rowsAddress(const QString& first, int top, const QString& last, int bottom);

// The stored details of the input's items; a database failure becomes an EWorkbookError.
StoredOrderDetails readStored(const OrderWorkbookInput& input);

// Builds a workbook in a hidden spreadsheet application with build(X, W), makes the folder of
// path and saves it there, then closes it and, with AppEnd::Quit, quits; with AppEnd::Release the
// application is only let go (the accounting exports). Every failure, the build's included,
// raises EWorkbookError and leaves no file; an existing file of that name is replaced only by a
// complete new one.
using SheetBuilder = std::function<void(sheet::Application& X, sheet::Workbook& W)>;
enum class AppEnd { Quit, Release };
void saveWorkbook(const QString& path, const SheetBuilder& build, AppEnd end = AppEnd::Quit);

} // namespace orders::workbook
