// The order window's commands: the grid's context menu, keys, double click and in-place editing,
// reopening and deleting items, the client and its discounts, the two print buttons, the header
// edits' filters, the column widths, and the closing step that saves the order.
#include "catalogue/window/Clients.h"
#include "catalogue/window/WindowHelpers.h"
#include "orders/CalculatorRegistry.h"
#include "orders/OrderLoad.h"
#include "orders/OrderStore.h"
#include "orders/window/Calculation.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderWindows.h"
#include "orders/window/WorkbookCommands.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/NumberBoxes.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <iostream>

using namespace orders;

std::function<void(TfrmNewOrder&, int)> TfrmNewOrder::openClientDiscounts;

namespace {

const QString ExitTitle = QStringLiteral("Вихід");

// Grid cells take digits, a decimal comma ("." becomes ",") and Backspace, whatever the cell holds.
NumberBoxRule gridCellRule() {
    NumberBoxRule rule;
    rule.accepts = [](QChar typed, const QString&, int) {
        return typed.isDigit() || typed == QLatin1Char(',') || typed == QLatin1Char('.') ||
               typed == BackspaceKey || typed == WordBackspaceKey;
    };
    rule.overSelection = NumberBoxRule::OverSelection::Judge;
    // A whole text (pasted, say) is a number without sign or exponent: digits, at most one comma.
    rule.takes = [](const QString& text) {
        static const QRegularExpression number(QStringLiteral("^[0-9]*,?[0-9]*$"));
        return number.match(text).hasMatch();
    };
    return rule;
}

// The grid's in-place editor: one at a time, with the cell it edits.
class GridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) {
            if (auto* edit = qobject_cast<QLineEdit*>(editor))
                installNumberFilter(edit, gridCellRule());
            m_editor = editor;
            m_cell = index;
        }
        return editor;
    }
    void destroyEditor(QWidget* editor, const QModelIndex& index) const override {
        if (editor == m_editor)
            m_editor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }
    // An editor is open: the keys it does not take reach the grid only after it closed.
    bool editing() const { return !m_editor.isNull(); }
    // Whether editor is the open one (an editor closes once, whatever ends it).
    bool isOpenEditor(const QWidget* editor) const { return editor != nullptr && editor == m_editor; }
    // The cell of the open editor (row 1.., column), as the order numbers it.
    std::pair<int, int> editedCell() const { return {m_cell.row() + 1, m_cell.column()}; }
    // Puts the open editor's text into its cell and closes it, as leaving the cell does.
    void finishEdit() {
        if (QWidget* editor = m_editor) {
            Q_EMIT commitData(editor);
            Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }

private:
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_cell;
};

GridDelegate* gridDelegate(const QTableWidget* grid) {
    return dynamic_cast<GridDelegate*>(grid->itemDelegate());
}

// Columns open to in-place editing in an item row.
bool editableColumn(int col) {
    return col == colQuantity || col == colPriceWithMargin || col == colSumBeforeDiscount ||
           col == colDiscount || col == colSum;
}

// Closes the window through its MDI frame when it has one, so the frame goes with it.
void closeOrderWindow(QWidget* window) {
    closeWindowOrFrame(window);
}

const QString WriteFailedText = QStringLiteral("Помилка при записі замовлення в базу даних!");

} // namespace

