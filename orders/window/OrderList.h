#pragma once
// The order journal: the orders of a period, one tab per state, filtered by client or by day and
// sorted five ways, with the commands that open, copy, mark and move them on. It reloads when it
// is activated and when another installation stores an order. The grid reads its cells from the
// loaded rows as it draws them, so a long list shows its first screen at once.
#include "orders/OrderListStorage.h"

#include <QWidget>
#include <vector>

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class TTabControl;
class QTableView;
class QTimer;
class JournalModel;

class TfrmOrderList : public QWidget {
    Q_OBJECT
public:
    explicit TfrmOrderList(QWidget* parent = nullptr);
    ~TfrmOrderList() override;

    TTabControl* tc = nullptr;
    QTableView* sgOrderList = nullptr;
    QWidget* pnlFilter = nullptr;
    QLabel* lblFilter = nullptr;
    QComboBox* cbFilter = nullptr;
    QPushButton* btnFilter = nullptr;
    QLineEdit* edtClientFilter = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QLabel* lblOrderNum = nullptr;
    QLineEdit* edtSearch = nullptr;
    QLabel* imgDel = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* pmOrders = nullptr;
    QAction* paNewOrder = nullptr;
    QAction* paEdit = nullptr;
    QAction* paView = nullptr;
    QAction* paCopy = nullptr;
    QAction* paDelete = nullptr;
    QAction* paChangeState = nullptr;
    QAction* paExportToExcel = nullptr;
    QMenu* paSort = nullptr;
    QAction* paSortByCode = nullptr;
    QAction* paSortByDate = nullptr;
    QAction* paSortByClient = nullptr;
    QAction* paSortByCostMin = nullptr;
    QAction* paSortByCostMax = nullptr;

    // The order id of the selected row ("" when the list is empty). Every command acts on it.
    QString selectedOrderId() const { return m_selectedOrderId; }
    // Rows as the journal counts them: row 0 the header, data rows from 1; one empty row when
    // nothing is listed.
    int rowCount() const;
    QString cell(int column, int row) const;
    int currentRow() const;    // from 1
    int currentColumn() const; // from 0
    void setCurrentCell(int column, int row);
    // 1 plus the number of the last listed order; 1 when nothing is listed.
    int nextNum() const;

    // Reloads the list from a fresh statement; the selection stays on the same order.
    void FormActivate();
    // Sets the context menu for the data cell (column, row from 1) and makes it current; false
    // (no menu) outside the data rows.
    bool FormContextPopup(int column, int row);
    // The Enter key and a double click on a data row: edit or view by the order's state.
    void openSelectedOrder();
    // Sets the filter list as the user would (a refresh follows).
    void cbFilterChange();
    void btnFilterClick();
    void sortBy(orders::JournalSort sort); // stored for the user, then a reload
    void Timer1Timer();

    void paNewOrderClick();
    void paEditClick();
    void paViewClick();
    void paCopyClick();
    void paDeleteClick();
    void paChangeStateClick();
    // Writes the selected order for the accounting system and marks it exported.
    void paExportToExcelClick();

    // The client picker's choice: its name goes into the client filter, and the list reloads.
    void setClientFilter(const QString& clientName);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void FormCreate();
    void layoutFilter();
    void applyColumnWidths();
    void openOrder(const QString& mode);
    // The selected order with its client and state; none (with the platform's error box for a
    // database error) when it cannot be read.
    std::optional<orders::JournalOrder> readSelectedOrder();
    // Brings the order's open window forward; true when there is one.
    bool orderWindowOpen(const orders::JournalOrder& order);
    // The export reads the stored order: an open window of the selected order that holds what is
    // not stored stores it first. False when the export is not to go ahead.
    bool openOrderStored();
    void search(QChar key);
    void setMenuForEmptyList(bool empty);
    void takeCurrentRow();
    void closeWindow();
    void deleteByKey();

    JournalModel* m_model = nullptr;
    QString m_selectedOrderId;
    int m_searchColumn = 0;
    bool m_userChange = true; // the filter list changed by the user, not by the creation step
    QTimer* m_resizeReload = nullptr;
};

// The journal in the main window's child area (the caller first looks for an open one captioned
// "Журнал замовлень").
TfrmOrderList* createOrderList();
