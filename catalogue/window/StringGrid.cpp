/*
 * Adapts QTableWidget to lists that count the header as row 0: the methods taking a row shift it
 * by one before they call the base class. Column descriptions given to setColumns drive both the
 * painting, through CellDelegate, and the widths, through applyWidths. Widths are computed at once
 * on setColumns and on a resize, while changes to cells or rows start a timer that fits the
 * columns once control is back in the event loop.
 */
#include "catalogue/window/StringGrid.h"

#include "catalogue/window/WindowHelpers.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

constexpr int RowHeight = 20;
constexpr int TextTop = 3; // every cell's text sits 3 px below the cell's top

class CellDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the grid's own vector, so a later setColumns shows in the painting
    // without a new delegate.
    CellDelegate(const std::vector<TStringGrid::Column>& columns, QObject* parent)
        : QStyledItemDelegate(parent), m_columns(columns) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        // With the text emptied, drawControl paints the background, selection and focus, and the
        // text is drawn below at its own place.
        background.text.clear();
        // Selection and focus only: QStyledItemDelegate::paint would fill in the text again.
        const QWidget* widget = option.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        if (index.column() < 0 || size_t(index.column()) >= m_columns.size())
            return;
        const TStringGrid::Column& column = m_columns[size_t(index.column())];
        const QString text = index.data().toString();
        // In a glyph column any text other than "1" leaves the cell blank. A 16 by 16 glyph in a
        // 100 by 20 cell at the origin has its centre at (49, 9) and so starts at (41, 1).
        if (!column.glyph.isNull()) {
            if (text == QLatin1String("1")) {
                const QPoint topLeft =
                    option.rect.center() - QPoint(column.glyph.width() / 2, column.glyph.height() / 2);
                painter->drawPixmap(topLeft, column.glyph);
            }
            return;
        }
        QRect area = option.rect.adjusted(0, TextTop, 0, 0);
        // The indent moves the text away from the edge it is aligned to; centred text ignores it.
        if (column.alignment & Qt::AlignRight)
            area.adjust(0, 0, -column.indent, 0);
        else if (!(column.alignment & Qt::AlignHCenter))
            area.adjust(column.indent, 0, 0, 0);
        painter->save();
        painter->setPen(option.state & QStyle::State_Selected ? option.palette.highlightedText().color()
                                                              : option.palette.text().color());
        // A text longer than its cell stops at the cell's edge instead of running into the next.
        painter->setClipRect(option.rect);
        painter->drawText(area, int(column.alignment | Qt::AlignTop), text);
        painter->restore();
    }

private:
    const std::vector<TStringGrid::Column>& m_columns;
};

} // namespace

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(RowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setFixedHeight(RowHeight);
    horizontalHeader()->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    setItemDelegate(new CellDelegate(m_columns, this));
    // Starting a running timer only restarts it, so filling hundreds of cells in one go ends in a
    // single fit instead of one for each cell, which matters where columns measure all their
    // values.
    m_fitLater = new QTimer(this);
    m_fitLater->setSingleShot(true);
    m_fitLater->setInterval(0);
    connect(m_fitLater, &QTimer::timeout, this, &TStringGrid::applyWidths);
    QTimer* timer = m_fitLater; // the connections go with the timer
    const auto fitLater = [timer] { timer->start(); };
    connect(model(), &QAbstractItemModel::dataChanged, timer, fitLater);
    connect(model(), &QAbstractItemModel::rowsInserted, timer, fitLater);
    connect(model(), &QAbstractItemModel::rowsRemoved, timer, fitLater);
    connect(model(), &QAbstractItemModel::modelReset, timer, fitLater);
}

void TStringGrid::setColumns(std::vector<Column> columns, int filler) {
    m_columns = std::move(columns);
    m_filler = filler;
    setColumnCount(int(m_columns.size()));
    QStringList headers;
    for (const Column& column : m_columns)
        headers.append(column.header);
    setHorizontalHeaderLabels(headers);
    applyWidths();
}

// Takes 2 for one data row; 1 and 0 both give none. It hides the base method and does not override
// it, so a call through a QTableWidget pointer counts data rows only. The same holds for
// setCurrentCell, whose arguments are also in the other order.
void TStringGrid::setRowCount(int rowsWithHeader) {
    QTableWidget::setRowCount(std::max(rowsWithHeader - 1, 0));
}

QString TStringGrid::cell(int column, int row) const {
    const QTableWidgetItem* found = item(row - 1, column);
    return found ? found->text() : QString();
}

// Row 0 is refused, as header texts come from setColumns. A cell has no item until its first text,
// and setItem hands the new one to the grid.
void TStringGrid::setCell(int column, int row, const QString& text) {
    if (row < 1 || row > rowCount() || column < 0 || column >= columnCount())
        return;
    QTableWidgetItem* target = item(row - 1, column);
    if (target)
        target->setText(text);
    else
        setItem(row - 1, column, new QTableWidgetItem(text));
}

void TStringGrid::clearCells() {
    clearContents();
}

int TStringGrid::currentRowNumber() const {
    return currentRow() < 0 ? 0 : currentRow() + 1;
}

void TStringGrid::setCurrentCell(int column, int row) {
    if (row >= 1 && row <= rowCount())
        QTableWidget::setCurrentCell(row - 1, column);
}

// rowAt gives -1 for a miss, and the sign of y then tells the header side from the space below the
// last row. With 20 px rows and no scrolling, y = 25 gives row 2.
QPoint TStringGrid::cellAt(const QPoint& viewportPos) const {
    const int row = rowAt(viewportPos.y());
    return {columnAt(viewportPos.x()), row < 0 ? (viewportPos.y() < 0 ? 0 : -1) : row + 1};
}

int TStringGrid::columnLeft(int column) const {
    return viewport()->mapTo(this, QPoint(columnViewportPosition(column), 0)).x();
}

void TStringGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    applyWidths();
}

bool TStringGrid::viewportEvent(QEvent* event) {
    // The client width also changes when a scroll bar comes or goes.
    if (event->type() == QEvent::Resize)
        m_fitLater->start();
    return QTableWidget::viewportEvent(event);
}

void TStringGrid::applyWidths() {
    // Percentages become fractions and fittedColumnWidths truncates the product: 45 percent of 333
    // px is 149. Setting a width changes no cell, so it does not start the timer again.
    std::vector<ColumnShare> shares;
    for (const Column& column : m_columns)
        shares.push_back({column.widthPercent / 100.0, QString(), column.fitsValues});
    const std::vector<int> widths = fittedColumnWidths(*this, viewport()->width(), shares, m_filler);
    for (size_t i = 0; i < widths.size(); ++i)
        setColumnWidth(int(i), widths[i]);
}
