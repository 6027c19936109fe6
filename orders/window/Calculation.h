#pragma once
// The costing sheet of one order item: its lines with quantities, prices and line sums, and the
// item's cost; for a garage door in the production costing one tab per production group with a
// summary of the groups. It reads the item of the order window that opened it, never changes it,
// and writes its lines into a workbook on "Експорт в Excel". The texts come from
// orders/CalculationRules.h.
#include "orders/CalculationRules.h"
#include "orders/OrderDocument.h"

#include <QDialog>
#include <QPointer>
#include <array>

class QAction;
class QMenuBar;
class QTabWidget;
class QTableWidget;
class TfrmNewOrder;

class TfrmCalculation : public QDialog {
    Q_OBJECT
public:
    // The sheet of the item selected in owner, owned by it: kind 1 the costing ("Калькуляція"),
    // kind 2 the production costing ("Виробнича калькуляція"). Filled when first shown.
    static TfrmCalculation* CreateForOrderItem(TfrmNewOrder& owner, int kind);

    QTabWidget* pcCalculation = nullptr;
    QWidget* tsMain = nullptr;
    QWidget* tsPanels = nullptr;
    QWidget* tsTracks = nullptr;
    QWidget* tsSprings = nullptr;
    QWidget* tsLocks = nullptr;
    QWidget* tsOther = nullptr;
    QTableWidget* sgCalculation = nullptr;
    QTableWidget* sgCalcPanels = nullptr;
    QTableWidget* sgCalcTracks = nullptr;
    QTableWidget* sgCalcSprings = nullptr;
    QTableWidget* sgCalcLocks = nullptr;
    QTableWidget* sgCalcOther = nullptr;
    QMenuBar* mmCalc = nullptr;
    QAction* mmExportToExcel = nullptr;
    QAction* mmExit = nullptr;

    orders::costing::CostingMode mode() const { return m_mode; }
    // Where the scan of the item's lines stopped; 0 until the sheet is filled.
    int endLine() const { return m_sheet.endLine; }
    // The grid of group 1..5.
    QTableWidget* groupGrid(int group) const;

    // Fills the sheet from the item as the order window holds it now.
    void FormShow();
    // Writes the workbook and shows how it went; returns its file name, empty when none was written.
    QString mmExportToExcelClick();
    void mmExitClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TfrmCalculation(TfrmNewOrder& owner, orders::costing::CostingMode mode);
    void buildWindow();
    void layOut(QTableWidget* grid, int columns) const;
    // The columns' shares of the grid's client width, each as wide as its header and what it
    // holds; the names give up what that takes.
    static void fitColumns(QTableWidget* grid);
    static void showTable(QTableWidget* grid, const orders::costing::CostingTable& table);

    QPointer<TfrmNewOrder> m_order;
    orders::ItemHandle m_item;
    orders::costing::CostingMode m_mode;
    orders::costing::CostingSheet m_sheet;
    std::array<QTableWidget*, orders::costing::GroupCount> m_groupGrids{};
    bool m_filled = false;
};

// The order window's two costing commands: the sheet of its selected item, shown modally and
// freed when closed. Kind 1 or 2 as above.
void openCostingSheet(TfrmNewOrder& order, int kind);
