#pragma once
// The order window: header, item grid and totals of one order in mode "new", "edit", "view" or
// "copy". It owns the order's document (its items and their buffers); the calculators hand their
// items over to that document (orders/OrderDocument.h). Closing the window asks whether to save and
// stores the order through orders/OrderStore.h.
#include "orders/NewOrderRules.h"
#include "orders/OrderDocument.h"
#include "orders/OrderWorkbooks.h"
#include "shell/RecordSave.h"

#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TfrmNewOrder : public QWidget, public orders::OrderWindowHooks {
    Q_OBJECT
public:
    // Creates the window for a mode; orderId names the stored order for "edit", "view" and "copy".
    // Shows "Помилка при відкритті замовлення!" and returns nullptr when the order cannot be read.
    static TfrmNewOrder* CreateWithMode(QWidget* parent, const QString& mode, int orderId = 0);
    ~TfrmNewOrder() override;

    QWidget* pnTop = nullptr;
    QWidget* pnNumber = nullptr;
    QLineEdit* edtNumber = nullptr;
    QDateEdit* DateTimePicker = nullptr;
    QWidget* pnClient = nullptr;
    QLineEdit* edtClient = nullptr;
    QPushButton* btnClient = nullptr;
    QPushButton* btnClientDiscounts = nullptr;
    QComboBox* cbCurrency = nullptr;
    QPlainTextEdit* mmDetail = nullptr;
    QGroupBox* gbDiscount = nullptr;
    QLineEdit* edtDiscount = nullptr;
    QLineEdit* edtMargin = nullptr;
    QLineEdit* edtInstall = nullptr;
    QLineEdit* edtInstallSum = nullptr;
    QLabel* lblInstallText = nullptr;
    QPushButton* btnCalcDiscount = nullptr;
    QGroupBox* gbImport = nullptr;
    QLineEdit* edtIdImport = nullptr;
    QDateEdit* dtpImport = nullptr;
    QDateEdit* dtpInWork = nullptr;
    QDateEdit* dtpInStorage = nullptr;
    QTableWidget* sgCurrentOrder = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnClose = nullptr;
    QPushButton* btnPrintOrderConfirmation = nullptr;
    QPushButton* btnPrintProduction = nullptr;
    QLabel* lblAuthor = nullptr;
    QLabel* lblViewOnly = nullptr; // why an order that would be edited opens for viewing
    QLabel* lblCostWD = nullptr;
    QLabel* lblDiscount = nullptr;
    QLabel* lblInstall = nullptr;
    QLabel* lblTotalCost = nullptr;
    QMenu* pmOrder = nullptr;
    QAction* paNewItem = nullptr;
    QAction* paEditItem = nullptr;
    QAction* paViewItem = nullptr;
    QAction* paCopyItem = nullptr;
    QAction* paDeleteItem = nullptr;
    QAction* paCalculation = nullptr;
    QAction* paProduction = nullptr;

    // The client-discount window for the order's client, given the client's code; set by the
    // client cards. Until then "?" does nothing.
    static std::function<void(TfrmNewOrder& order, int clientId)> openClientDiscounts;

    const QString& mode() const { return m_mode; }
    // The stored order the window was opened for ("edit", "view", "copy": the source); 0 for "new".
    int sourceOrderId() const { return m_sourceOrderId; }
    orders::OrderDocument& document() { return *m_document; }
    int nextNum() const;

    // The selected cell (row 1.. of the items, column 0..9).
    int selectedRow() const { return m_row; }
    int selectedColumn() const { return m_col; }
    void setSelectedCell(int row, int col);

    // The client chosen for the order, by its code; the client picker calls this.
    void setClient(int clientId, const QString& name);
    int clientId() const { return m_clientId; }

    // Recalculates one row (row > 0) or every row as after an edit of column col, then the totals.
    void recalcRows(int col, int row, bool applyOrderDiscount) override;
    // Takes the text of the grid's open cell editor into its row and recalculates the row, as
    // leaving the cell does; nothing while no editor is open. Whatever stores, prints, exports or
    // recalculates the order calls it first.
    void commitGridEdit();
    // "Врахувати": every row takes the order's discount and margin.
    void btnCalcDiscountClick();
    // May the currency chosen in cbCurrency be used for the items of this order? Warns when not.
    bool checkCurrency();
    // Converts the prices of every row into the chosen currency, nothing when the grid is already
    // in it. A missing rate converts nothing at all (false, after the warning).
    bool convertPrices();
    // The currency list's change: checks, converts, or returns to the currency the grid is in.
    void cbCurrencyChange();
    // The currency the grid's prices are in.
    const QString& gridCurrency() const { return m_gridCurrency; }

    // "Новий рядок": the item-choice dialog for this window.
    void openItemChoice();
    // The grid's commands on the selected row.
    void paEditItemClick();
    void paViewItemClick();
    void paCopyItemClick();
    // Asks, then deletes the selected item; the later items move up and every row takes the
    // order's discount and margin.
    void paDeleteItemClick();
    // The costing sheet of the selected item, shown modally: "Калькуляція" and
    // "Виробнича калькуляція", each only while its menu entry is enabled.
    void paCalculationClick();
    void paProductionClick();
    // Enables the context menu's entries for the selected row.
    void prepareOrderMenu();
    // Enter and a double click in the grid.
    void gridEnter();
    void gridDoubleClick(int row, int col);
    void btnClientClick();
    void btnClientDiscountsClick();
    // "Друк замовлення" and "Друк виробничий": the order confirmation and the production sheet of
    // the order as the window shows it, each stored item with its stored details. The workbooks
    // read the items' details from the stored order, so a window that holds anything not stored
    // asks to store it first (storeBeforePrinting).
    void btnPrintOrderClick();
    void btnPrintProductionClick();
    // Whether the window holds anything the stored order lacks: an order not stored yet (a new
    // one, a copy), or a change of what a save stores since the window read or stored it.
    bool holdsUnstoredChanges() const;
    // Before a workbook that reads the stored order, under the command's caption: asks to store
    // what the window holds and stores it through the window's own save ("Так"). True when the
    // stored order is then what the window shows; otherwise nothing is to be written, and the
    // user has been told why (an order opened for viewing never stores its changes).
    bool storeBeforePrinting(const QString& command);
    // The same before the journal's export of the order: a window opened for viewing never stores
    // its changes, so they do not hold the export of the stored order back.
    bool storeBeforeExport();
    // What the workbooks read of the window: the header texts and the items with their stored
    // numbers.
    orders::OrderWorkbookInput workbookInput() const;
    // Column widths as fractions of the grid, then the first cell selected.
    void FormActivate();

    // The closing step: asks, checks and saves; true when the window may close.
    bool closeQuery();

    // The order window's part of a hand-over (OrderWindowHooks).
    QDate orderDate() const override;
    std::optional<double> handOverFactor(const orders::ItemDraft& item, int itemNumber) override;
    void documentChanged() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TfrmNewOrder(QWidget* parent, const QString& mode);
    void buildWindow();
    // Both throw EDatabaseError; openStored is false when the order is not stored.
    void openNew();
    bool openStored(int orderId);
    void fillCurrencies(int selectedId, const QString& selectedName);
    void selectCurrency(const QString& shortName);
    orders::OrderHeaderValues headerValues() const;
    void showTotals(const orders::OrderHeaderValues& header);
    void refreshGrid();
    // The columns' shares of the grid's client width, each at least as wide as what it prints.
    void applyColumnWidths();
    void buildCommands();
    void connectCommands();
    void reopenItem(const QString& mode);
    void cellLeft(int row, int col, int previousRow, int previousCol);
    void cellEdited(int row, int col);
    // The editor of a cell closed with its text taken (not Escape).
    void editEnded(int row, int col);
    bool isItemRow(int row) const { return row >= 1 && row < nextNum(); }
    // With storedStamp, a save that keeps the window open: the stamp of the order as stored comes
    // with the save, read in its transaction.
    bool saveOrder(RecordStamp* storedStamp = nullptr);
    // What a save stores of the window, as it shows it now.
    struct StoredView {
        int clientId = 0;
        QDate date;
        QString currency;
        QString notes;
        orders::OrderHeaderValues values;
        orders::OrderDocument::Snapshot items;
        bool operator==(const StoredView&) const = default;
    };
    StoredView storedView() const;
    bool storeBeforeWorkbook(const QString& command, const QString& question, const QString& notWritten);
    // After a save with the window left open, given the stamp the save read: the window is the
    // stored order's edit from now on (mode, caption, stamp and what it holds as stored, together).
    void takeStoredOrder(const RecordStamp& stamp);
    QString currentCurrency() const;
    // The product currency of each item, with `item` at itemNumber (one past the last: added).
    QStringList itemCurrencies(const orders::ItemDraft* item, int itemNumber) const;

    QString m_mode;
    int m_sourceOrderId = 0;
    RecordStamp m_loadedStamp;          // what an edit read of the stored order
    std::optional<StoredView> m_stored; // as last read or stored; none while the order is not stored
    int m_clientId = 0;
    // The selected cell and the one before it; row 0 until the grid first selects a cell.
    int m_row = 0;
    int m_col = 0;
    int m_prevRow = 0;
    int m_prevCol = 0;
    // The cell whose edit was recalculated as its editor closed, until anything else recalculates:
    // leaving it then recalculates nothing more.
    std::optional<std::pair<int, int>> m_editRecalculated;
    QString m_clientName; // the client handed to the client-discount window
    QString m_baseCurrency;
    QString m_gridCurrency;
    bool m_settingCurrency = false;
    bool m_shown = false;
    orders::OrderDocument* m_document = nullptr;
};