void TfrmNewOrder::buildCommands() {
    pmOrder = new QMenu(this);
    pmOrder->setObjectName(QStringLiteral("pmOrder"));
    const auto add = [this](QAction*& action, const char* name, const char* text) {
        action = pmOrder->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromUtf8(name));
    };
    add(paNewItem, "paNewItem", "Новий рядок");
    add(paEditItem, "paEditItem", "Редагувати рядок");
    add(paViewItem, "paViewItem", "Переглянути рядок");
    add(paCopyItem, "paCopyItem", "Копіювати рядок");
    add(paDeleteItem, "paDeleteItem", "Видалити рядок");
    pmOrder->addSeparator();
    add(paCalculation, "paCalculation", "Калькуляція");
    pmOrder->addSeparator();
    add(paProduction, "paProduction", "Виробнича калькуляція");
    // The grid's own key handler runs Insert and Delete; the menu only names the keys.
    paNewItem->setShortcut(QKeySequence(Qt::Key_Insert));
    paDeleteItem->setShortcut(QKeySequence(Qt::Key_Delete));
    for (QAction* action : {paNewItem, paDeleteItem}) {
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }

    auto* delegate = new GridDelegate(sgCurrentOrder);
    // An edit counts the moment its editor closes, however the user left the cell (Enter, Tab, a
    // click elsewhere, a command that takes the editor's text): its row is recalculated then, once.
    // Connected before the grid's own handler, which closes the editor and may move on to the next
    // cell.
    connect(delegate, &QAbstractItemDelegate::closeEditor, this,
            [this, delegate](QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
                if (hint != QAbstractItemDelegate::RevertModelCache && delegate->isOpenEditor(editor)) {
                    const auto [row, col] = delegate->editedCell();
                    editEnded(row, col);
                }
            });
    sgCurrentOrder->setItemDelegate(delegate);
    sgCurrentOrder->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    sgCurrentOrder->setSelectionMode(QAbstractItemView::SingleSelection);
    sgCurrentOrder->setContextMenuPolicy(Qt::CustomContextMenu);
    sgCurrentOrder->installEventFilter(this);
    sgCurrentOrder->viewport()->installEventFilter(this);
    // Installed after the decimal filters, so that these see every key first.
    installDecimalFilter(edtDiscount, 2, 1, true);
    installDecimalFilter(edtMargin, 3, 1, true);
    installDecimalFilter(edtInstall, 2, 1, true);
    installDecimalFilter(edtInstallSum, 6, 2, true);
    for (QLineEdit* edit : {edtDiscount, edtMargin, edtInstall, edtInstallSum})
        edit->installEventFilter(this);
    connectCommands();
}

void TfrmNewOrder::connectCommands() {
    connect(paNewItem, &QAction::triggered, this, [this] { openItemChoice(); });
    connect(paEditItem, &QAction::triggered, this, [this] { paEditItemClick(); });
    connect(paViewItem, &QAction::triggered, this, [this] { paViewItemClick(); });
    connect(paCopyItem, &QAction::triggered, this, [this] { paCopyItemClick(); });
    connect(paDeleteItem, &QAction::triggered, this, [this] { paDeleteItemClick(); });
    connect(paCalculation, &QAction::triggered, this, [this] { paCalculationClick(); });
    connect(paProduction, &QAction::triggered, this, [this] { paProductionClick(); });
    connect(sgCurrentOrder, &QTableWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = sgCurrentOrder->indexAt(pos);
        if (!index.isValid())
            return;
        sgCurrentOrder->setCurrentCell(index.row(), index.column());
        prepareOrderMenu();
        pmOrder->popup(sgCurrentOrder->viewport()->mapToGlobal(pos));
    });
    connect(sgCurrentOrder, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int previousRow, int previousCol) {
                cellLeft(row + 1, col, previousRow + 1, previousCol);
            });
    connect(sgCurrentOrder, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { cellEdited(item->row() + 1, item->column()); });
    connect(sgCurrentOrder, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int col) { gridDoubleClick(row + 1, col); });
    connect(btnClient, &QPushButton::clicked, this, [this] { btnClientClick(); });
    connect(btnClientDiscounts, &QPushButton::clicked, this, [this] { btnClientDiscountsClick(); });
    connect(btnPrintOrderConfirmation, &QPushButton::clicked, this, [this] { btnPrintOrderClick(); });
    connect(btnPrintProduction, &QPushButton::clicked, this, [this] { btnPrintProductionClick(); });
    for (QPushButton* button : {btnOk, btnClose})
        connect(button, &QPushButton::clicked, this, [this] { closeOrderWindow(this); });
}

void TfrmNewOrder::setSelectedCell(int row, int col) {
    sgCurrentOrder->setCurrentCell(row - 1, col);
    m_row = row;
    m_col = col;
}

