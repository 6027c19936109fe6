#pragma once
// The catalogue lists' grid: text cells under one fixed header row, every column laid out by its
// share of the grid's width and drawn with its own alignment and indent; a column may show a glyph
// in place of the cell text "1". Rows are counted as the lists count them: row 0 is the header,
// data rows start at 1.
#include <QPixmap>
#include <QTableWidget>
#include <vector>

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    struct Column {
        QString header;
        int widthPercent = 10; // of the grid's width, truncated
        Qt::Alignment alignment = Qt::AlignLeft;
        int indent = 0;  // px from the aligned edge
        QPixmap glyph{}; // drawn centred for the text "1"; the text itself is not drawn
    };

    explicit TStringGrid(QWidget* parent = nullptr);

    void setColumns(std::vector<Column> columns);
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

private:
    void applyWidths();
    std::vector<Column> m_columns;
};
