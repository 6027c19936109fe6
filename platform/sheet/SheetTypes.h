#pragma once
// Small types shared by the workbook automation: its error, cell rectangles with their A1-style
// addresses, and the in-memory table of values a writer fills before one assignment.
#include <QString>
#include <QVariant>
#include <stdexcept>
#include <vector>

namespace sheet {

// Any failure of the workbook layer: a bad address or code, a closed workbook, a file that
// cannot be written. Carries the text of what went wrong.
class ESheetError : public std::runtime_error {
public:
    explicit ESheetError(const QString& message);
    QString message() const { return m_message; }

private:
    QString m_message;
};

inline constexpr int maxRows = 1048576;
inline constexpr int maxColumns = 16384;

// A rectangle of cells, rows and columns counted from 1, corners included.
struct CellRect {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    int rowCount() const { return bottom - top + 1; }
    int columnCount() const { return right - left + 1; }
    bool isSingleCell() const { return top == bottom && left == right; }
    bool coversAllColumns() const { return left == 1 && right == maxColumns; }
    bool coversAllRows() const { return top == 1 && bottom == maxRows; }
    bool contains(int row, int column) const {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool intersects(const CellRect& other) const {
        return top <= other.bottom && other.top <= bottom && left <= other.right && other.left <= right;
    }
    bool operator==(const CellRect&) const = default;
};

// "A" for 1, "Z" for 26, "AA" for 27; throws ESheetError outside 1..maxColumns.
QString columnLetters(int column);
// "B7" for (7, 2); "A1:G3" for a rectangle, "C5" for a single cell.
QString cellAddress(int row, int column);
QString rectAddress(const CellRect& rect);
// Reads "A1", "A1:G3" (either corner first, letters in any case); throws ESheetError for
// anything else or a cell outside the sheet.
CellRect parseAddress(const QString& address);

// The two-dimensional table of values a writer fills in memory and assigns to a range in one
// go. Cells are counted from 1. A cell holds nothing (an invalid QVariant), a text (QString),
// a number (int, qint64, double), a Boolean or a date (QDate, QDateTime).
class VariantArray {
public:
    VariantArray(int rows, int columns); // throws ESheetError for a negative size
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    // Throws ESheetError outside the table, so a writer that sized it too small fails loudly.
    QVariant& operator()(int row, int column);
    const QVariant& at(int row, int column) const;

private:
    size_t indexOf(int row, int column) const;
    int m_rows;
    int m_columns;
    std::vector<QVariant> m_cells;
};

} // namespace sheet
