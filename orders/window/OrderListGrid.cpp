/*
 * Holds the loaded orders as table rows and draws their cells when the view asks. setRows swaps
 * the whole list inside a model reset; the view then pulls each visible cell through data, which
 * hands the work to text, and the delegate reads that same string back to paint it. Headers, width
 * shares and alignments come from one table indexed by column number, so its order has to match
 * the cases in text.
 */
#include "orders/window/OrderListGrid.h"

#include "platform/win/Formats.h"

#include <QApplication>
#include <QPainter>

using namespace orders;

namespace {

constexpr int TextTop = 3;
constexpr int Indent = 3;
constexpr int MarkColumn = 4;

struct ColumnLook {
    const char* header;
    int percent;
    Qt::Alignment alignment;
};

// The shares add up to 97, so 3 hundredths of the grid's width are given to no column. The mark
// column has an empty header.
const ColumnLook Columns[JournalModel::ColumnCount] = {
    {"№", 5, Qt::AlignHCenter},        {"Дата", 12, Qt::AlignHCenter},
    {"Контрагент", 60, Qt::AlignLeft}, {"Сума замовлення", 15, Qt::AlignRight},
    {"", 5, Qt::AlignHCenter},
};

} // namespace

int journalColumnPercent(int column) {
    return column >= 0 && column < JournalModel::ColumnCount ? Columns[column].percent : 0;
}

JournalModel::JournalModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes attached views drop their indexes and selection, so a caller that wants the same
// order selected again has to find its new row with rowOfOrder.
void JournalModel::setRows(std::vector<JournalRow> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

QString JournalModel::text(int row, int column) const {
    // An empty list still reports one row, so row 0 can be asked for with nothing behind it; this
    // check turns it into blank cells. The negative test comes first because the cast would make
    // -1 a huge number.
    if (row < 0 || size_t(row) >= m_rows.size())
        return QString();
    const JournalRow& order = m_rows[size_t(row)];
    switch (column) {
    case 0:
        return QString::number(order.id);
    case 1:
        return win::formatDate(order.date);
    case 2:
        return order.client;
    case 3:
        return win::formatFloat(order.cost, 2);
    case 4:
        return QString::number(order.checkDel);
    default:
        return QString();
    }
}

// Linear search from the top; the first row with that id wins.
int JournalModel::rowOfOrder(int orderId) const {
    for (size_t i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].id == orderId)
            return int(i);
    }
    return -1;
}

int JournalModel::rowCount(const QModelIndex& parent) const {
    // A valid parent means a cell, and cells of a flat table have no children, hence 0. At the top
    // level 0 orders give 1 row, and 7 orders give 7.
    return parent.isValid() ? 0 : std::max<int>(1, int(m_rows.size()));
}

int JournalModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid())
        return QVariant();
    return text(index.row(), index.column());
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= ColumnCount)
        return QVariant();
    if (role == Qt::DisplayRole)
        return QString::fromUtf8(Columns[section].header);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return QVariant();
}

JournalCellDelegate::JournalCellDelegate(QPixmap mark, QObject* parent)
    : QStyledItemDelegate(parent), m_mark(std::move(mark)) {}

void JournalCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    // The style draws the cell's background, selection and focus only: the base class would fill
    // the option from the model again and draw the text a second time beside ours.
    QStyleOptionViewItem background = option;
    // Fills in the model's text too, which is why the text and its display flag are cleared before
    // the style draws.
    initStyleOption(&background, index);
    background.text.clear();
    background.features &= ~QStyleOptionViewItem::HasDisplay;
    QStyle* style = background.widget ? background.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, background.widget);

    const int column = index.column();
    if (column < 0 || column >= JournalModel::ColumnCount)
        return;
    const QString text = index.data().toString();
    if (column == MarkColumn) {
        // The text decides, not the row's number: text turns checkDel 1 into "1". Half the mark's
        // size is taken off the cell's centre, so a 16 by 16 mark starts 8 px left of and above
        // it.
        if (text == QLatin1String("1") && !m_mark.isNull())
            painter->drawPixmap(option.rect.center() - QPoint(m_mark.width() / 2, m_mark.height() / 2),
                                m_mark);
        return;
    }
    const Qt::Alignment alignment = Columns[column].alignment;
    QRect area = option.rect.adjusted(0, TextTop, 0, 0);
    if (alignment & Qt::AlignRight)
        area.adjust(0, 0, -Indent, 0);
    else if (alignment & Qt::AlignLeft)
        area.adjust(Indent, 0, 0, 0);
    // The view uses one painter for many cells, so the pen colour set here must not carry over to
    // the next cell.
    painter->save();
    painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                          : option.palette.text().color());
    painter->drawText(area, int(alignment | Qt::AlignTop), text);
    painter->restore();
}
