#pragma once
// The catalogue lists' grid: text cells under one fixed header row, every column laid out by its
// share of the grid's client width (never narrower than its header, nor than its cells in a column
// that fits its values; a filler column gives up what that takes) and drawn with its own alignment
// and indent, clipped to its cell; a column may show a glyph in place of the cell text "1". Rows
// are counted as the lists count them: row 0 is the header, data rows start at 1.
#include <QPixmap>
#include <QTableWidget>
#include <vector>

class QTimer;

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int widthPercent = 10; // of the grid's width, truncated
        Qt::Alignment alignment = Qt::AlignLeft;
        int indent = 0;          // px from the aligned edge
        QPixmap glyph{};         // drawn centred for the text "1"; the text itself is not drawn
        bool fitsValues = false; // as wide as the widest text of its cells
    };

    explicit TStringGrid(QWidget* parent = nullptr);

    // `filler`: the column that gives up what the others take beyond their shares; none for -1.
    void setColumns(std::vector<Column> columns, int filler = -1);
    // Rows including the header, as the lists set them (2 for an empty list: one empty row).
    int RowCount() const { return rowCount() + 1; }
    void setRowCount(int rowsWithHeader);
    QString cell(int column, int row) const; // empty outside the grid
    void setCell(int column, int row, const QString& text);
    void clearCells();
    // The current data row (from 1), 0 when none.
    int currentRowNumber() const;
    void setCurrentCell(int column, int row);
    // The data row and column under a point of the viewport; row 0 above the rows, -1 below the last.
    QPoint cellAt(const QPoint& viewportPos) const;
    // The left edge of a column in grid coordinates.
    int columnLeft(int column) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void applyWidths();
    std::vector<Column> m_columns;
    int m_filler = -1;
    QTimer* m_fitLater = nullptr; // lays the columns out again once the cells have changed
};
