/*
 * Converts between cell positions and their A1-style addresses, and stores the value table that a
 * writer fills before assigning it. Reading an address goes through parseCell, which reports bad
 * text by returning false; parseAddress turns that into an ESheetError quoting the whole address.
 * Table access goes through one bounds check in indexOf.
 */
#include "platform/sheet/SheetTypes.h"

#include <utility>

namespace sheet {

// The base class gets the text as UTF-8 for what(); message() keeps the QString.
ESheetError::ESheetError(const QString& message)
    : std::runtime_error(message.toStdString()), m_message(message) {}

QString columnLetters(int column) {
    if (column < 1 || column > maxColumns)
        throw ESheetError(QStringLiteral("Column %1 is outside the sheet").arg(column));
    QString letters;
    // Letters are base 26 without a zero digit, hence the rest - 1. For 28, 27 % 26 gives B and 27
    // / 26 leaves 1, which gives A: "AB".
    for (int rest = column; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(u'A' + (rest - 1) % 26));
    return letters;
}

QString cellAddress(int row, int column) {
    if (row < 1 || row > maxRows)
        throw ESheetError(QStringLiteral("Row %1 is outside the sheet").arg(row));
    return columnLetters(column) + QString::number(row);
}

QString rectAddress(const CellRect& rect) {
    if (rect.isSingleCell())
        return cellAddress(rect.top, rect.left);
    return cellAddress(rect.top, rect.left) + QLatin1Char(':') + cellAddress(rect.bottom, rect.right);
}

namespace {

// One "B7" reference; false for anything else.
bool parseCell(const QString& text, int& row, int& column) {
    qsizetype pos = 0;
    qint64 col = 0;
    while (pos < text.size() && text.at(pos).isLetter() && text.at(pos).unicode() < 128) {
        col = col * 26 + (text.at(pos).toUpper().unicode() - u'A' + 1);
        // Testing the limit inside the loop, here and for the row below, keeps a long text from
        // overflowing the number.
        if (col > maxColumns)
            return false;
        ++pos;
    }
    // Letters alone ("AB") or digits alone ("12") are no cell.
    if (pos == 0 || pos == text.size())
        return false;
    qint64 number = 0;
    for (qsizetype digit = pos; digit < text.size(); ++digit) {
        const QChar c = text.at(digit);
        if (c < u'0' || c > u'9')
            return false;
        number = number * 10 + (c.unicode() - u'0');
        if (number > maxRows)
            return false;
    }
    // Refuses row 0 and leading zeros such as "A07". The outputs are written only after this last
    // test.
    if (number < 1 || text.at(pos) == u'0')
        return false;
    row = int(number);
    column = int(col);
    return true;
}

} // namespace

CellRect parseAddress(const QString& address) {
    const QStringList parts = address.trimmed().split(QLatin1Char(':'));
    CellRect rect;
    bool valid = parts.size() == 1 || parts.size() == 2;
    if (valid)
        valid = parseCell(parts.first(), rect.top, rect.left);
    // A single address becomes a rectangle of one cell; a second part overwrites these corners.
    rect.bottom = rect.top;
    rect.right = rect.left;
    if (valid && parts.size() == 2)
        valid = parseCell(parts.last(), rect.bottom, rect.right);
    if (!valid)
        throw ESheetError(QStringLiteral("\"%1\" is not a cell or range address").arg(address));
    // Rows and columns are put in order separately, so "G3:A1" and "A3:G1" both give A1:G3.
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    return rect;
}

VariantArray::VariantArray(int rows, int columns) : m_rows(rows), m_columns(columns) {
    // Zero is allowed and gives a table without cells. The check must come before the conversion
    // to size_t, which would make a negative size huge.
    if (rows < 0 || columns < 0)
        throw ESheetError(QStringLiteral("A value table of %1 x %2 cells").arg(rows).arg(columns));
    m_cells.resize(size_t(rows) * size_t(columns));
}

size_t VariantArray::indexOf(int row, int column) const {
    if (row < 1 || row > m_rows || column < 1 || column > m_columns)
        throw ESheetError(QStringLiteral("Cell (%1, %2) is outside the value table of %3 x %4 cells")
                              .arg(row)
                              .arg(column)
                              .arg(m_rows)
                              .arg(m_columns));
    // Cells lie row by row: in a table of 7 columns, (2, 3) is at 1 * 7 + 2 = 9.
    return size_t(row - 1) * size_t(m_columns) + size_t(column - 1);
}

QVariant& VariantArray::operator()(int row, int column) {
    return m_cells[indexOf(row, column)];
}

const QVariant& VariantArray::at(int row, int column) const {
    return m_cells[indexOf(row, column)];
}

} // namespace sheet
