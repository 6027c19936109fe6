#pragma once
// The journal's grid: the loaded orders as a table model whose cell texts are made only when the
// view asks for them, and the drawing of its columns (alignment, indent, the deletion mark).
#include "orders/OrderListStorage.h"

#include <QAbstractTableModel>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <vector>

class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 5;

    explicit JournalModel(QObject* parent = nullptr);

    // Replaces every row; an empty list shows one empty row.
    void setRows(std::vector<orders::JournalRow> rows);
    const std::vector<orders::JournalRow>& rows() const { return m_rows; }
    // The text of a data row (from 0) as the grid shows it; empty outside the rows.
    QString text(int row, int column) const;
    // The row (from 0) of the order; -1 when it is not listed.
    int rowOfOrder(int orderId) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<orders::JournalRow> m_rows;
};

// Text 3 px below the cell's top, each column with its own alignment and indent; column 4 shows
// the mark for "1" and no text.
class JournalCellDelegate : public QStyledItemDelegate {
public:
    JournalCellDelegate(QPixmap mark, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QPixmap m_mark;
};

// Each column's share of the grid's width, in hundredths.
int journalColumnPercent(int column);
