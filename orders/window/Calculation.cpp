/*
 * Shows the costing of one order item in a modal dialog and exports it to a workbook. The
 * constructor builds the tabs and empty grids, and each show event runs FormShow, which reads the
 * item from the order document, has buildCostingSheet compute the tables and puts them into the
 * grids. The result stays in m_sheet, and the export later combines its endLine with the item's
 * data read again from the order window. The order window is held through a guarded pointer and
 * the item through a handle, and both are checked before the document is read.
 */
#include "orders/window/Calculation.h"

#include "catalogue/window/WindowHelpers.h"
#include "orders/CostingWorkbook.h"
#include "orders/window/NewOrder.h"
#include "orders/window/WorkbookCommands.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace orders;
using namespace orders::costing;

namespace {

constexpr int sheetWidth = 1000;
constexpr int sheetHeight = 600;
constexpr int rowHeight = 20;
constexpr int gridLineWidth = 1;
// What a window system puts round the sheet, and a little room.
constexpr int TitleAndBorders = 40;

// Code and name read from the left, 10 pixels in; every other cell is centred. Text sits 3 pixels
// below the cell's top.
class CostingCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The style first draws the item with its text removed, which leaves background, selection
        // and focus to it; the text is then drawn by hand at the wanted place. Without a widget
        // there is no style, and only the text is painted.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : nullptr;
        if (style)
            style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        const QRect& r = cell.rect;
        const bool fromLeft = index.column() == 1 || index.column() == 2;
        // A text longer than its cell ends in "…" there; the whole text shows over the cell.
        const QString shown =
            cell.fontMetrics.elidedText(text, Qt::ElideRight, fromLeft ? r.width() - 10 - 2 : r.width());
        const int textWidth = cell.fontMetrics.horizontalAdvance(shown);
        // In a centred cell 100 pixels wide, a text of 40 starts at 50 - 20 = 30 pixels from the
        // cell's left edge.
        const int left = fromLeft ? r.left() + 10 : r.left() + r.width() / 2 - textWidth / 2;
        painter->save();
        painter->setPen(cell.palette.color(cell.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                               : QPalette::Text));
        // drawText takes the baseline for a point, so the ascent is added to put the top of the
        // text 3 pixels down.
        painter->drawText(QPoint(left, r.top() + 3 + cell.fontMetrics.ascent()), shown);
        painter->restore();
    }
};

constexpr int NameColumn = 2;

QTableWidget* makeGrid(QWidget* tab, const char16_t* name) {
    auto* grid = new QTableWidget(tab);
    grid->setObjectName(QString::fromUtf16(name));
    // A view does not take ownership of its delegate, so the grid is made its parent and frees it.
    grid->setItemDelegate(new CostingCellDelegate(grid));
    grid->horizontalHeader()->setHighlightSections(false);
    auto* layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

} // namespace

TfrmCalculation* TfrmCalculation::CreateForOrderItem(TfrmNewOrder& owner, int kind) {
    return new TfrmCalculation(owner, costingModeForKind(kind));
}