void TfrmNewOrder::cellLeft(int row, int col, int previousRow, int previousCol) {
    if (row < 1)
        return;
    m_prevRow = m_row;
    m_prevCol = m_col;
    m_row = row;
    m_col = col;
    // An edit of the cell left was recalculated as its editor closed.
    if (m_editRecalculated == std::pair{previousRow, previousCol}) {
        m_editRecalculated.reset();
        return;
    }
    // Before the first selection there is no cell to leave.
    if (previousRow >= 1 && previousCol >= 0)
        recalcRows(previousCol, previousRow, false);
}

void TfrmNewOrder::editEnded(int row, int col) {
    if (!isItemRow(row))
        return;
    recalcRows(col, row, false);
    m_editRecalculated = {row, col};
}

void TfrmNewOrder::commitGridEdit() {
    if (GridDelegate* delegate = gridDelegate(sgCurrentOrder))
        delegate->finishEdit();
}

void TfrmNewOrder::cellEdited(int row, int col) {
    if (!isItemRow(row) || !editableColumn(col))
        return;
    QTableWidgetItem* cell = sgCurrentOrder->item(row - 1, col);
    const QString typed = cell ? cell->text() : QString();
    if (const std::optional<QString> refusal = itemValueRefusal(row, col, typed)) {
        if (cell) {
            const QSignalBlocker quiet(sgCurrentOrder);
            cell->setText(m_document->row(row)[col]); // the value it had
        }
        win::showWarning(*refusal, this);
        return;
    }
    // Recalculated as the editor closes (editEnded).
    m_document->row(row)[col] = typed;
}

