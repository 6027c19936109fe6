/*
 * Holds what the workbook builders share: cell values gathered by position and later handed over
 * as one table, column width estimates, half-to-even rounding, checked parsing and division, and
 * row range addresses. saveWorkbook drives a build from opening the application to saving and
 * closing. The spreadsheet, database and number errors caught or detected here leave as
 * EWorkbookError, so a caller has one type to handle.
 */
#include "orders/WorkbookSheet.h"

#include "platform/db/IBDatabase.h"
#include "platform/win/Formats.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

namespace orders::workbook {

void ValueBlock::set(int row, int column, const QVariant& value) {
    // A second value for the same cell replaces the first.
    m_values[{row, column}] = value;
    m_lastRow = std::max(m_lastRow, row);
}

QString ValueBlock::text(int row, int column) const {
    const auto found = m_values.find({row, column});
    return found == m_values.end() ? QString() : found->second.toString();
}

QVariant ValueBlock::value(int row, int column) const {
    const auto found = m_values.find({row, column});
    return found == m_values.end() ? QVariant() : found->second;
}

void ValueBlock::writeTo(sheet::Application& X, sheet::Workbook& book, int lastColumn) const {
    // The table is 1-based like the sheet, and lastColumn has to reach the rightmost column set,
    // as nothing here checks it. Cells never set keep the table's initial value.
    sheet::VariantArray table(m_lastRow, lastColumn);
    for (const auto& [cell, value] : m_values)
        table(cell.first, cell.second) = value;
    book.Worksheets(1).Range(X.Cells(1, 1), X.Cells(m_lastRow, lastColumn)).Value(table);
}

// For example 1234567.5 with 2 decimals at 11 points gives 9 digits and 3 separators (two group
// gaps and the decimal point), so 9 + 1.5 + 0.25 = 10.75.
double numberColumnWidth(double value, std::optional<int> decimals, double points, bool bold) {
    const int places = decimals.value_or(0);
    const QString digits = QString::number(std::fabs(value), 'f', places).remove(QLatin1Char('.'));
    const qsizetype wholeDigits = digits.size() - places;
    const qsizetype separators = (wholeDigits - 1) / 3 + (places > 0 ? 1 : 0) + (value < 0 ? 1 : 0);
    const double characters = double(digits.size()) + 0.5 * double(separators);
    return characters * points / 11 * (bold ? 1.1 : 1.0) + 0.25;
}

qint64 roundEven(double value) {
    return qint64(std::nearbyint(value)); // the default rounding mode sends halves to even
}

QString itemPrefix(int itemNumber) {
    return QStringLiteral("Товар № %1: ").arg(itemNumber);
}

double itemNumber(const QString& text, int item, const QString& what) {
    double value = 0;
    // A text that parses to infinity or NaN is refused as well, so callers get a finite number.
    if (!win::tryParseFloat(text, value) || !std::isfinite(value))
        throw EWorkbookError(itemPrefix(item) + what + QStringLiteral(" \"") + text +
                             QStringLiteral("\" не є числом"));
    return value;
}

double divide(double a, double b, int item, const QString& divisor) {
    if (b == 0)
        throw EWorkbookError(itemPrefix(item) + divisor + QStringLiteral(" дорівнює нулю"));
    return a / b;
}

bool hasRows(int top, int bottom) {
    return bottom >= top;
}

// "A", 5, "C", 9 gives "A5:C9". Ask hasRows first, since an empty span would give a reversed
// range.
QString rowsAddress(const QString& first, int top, const QString& last, int bottom) {
    return first + QString::number(top) + QLatin1Char(':') + last + QString::number(bottom);
}

StoredOrderDetails readStored(const OrderWorkbookInput& input) {
    try {
        return readStoredOrder(input);
    } catch (const EDatabaseError& error) {
        throw EWorkbookError(error.message());
    }
}

void saveWorkbook(const QString& path, const SheetBuilder& build, AppEnd end) {
    try {
        sheet::Application X;
        X.EnableEvents(false);
        sheet::Workbook& W = X.Workbooks().Add();
        build(X, W);
        X.Visible(false);
        const QString folder = QFileInfo(path).absolutePath();
        // mkpath also succeeds when the folder is already there, so only a folder that cannot be
        // made stops the save.
        if (!QDir().mkpath(folder))
            throw EWorkbookError(QStringLiteral("Не вдалося створити папку ") + folder);
        X.ActiveWorkbook().SaveAs(path);
        X.ActiveWorkbook().Close();
        if (end == AppEnd::Quit)
            X.Quit();
    } catch (const sheet::ESheetError& error) {
        throw EWorkbookError(error.message());
    }
}

} // namespace orders::workbook