// The item is taken from the selected row once, here. Later reads go through this handle, so a
// change of selection or row number does not switch the sheet to another item.
TfrmCalculation::TfrmCalculation(TfrmNewOrder& owner, CostingMode mode)
    : QDialog(&owner), m_order(&owner), m_item(owner.document().itemAt(owner.selectedRow())), m_mode(mode) {
    setObjectName(QStringLiteral("frmCalculation"));
    setWindowTitle(QStringLiteral("Калькуляція"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    buildWindow();
}

void TfrmCalculation::buildWindow() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The sheet sets its own height from its rows.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    mmCalc = new QMenuBar(this);
    mmCalc->setObjectName(QStringLiteral("mmCalc"));
    mmExportToExcel = mmCalc->addAction(QStringLiteral("Експорт в Excel"));
    mmExportToExcel->setObjectName(QStringLiteral("mmExportToExcel"));
    mmExit = mmCalc->addAction(QStringLiteral("Вихід"));
    mmExit->setObjectName(QStringLiteral("mmExit"));
    layout->setMenuBar(mmCalc);

    pcCalculation = new QTabWidget(this);
    pcCalculation->setObjectName(QStringLiteral("pcCalculation"));
    layout->addWidget(pcCalculation);
    tsMain = new QWidget(pcCalculation);
    tsMain->setObjectName(QStringLiteral("tsMain"));
    pcCalculation->addTab(tsMain, QStringLiteral("Головна"));
    sgCalculation = makeGrid(tsMain, u"sgCalculation");
    // Both arrays must keep the order of costingGroups, because index g picks the tab, the grid
    // and the group's names together. The main tab is added first, so group g stands at tab index
    // g + 1, which FormShow relies on when it hides or shows the group tabs.
    QWidget** tabs[GroupCount] = {&tsPanels, &tsTracks, &tsSprings, &tsLocks, &tsOther};
    QTableWidget** grids[GroupCount] = {&sgCalcPanels, &sgCalcTracks, &sgCalcSprings, &sgCalcLocks,
                                        &sgCalcOther};
    for (size_t g = 0; g < GroupCount; ++g) {
        QWidget* tab = new QWidget(pcCalculation);
        tab->setObjectName(QString::fromUtf16(costingGroups[g].tabName));
        pcCalculation->addTab(tab, QString::fromUtf16(costingGroups[g].tabText));
        *tabs[g] = tab;
        *grids[g] = makeGrid(tab, costingGroups[g].gridName);
        m_groupGrids[g] = *grids[g];
    }
    pcCalculation->setCurrentWidget(tsMain);

    connect(mmExportToExcel, &QAction::triggered, this, [this] { mmExportToExcelClick(); });
    connect(mmExit, &QAction::triggered, this, [this] { mmExitClick(); });
    resize(sheetWidth, sheetHeight);
}

// Groups count from 1 here and from 0 in the array: group 1 is m_groupGrids[0]. Any number outside
// the range gives null.
QTableWidget* TfrmCalculation::groupGrid(int group) const {
    return group >= 1 && group <= GroupCount ? m_groupGrids[size_t(group - 1)] : nullptr;
}

void TfrmCalculation::layOut(QTableWidget* grid, int columns) const {
    // Drops the items and headers of an earlier fill, so a sheet shown again starts blank. The row
    // count stays as it was until showTable sets it.
    grid->clear();
    grid->setColumnCount(columns);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void TfrmCalculation::fitColumns(QTableWidget* grid) {
    // The column count tells the main grid from a group grid, so layOut must have set it before
    // this runs.
    const bool main = grid->columnCount() == MainColumnCount;
    std::vector<ColumnShare> columns;
    for (int column = 0; column < grid->columnCount(); ++column) {
        const double share =
            main ? mainColumns[size_t(column)].widthFraction : groupColumns[size_t(column)].widthFraction;
        columns.push_back({share, QString(), column != NameColumn});
    }
    // Refitted whenever the grid's client width changes: it is known once its tab is laid out.
    keepColumnsFitted(*grid, std::move(columns), NameColumn);
}

// Row 0 of the table holds the headers and the rest are data, so table row r lands in grid row r -
// 1 and a table of 8 rows fills 7. The table must have at least its header row, since front() is
// read without a check.
void TfrmCalculation::showTable(QTableWidget* grid, const CostingTable& table) {
    QStringList headers;
    for (const QString& header : table.rows.front())
        headers << header;
    grid->setHorizontalHeaderLabels(headers);
    grid->setRowCount(table.rowCount() - 1);
    for (int row = 1; row < table.rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            auto* item = new QTableWidgetItem(table.cell(row, column));
            // The name column can be too narrow for its text, which the delegate then shortens, so
            // the full name is also given as a tooltip.
            if (column == NameColumn)
                item->setToolTip(item->text());
            // The grid takes ownership of the item and frees it when it is cleared or replaced.
            grid->setItem(row - 1, column, item);
        }
    }
    fitColumns(grid);
}

void TfrmCalculation::FormShow() {
    // Back to the standard size first, as an earlier fill may have changed the height and a sheet
    // without heightInRows sets none below.
    resize(sheetWidth, sheetHeight);
    layOut(sgCalculation, MainColumnCount);
    for (QTableWidget* grid : m_groupGrids)
        layOut(grid, GroupColumnCount);

    // The item as its order window holds it now; an item that is gone shows as one without lines.
    QString itemText;
    ItemBuffers lines;
    // m_order turns null if the order window is destroyed, and contains() must hold before the
    // handle is turned into a row number. If either test fails, the text and lines stay empty and
    // the sheet is still built from them.
    if (m_order && m_order->document().contains(m_item)) {
        const int number = m_order->document().itemNumber(m_item);
        itemText = m_order->document().row(number)[colName];
        lines = m_order->document().buffers(number);
    }
    m_sheet = buildCostingSheet(m_mode, itemText, lines);
    // Starts at 1 because tab 0 is the main one, which stays visible in both modes.
    for (int tab = 1; tab <= GroupCount; ++tab)
        pcCalculation->setTabVisible(tab, m_sheet.groupTabsVisible);
    showTable(sgCalculation, m_sheet.main);
    for (size_t g = 0; g < GroupCount; ++g)
        showTable(m_groupGrids[g], m_sheet.groups[g]);
    // With 30 rows the wanted height is 21 * 30 + 100 = 730; on a screen with 700 pixels available
    // it is cut to 700 - 40 = 660. Without a known screen the wanted height is used as it is.
    if (m_sheet.heightInRows) {
        // A door of many lines makes a sheet taller than the screen: it stops at the screen's
        // height, title bar included, and its lists scroll.
        const int wanted = (rowHeight + gridLineWidth) * *m_sheet.heightInRows + 100;
        const int tallest = screen() ? screen()->availableGeometry().height() - TitleAndBorders : wanted;
        resize(width(), std::min(wanted, tallest));
    }
    // The sheet's size is known only now: in the middle of the main window again.
    centerOnMainWindow(this);
    // Lets the export use m_sheet, which holds no computed result before this point.
    m_filled = true;
}

QString TfrmCalculation::mmExportToExcelClick() {
    CostingWorkbookInput input;
    input.mode = m_mode;
    // Before the first fill, or once the item or its window is gone, the input carries the mode
    // alone. Otherwise the text and lines are read from the document now, while endLine comes from
    // the last fill, so the two belong together only while the item is unchanged since then.
    if (m_filled && m_order && m_order->document().contains(m_item)) {
        const OrderDocument& document = m_order->document();
        const int number = document.itemNumber(m_item);
        input.endLine = m_sheet.endLine;
        input.itemText = document.row(number)[colName];
        input.lines = document.buffers(number);
        input.orderNumber = m_order->edtNumber->text();
        input.orderDate = m_order->DateTimePicker->date();
        input.clientName = m_order->edtClient->text();
    }
    return exportCostingWorkbook(input, this);
}

void TfrmCalculation::mmExitClick() {
    close();
}

void TfrmCalculation::showEvent(QShowEvent* event) {
    // The fill runs before the base class handles the event, so that the content, size and
    // position are set first. It runs on every show event, not just the first.
    FormShow();
    QDialog::showEvent(event);
}

void TfrmCalculation::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        // Esc closes the sheet only from the window itself; the grids and tabs keep it.
        QWidget* focused = focusWidget();
        if (focused == nullptr || focused == this)
            mmExitClick();
        // Accepted even when a child has the focus and nothing closes; passed on, the key would
        // reach QDialog, which rejects the dialog on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void openCostingSheet(TfrmNewOrder& order, int kind) {
    // The sheet is a child of the order window, and exec() runs an event loop in which that window
    // could be destroyed and take the sheet along. The guarded pointer is then null and the delete
    // below does nothing, instead of freeing the sheet twice.
    QPointer<TfrmCalculation> sheet = TfrmCalculation::CreateForOrderItem(order, kind);
    sheet->exec();
    // Freed now rather than with the order window, so repeated sheets do not pile up.
    delete sheet.data();
}