void TfrmNewOrder::refreshGrid() {
    const QSignalBlocker blocker(sgCurrentOrder);
    for (int number = 1; number <= MaxItems; ++number) {
        const bool filled = number <= m_document->itemCount();
        for (int column = 0; column < GridColumnCount; ++column) {
            QTableWidgetItem* cell = sgCurrentOrder->item(number - 1, column);
            // A new cell is made whole before it joins the grid, which then takes it in at once.
            const bool added = !cell;
            if (added) {
                cell = new QTableWidgetItem();
                cell->setTextAlignment(column == colName ? Qt::AlignLeft | Qt::AlignVCenter
                                       : column == colNumber || column == colUnit
                                           ? Qt::AlignCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
            }
            cell->setText(filled ? m_document->row(number)[column] : QString());
            if (column == colName)
                cell->setToolTip(cell->text());
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (filled && editableColumn(column))
                flags |= Qt::ItemIsEditable;
            cell->setFlags(flags);
            if (added)
                sgCurrentOrder->setItem(number - 1, column, cell);
        }
    }
    applyColumnWidths();
}

bool TfrmNewOrder::eventFilter(QObject* watched, QEvent* event) {
    // The window's own resize comes before its layout has sized the grid.
    if (watched == sgCurrentOrder->viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    // Enter in a cell editor ends the edit and then travels on to the grid: the grid's own keys
    // wait until the editor is gone.
    const GridDelegate* delegate = gridDelegate(sgCurrentOrder);
    if (watched == sgCurrentOrder && event->type() == QEvent::KeyPress &&
        !(delegate && delegate->editing())) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Delete:
            paDeleteItemClick();
            return true;
        case Qt::Key_Insert:
            openItemChoice();
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            gridEnter();
            return true;
        case Qt::Key_Escape:
            closeOrderWindow(this);
            return true;
        default:
            return judgeNumberKey(*key, QString(), 0, gridCellRule()) == NumberKeyVerdict::Drop;
        }
    }
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == edtDiscount || edit == edtMargin || edit == edtInstall || edit == edtInstallSum)) {
        if (event->type() == QEvent::KeyPress) {
            // Either installation value replaces the other, whether or not the key is taken.
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool typed =
                key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint());
            if (typed && edit == edtInstall)
                edtInstallSum->setText(QStringLiteral("0,0"));
            if (typed && edit == edtInstallSum)
                edtInstall->setText(QStringLiteral("0,0"));
        } else if (event->type() == QEvent::FocusOut && edit->text().isEmpty()) {
            edit->setText(QStringLiteral("0,0"));
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmNewOrder::gridEnter() {
    if (m_row < 1)
        return;
    if (m_col == colName) {
        if (isItemRow(m_row))
            paEditItemClick();
        else
            openItemChoice();
        return;
    }
    QTableWidgetItem* cell = sgCurrentOrder->item(m_row - 1, m_col);
    if (cell && (cell->flags() & Qt::ItemIsEditable))
        sgCurrentOrder->editItem(cell);
}

void TfrmNewOrder::gridDoubleClick(int row, int col) {
    if (col != colName || row < 1)
        return;
    if (!isItemRow(row))
        openItemChoice();
    else if (m_mode == QLatin1String("view"))
        paViewItemClick();
    else
        paEditItemClick();
}

void TfrmNewOrder::prepareOrderMenu() {
    const bool item = isItemRow(m_row);
    bool calculation = false;
    bool production = false;
    if (item) {
        try {
            const std::optional<ProductKind> product =
                productOfId(GetProductId(m_document->row(m_row)[colName]));
            const bool door = product == ProductKind::GarageDoors;
            calculation = door;
            if (IsSupplierFirm()) {
                if (product == ProductKind::RollerShutters)
                    production = true;
                else if (door) {
                    const int right = userRightId(currentUser());
                    production = right == 1 || right == 2;
                }
            }
        } catch (const EDatabaseError& error) {
            std::cerr << "order menu: " << error.message().toStdString() << '\n';
        }
    }
    paNewItem->setEnabled(true);
    paViewItem->setEnabled(true);
    for (QAction* action : {paEditItem, paCopyItem, paDeleteItem})
        action->setEnabled(item);
    paCalculation->setEnabled(calculation);
    paProduction->setEnabled(production);
}

void TfrmNewOrder::paEditItemClick() {
    reopenItem(QStringLiteral("edit"));
}

void TfrmNewOrder::paViewItemClick() {
    reopenItem(QStringLiteral("view"));
}

void TfrmNewOrder::paCopyItemClick() {
    reopenItem(QStringLiteral("copy"));
}

void TfrmNewOrder::reopenItem(const QString& mode) {
    commitGridEdit(); // the calculator starts from the row as the user left it
    if (!isItemRow(m_row))
        return;
    std::optional<ProductKind> product;
    try {
        product = productOfId(GetProductId(m_document->row(m_row)[colName]));
    } catch (const EDatabaseError& error) {
        std::cerr << "reopen item: " << error.message().toStdString() << '\n';
        return;
    }
    // Only the roller-shutter and door calculators reopen an item.
    const CalculatorKind* calculator =
        product == ProductKind::RollerShutters || product == ProductKind::GarageDoors
            ? registeredCalculator(*product)
            : nullptr;
    if (calculator == nullptr)
        return;
    // One calculator of a kind at a time: an open one is only brought forward.
    if (RestoreMdiChild(calculator->formName, calculator->caption))
        return;
    QWidget* window = calculator->create(m_document->linkFor(mode, m_row), this);
    if (window == nullptr)
        return;
    QMdiSubWindow* frame = showOrderChild(window);
    // Owned by this window: it goes when the order window goes.
    QPointer<QWidget> owned = frame ? static_cast<QWidget*>(frame) : window;
    connect(this, &QObject::destroyed, owned, [owned] { delete owned.data(); });
}

void TfrmNewOrder::paDeleteItemClick() {
    commitGridEdit();
    if (!isItemRow(m_row))
        return;
    if (win::showMessage(ExitTitle, QStringLiteral("Ви справді бажаєте видалити цю позицію?"),
                         win::mbYes | win::mbNo, win::MsgIcon::Warning, this) != win::mbYes)
        return;
    m_document->deleteItem(m_document->itemAt(m_row));
    refreshGrid();
    btnCalcDiscountClick();
}

void TfrmNewOrder::paCalculationClick() {
    commitGridEdit();
    if (paCalculation->isEnabled())
        openCostingSheet(*this, 1);
}

void TfrmNewOrder::paProductionClick() {
    commitGridEdit();
    if (paProduction->isEnabled())
        openCostingSheet(*this, 2);
}

void TfrmNewOrder::btnClientClick() {
    QPointer<TfrmNewOrder> self(this);
    // The picker preselects this order's own client, and nothing when it has none yet.
    openClientPicker(
        this, ClientPickPurpose::Order,
        [self](const PickedClient& client) {
            if (self)
                self->setClient(client.code, client.name);
        },
        edtClient->text());
}

void TfrmNewOrder::btnClientDiscountsClick() {
    if (edtClient->text().isEmpty())
        return;
    m_clientName = edtClient->text();
    if (openClientDiscounts)
        openClientDiscounts(*this, m_clientId);
}

OrderWorkbookInput TfrmNewOrder::workbookInput() const {
    OrderWorkbookInput input;
    input.orderNumber = edtNumber->text();
    input.orderDate = DateTimePicker->date();
    input.clientName = edtClient->text();
    input.currency = currentCurrency();
    input.installText = lblInstall->text();
    input.notes = mmDetail->toPlainText();
    for (int number = 1; number <= m_document->itemCount(); ++number)
        input.items.push_back({m_document->row(number), m_document->storedNumber(number)});
    return input;
}

void TfrmNewOrder::btnPrintOrderClick() {
    commitGridEdit();
    // An order without items only says so.
    if (m_document->itemCount() == 0 || storeBeforePrinting(btnPrintOrderConfirmation->text()))
        printOrderConfirmation(workbookInput());
}

void TfrmNewOrder::btnPrintProductionClick() {
    commitGridEdit();
    if (m_document->itemCount() == 0 || storeBeforePrinting(btnPrintProduction->text()))
        printProductionSheet(workbookInput());
}

TfrmNewOrder::StoredView TfrmNewOrder::storedView() const {
    return {m_clientId,     DateTimePicker->date(), currentCurrency(), mmDetail->toPlainText(),
            headerValues(), m_document->snapshot()};
}

bool TfrmNewOrder::holdsUnstoredChanges() const {
    return !m_stored || *m_stored != storedView();
}

bool TfrmNewOrder::storeBeforePrinting(const QString& command) {
    if (m_mode == QLatin1String("view") && holdsUnstoredChanges()) {
        win::showWarning(ViewChangesNotPrintedText, this);
        return false;
    }
    return storeBeforeWorkbook(command, StoreBeforePrintQuestion, NotPrintedText);
}

bool TfrmNewOrder::storeBeforeExport() {
    commitGridEdit();
    return m_mode == QLatin1String("view") || storeBeforeWorkbook(QStringLiteral("Експорт замовлення"),
                                                                  StoreBeforeExportQuestion, NotExportedText);
}

bool TfrmNewOrder::storeBeforeWorkbook(const QString& command, const QString& question,
                                       const QString& notWritten) {
    if (!holdsUnstoredChanges())
        return true;
    RecordStamp stored;
    if (win::showMessage(command, question, win::mbYes | win::mbNo, win::MsgIcon::Question, this) ==
            win::mbYes &&
        saveOrder(&stored)) {
        takeStoredOrder(stored);
        return true;
    }
    // A save the window refused has said why already; the workbook is left unwritten all the same.
    win::showWarning(notWritten, this);
    return false;
}

void TfrmNewOrder::takeStoredOrder(const RecordStamp& stamp) {
    // A new order and a copy are stored orders from now on: a later save updates this one, and the
    // journal finds the window by the order's own caption, the one the order is stored with.
    if (m_mode != QLatin1String("edit")) {
        StoredOrderHeader stored;
        stored.id = edtNumber->text().toInt();
        stored.date = DateTimePicker->date();
        stored.client.name = edtClient->text();
        m_mode = QStringLiteral("edit");
        m_sourceOrderId = stored.id;
        setWindowTitle(storedOrderCaption(stored));
    }
    m_loadedStamp = stamp;
    m_stored = storedView();
}

void TfrmNewOrder::FormActivate() {
    applyColumnWidths();
    setSelectedCell(1, colNumber);
}

void TfrmNewOrder::applyColumnWidths() {
    // Besides its header, each column shows whole the widest text the order holds there; the item
    // names give up what that takes, and a name cut short shows whole over its cell.
    static const std::vector<ColumnShare> columns = {
        {0.06, QString(), true}, {0.38, QString()},       {0.07, QString(), true}, {0.06, QString(), true},
        {0.07, QString(), true}, {0.07, QString(), true}, {0.07, QString(), true}, {0.07, QString(), true},
        {0.07, QString(), true}, {0.07, QString(), true},
    };
    const std::vector<int> widths =
        fittedColumnWidths(*sgCurrentOrder, sgCurrentOrder->viewport()->width(), columns, colName);
    for (int column = 0; column < GridColumnCount; ++column)
        sgCurrentOrder->setColumnWidth(column, widths[size_t(column)]);
}

void TfrmNewOrder::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    FormActivate();
}

void TfrmNewOrder::closeEvent(QCloseEvent* event) {
    if (closeQuery())
        event->accept();
    else
        event->ignore();
}

bool TfrmNewOrder::closeQuery() {
    commitGridEdit();
    if (m_mode == QLatin1String("view"))
        return win::showMessage(ExitTitle, QStringLiteral("Закрити замовлення?"), win::mbYes | win::mbNo,
                                win::MsgIcon::Warning, this) == win::mbYes;
    switch (win::showMessage(ExitTitle, QStringLiteral("Зберегти замовлення?"),
                             win::mbYes | win::mbNo | win::mbCancel, win::MsgIcon::Question, this)) {
    case win::mbYes:
        return saveOrder();
    case win::mbNo:
        return true;
    default:
        return false;
    }
}

bool TfrmNewOrder::saveOrder(RecordStamp* storedStamp) {
    if (edtClient->text().isEmpty() || m_clientId == 0) {
        win::showWarning(QStringLiteral("Ви не вибрали контрагента!"), this);
        return false;
    }
    if (nextNum() == 1) {
        win::showWarning(QStringLiteral("Ви не вибрали товар!"), this);
        return false;
    }
    for (int number = 1; number <= m_document->itemCount(); ++number) {
        if (const std::optional<QString> refusal = itemRowRefusal(number, m_document->row(number))) {
            win::showWarning(*refusal, this);
            return false;
        }
    }
    if (const std::optional<QString> refusal =
            textRefusal({{QStringLiteral("Примітки"), mmDetail->toPlainText()}})) {
        win::showWarning(*refusal, this);
        mmDetail->setFocus();
        return false;
    }
    try {
        OrderHeaderToSave header;
        header.currencyId = currentCurrency().isEmpty() ? 0 : GetCurrencyId(currentCurrency());
        if (header.currencyId == 0) {
            win::showWarning(QStringLiteral("Ви не вибрали валюту!"), this);
            return false;
        }
        header.id = edtNumber->text().toInt();
        header.clientId = m_clientId;
        header.date = DateTimePicker->date();
        const OrderHeaderValues values = headerValues();
        // The total is what the grid sums to now, whatever the labels last showed.
        showTotals(values);
        header.cost = shownMoney(orderTotals(m_document->rows(), values).total); // "Всього" as shown
        header.margin = values.margin;
        header.discount = values.discount;
        header.install = values.installPercent;
        header.installSum = values.installSum;
        header.detail = mmDetail->toPlainText();
        header.userId = GetUserId(currentUser());
        const bool edit = m_mode == QLatin1String("edit");
        if (edit)
            header.loaded = m_loadedStamp;
        switch (orders::saveOrder(header, *m_document, !edit, storedStamp)) {
        case SaveOutcome::Saved:
            return true;
        case SaveOutcome::Changed:
            win::showWarning(RecordChangedText, this);
            return false;
        case SaveOutcome::NotEditable:
            win::showWarning(QStringLiteral("Статус замовлення змінився, його вже не можна редагувати!"),
                             this);
            return false;
        case SaveOutcome::OtherInstallation:
            win::showWarning(QStringLiteral("Замовлення зроблене іншою установкою, його не можна змінити!"),
                             this);
            return false;
        case SaveOutcome::NotStored:
            break;
        }
    } catch (const EDatabaseError& error) {
        win::showWarning(
            saveFailureText(error, WriteFailedText, QStringLiteral("order ") + edtNumber->text()), this);
        return false;
    }
    win::showWarning(WriteFailedText, this);
    return false;
}
