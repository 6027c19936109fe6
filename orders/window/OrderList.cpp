/*
 * Shows the order journal as a child window: a grid of orders narrowed by a status tab, a client
 * or day filter and a sort, with commands to open, copy, mark, export and change the state of an
 * order. User choices end in FormActivate, which gathers the criteria from the controls and the
 * registry, queries the database and refills the grid. Commands on an existing order work through
 * m_selectedOrderId, which takeCurrentRow brings in line with the grid. Grid rows passed between
 * methods count from 1, while the model counts from 0. Filters are restored by FormCreate and
 * stored on closing; the sort is stored as soon as it changes.
 */
#include "orders/window/OrderList.h"

#include "catalogue/window/Clients.h"
#include "catalogue/window/SearchBox.h"
#include "catalogue/window/WindowHelpers.h"
#include "orders/AccountingExport.h"
#include "orders/window/ChangeState.h"
#include "orders/window/NewOrder.h"
#include "orders/window/OrderListGrid.h"
#include "orders/window/OrderWindows.h"
#include "orders/window/TabControl.h"
#include "orders/window/WorkbookCommands.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"
#include "shell/window/auth.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>

using namespace orders;

namespace {

const QString JournalCaption = QStringLiteral("Журнал замовлень");
// openOrder looks for an open window by this caption, so it has to match the caption that a window
// for a new or copied order carries. Otherwise a second one would be opened beside it.
const QString NewOrderCaption = QStringLiteral("Нове замовлення");
const QString LockedText = QStringLiteral("Запис заблокований!");
const QString FilterOptionValue = QStringLiteral("FilterOption");
const QString ClientFilterValue = QStringLiteral("ClientFilter");
const QString DateFilterValue = QStringLiteral("DateFilter");
const QString JournalSortValue = QStringLiteral("SortType");
// Holds the highest order number known at the last successful reload. FormActivate writes it and
// Timer1Timer compares the database against it.
const QString OrderLastRowValue = QStringLiteral("OrderLastRow");

constexpr int RowHeight = 20;
constexpr int FilterPanelHeight = 40;

// A registry value, or empty when it cannot be read (a missing value gives the defaults).
QString storedValue(const QString& key, const QString& name) {
    try {
        return ReadRegString(key, name);
    } catch (const std::exception& e) {
        std::cerr << "Reading the setting " << name.toStdString() << " failed: " << e.what() << '\n';
        return QString();
    }
}

// A setting that cannot be written is only logged, so a registry failure never stops sorting,
// reloading or closing the window.
void storeValue(const QString& key, const QString& name, const QString& value) {
    try {
        WriteRegString(key, name, value);
    } catch (const std::exception& e) {
        std::cerr << "Storing the setting " << name.toStdString() << " failed: " << e.what() << '\n';
    }
}

} // namespace

TfrmOrderList::TfrmOrderList(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmOrderList"));
    setWindowTitle(JournalCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    // The child widgets do not exist yet at this point. That is harmless because Qt holds back the
    // resize event of a hidden widget until it is about to be shown, and resizeEvent uses those
    // children.
    resize(700, 415); // the frame's size and minimum, title bar included (ShowMdiChild)
    setMinimumSize(700, 415);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));

    tc = new TTabControl(this);
    tc->setObjectName(QStringLiteral("tc"));
    // The position of a tab is its meaning: the index goes to journalStatement and
    // journalMenuState, and FormContextPopup treats index 0 as the tab of all orders. Reordering
    // the captions here changes what each tab lists.
    for (const char* tab : {"Всі замовлення", "Прорахунки", "Підготовлені до відправки", "Надіслані в роботу",
                            "В роботі", "На складі", "Відвантажені", "Відхилені"})
        tc->addTab(QString::fromUtf8(tab));

    // This label is never shown. It only holds the picture that the cell delegate below is given,
    // so it has to be created before the delegate.
    imgDel = new QLabel(this);
    imgDel->setObjectName(QStringLiteral("imgDel"));
    imgDel->setFixedSize(16, 16);
    imgDel->setPixmap(style()->standardIcon(QStyle::SP_DialogDiscardButton).pixmap(16, 16));
    imgDel->hide();

    m_model = new JournalModel(this);
    sgOrderList = new QTableView(this);
    sgOrderList->setObjectName(QStringLiteral("sgOrderList"));
    sgOrderList->setModel(m_model);
    sgOrderList->setItemDelegate(new JournalCellDelegate(imgDel->pixmap(), sgOrderList));
    sgOrderList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgOrderList->setSelectionMode(QAbstractItemView::SingleSelection);
    sgOrderList->setSelectionBehavior(QAbstractItemView::SelectItems);
    sgOrderList->setWordWrap(false);
    sgOrderList->verticalHeader()->hide();
    sgOrderList->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    sgOrderList->verticalHeader()->setDefaultSectionSize(RowHeight);
    sgOrderList->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgOrderList->horizontalHeader()->setHighlightSections(false);
    sgOrderList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed because key presses arrive at the table itself, while mouse and
    // resize events arrive at its viewport. eventFilter tells them apart by the watched object.
    sgOrderList->installEventFilter(this);
    sgOrderList->viewport()->installEventFilter(this);

    pnlFilter = new QWidget(this);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    pnlFilter->setFixedHeight(FilterPanelHeight);
    lblFilter = new QLabel(QStringLiteral("Фільтр:"), pnlFilter);
    // The controls of the row follow one another, each 8 px after the one before it.
    lblFilter->setGeometry(6, 11, lblFilter->sizeHint().width(), 20);
    cbFilter = new QComboBox(pnlFilter);
    cbFilter->setObjectName(QStringLiteral("cbFilter"));
    // The item texts double as keys: the chosen filter is read back from the text with
    // journalFilterFromText, and the same text is stored on closing. FormCreate also relies on the
    // position of All in this order.
    for (JournalFilter filter : {JournalFilter::Client, JournalFilter::Day, JournalFilter::All})
        cbFilter->addItem(journalFilterText(filter));
    // QRect::right() is the last pixel inside the rectangle, hence the + 1. With a label 40 px
    // wide, right() is 6 + 40 - 1 = 45, so the box starts at 45 + 1 + 8 = 54.
    cbFilter->setGeometry(lblFilter->geometry().right() + 1 + 8, 8, 110, 24);
    btnFilter = new QPushButton(QStringLiteral("Значення..."), pnlFilter);
    btnFilter->setObjectName(QStringLiteral("btnFilter"));
    btnFilter->setGeometry(cbFilter->geometry().right() + 1 + 8, 8, 80, 24);
    edtClientFilter = new QLineEdit(NoClientChosenText, pnlFilter);
    edtClientFilter->setObjectName(QStringLiteral("edtClientFilter"));
    edtClientFilter->setReadOnly(true);
    edtClientFilter->setGeometry(btnFilter->geometry().right() + 1 + 10, 8, 200, 24);
    DateTimePicker = new QDateEdit(QDate::currentDate(), pnlFilter);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // The date box takes the same place as the client name. layoutFilter shows at most one of the
    // two.
    DateTimePicker->setGeometry(edtClientFilter->x(), 8, 110, 24);
    lblOrderNum = new QLabel(pnlFilter);
    lblOrderNum->setObjectName(QStringLiteral("lblOrderNum"));
    lblOrderNum->setGeometry(edtClientFilter->geometry().right() + 1 + 20, 11, 200, 20);
    for (QWidget* hidden : {static_cast<QWidget*>(btnFilter), static_cast<QWidget*>(edtClientFilter),
                            static_cast<QWidget*>(DateTimePicker)})
        hidden->hide();

    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setReadOnly(true);
    edtSearch->hide();
    edtSearch->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tc);
    layout->addWidget(sgOrderList, 1);
    layout->addWidget(pnlFilter);

    buildMenu();

    connect(sgOrderList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // An invalid index means that there is no current cell. The search column then
                // stays as it was, so typing keeps searching the column used last.
                if (current.isValid())
                    m_searchColumn = current.column();
                m_selectedOrderId = m_model->text(current.row(), 0);
            });
    connect(sgOrderList, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            openSelectedOrder();
    });
    // The current sort is read from the registry because the window keeps no copy of it. A column
    // for which sortForHeaderColumn returns nothing leaves the order of the list alone.
    connect(sgOrderList->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        const JournalSort current = journalSortFromSetting(storedValue(OrdersKey, JournalSortValue));
        if (const std::optional<JournalSort> sort = sortForHeaderColumn(column, current))
            sortBy(*sort);
    });
    // The position is in viewport coordinates, so both indexAt and mapToGlobal refer to the
    // viewport. The + 1 turns the model row into the 1-based row that FormContextPopup expects.
    connect(sgOrderList, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = sgOrderList->indexAt(pos);
        if (index.isValid() && FormContextPopup(index.column(), index.row() + 1))
            pmOrders->popup(sgOrderList->viewport()->mapToGlobal(pos));
    });
    // Connected after the tabs were added, so filling the tab control does not start a reload of a
    // half-built window.
    connect(tc, &TTabControl::currentChanged, this, [this](int) { FormActivate(); });
    // activated is emitted for a choice made by the user and not for setCurrentIndex, so restoring
    // the filter in FormCreate causes no reload through this connection.
    connect(cbFilter, &QComboBox::activated, this, [this](int) { cbFilterChange(); });
    connect(btnFilter, &QPushButton::clicked, this, &TfrmOrderList::btnFilterClick);
    // Unlike activated above, dateChanged is also emitted when code sets the date. m_userChange
    // tells the two apart.
    connect(DateTimePicker, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (m_userChange)
            FormActivate();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &TfrmOrderList::Timer1Timer);
    Timer1->start();

    // A burst of resize events reloads once.
    m_resizeReload = new QTimer(this);
    m_resizeReload->setSingleShot(true);
    // With a zero interval the timer fires once the event loop has worked through what is waiting.
    // Each further start() before that restarts it, so the reload is not repeated.
    m_resizeReload->setInterval(0);
    connect(m_resizeReload, &QTimer::timeout, this, &TfrmOrderList::FormActivate);

    connectActivation(this, [this] { FormActivate(); });
    // Comes last because it writes into controls created above and depends on m_userChange to
    // silence the date connection that is already in place.
    FormCreate();
}

TfrmOrderList::~TfrmOrderList() = default;

void TfrmOrderList::buildMenu() {
    pmOrders = new QMenu(this);
    pmOrders->setObjectName(QStringLiteral("pmOrders"));
    // The menu owns each action it creates, so the pointers kept in the fields stay valid as long
    // as pmOrders does.
    const auto add = [this](QMenu* menu, const char* name, const char* text) {
        QAction* action = menu->addAction(QString::fromUtf8(text));
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    paNewOrder = add(pmOrders, "paNewOrder", "Нове замовлення");
    paEdit = add(pmOrders, "paEdit", "Редагувати");
    paView = add(pmOrders, "paView", "Переглянути");
    paCopy = add(pmOrders, "paCopy", "Копіювати");
    paDelete = add(pmOrders, "paDelete", "Видалити");
    pmOrders->addSeparator();
    paChangeState = add(pmOrders, "paChangeState", "Змінити статус");
    pmOrders->addSeparator();
    paExportToExcel = add(pmOrders, "paExportToExcel", "Експорт замовлення");
    pmOrders->addSeparator();
    paSort = pmOrders->addMenu(QStringLiteral("Сортувати"));
    paSort->setObjectName(QStringLiteral("paSort"));
    paSortByCode = add(paSort, "paSortByCode", "По номеру");
    paSortByDate = add(paSort, "paSortByDate", "По даті");
    paSortByClient = add(paSort, "paSortByClient", "По контрагенту");
    paSortByCostMin = add(paSort, "paSortByCostMin", "По сумі по зростанню");
    paSortByCostMax = add(paSort, "paSortByCostMax", "По сумі по спаданню");

    connect(paNewOrder, &QAction::triggered, this, &TfrmOrderList::paNewOrderClick);
    connect(paEdit, &QAction::triggered, this, &TfrmOrderList::paEditClick);
    connect(paView, &QAction::triggered, this, &TfrmOrderList::paViewClick);
    connect(paCopy, &QAction::triggered, this, &TfrmOrderList::paCopyClick);
    connect(paDelete, &QAction::triggered, this, &TfrmOrderList::paDeleteClick);
    connect(paChangeState, &QAction::triggered, this, &TfrmOrderList::paChangeStateClick);
    connect(paExportToExcel, &QAction::triggered, this, &TfrmOrderList::paExportToExcelClick);
    const std::pair<QAction*, JournalSort> sorts[] = {
        {paSortByCode, JournalSort::ByCode},       {paSortByDate, JournalSort::ByDate},
        {paSortByClient, JournalSort::ByClient},   {paSortByCostMin, JournalSort::ByCostMin},
        {paSortByCostMax, JournalSort::ByCostMax},
    };
    // sort is a structured binding, so it is copied into the lambda with an initialiser. Each
    // action then carries its own sort value after the array is gone.
    for (const auto& [action, sort] : sorts)
        connect(action, &QAction::triggered, this, [this, sort = sort] { sortBy(sort); });
}

void TfrmOrderList::FormCreate() {
    const QString client = storedValue(OrdersKey, ClientFilterValue);
    if (!client.isEmpty())
        edtClientFilter->setText(client);
    // Setting the date emits dateChanged. Without the flag, restoring the stored date would query
    // the database before the remaining filter settings are in place.
    m_userChange = false;
    DateTimePicker->setDate(
        filterDateFromSetting(storedValue(OrdersKey, DateFilterValue), QDate::currentDate()));
    m_userChange = true;
    const int filter = cbFilter->findText(storedValue(OrdersKey, FilterOptionValue));
    // A missing or unknown stored text gives -1 from findText, and the window falls back to
    // showing all. The cast uses the enum value as an index, so the value of All has to equal its
    // position in the box.
    cbFilter->setCurrentIndex(filter >= 0 ? filter : int(JournalFilter::All));
    layoutFilter();
}

// Has to run after each change of the filter, by the user or from code, because the box does not
// trigger it when set from code. It touches visibility only; the client and day keep their values
// while hidden.
void TfrmOrderList::layoutFilter() {
    const JournalFilter filter = journalFilterFromText(cbFilter->currentText());
    btnFilter->setVisible(filter == JournalFilter::Client);
    edtClientFilter->setVisible(filter == JournalFilter::Client);
    DateTimePicker->setVisible(filter == JournalFilter::Day);
    lblOrderNum->setVisible(filter != JournalFilter::All);
}

// Counts a heading line as row 0, so three orders give 4 and the valid order rows are 1 to
// rowCount() - 1. cell, currentRow and setCurrentCell use the same numbering.
int TfrmOrderList::rowCount() const {
    return m_model->rowCount() + 1;
}

QString TfrmOrderList::cell(int column, int row) const {
    return m_model->text(row - 1, column);
}

// Returns 0 when no cell is current. Since 0 is never the row of an order, callers can use it as a
// test.
int TfrmOrderList::currentRow() const {
    const QModelIndex current = sgOrderList->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

int TfrmOrderList::currentColumn() const {
    const QModelIndex current = sgOrderList->currentIndex();
    return current.isValid() ? current.column() : 0;
}

// A row or column outside the model gives an invalid index and the selection stays put. Row 0
// falls under this too, which lets FormActivate call it for an empty list.
void TfrmOrderList::setCurrentCell(int column, int row) {
    const QModelIndex index = m_model->index(row - 1, column);
    if (index.isValid())
        sgOrderList->setCurrentIndex(index);
}

// Gives 1 for an empty list, otherwise one more than the number in the last row: 58 when that row
// holds order 57. The last row depends on the sort, so this need not be the highest number. The
// callers here only compare it with 1 to see whether there is an order to act on.
int TfrmOrderList::nextNum() const {
    return m_model->rows().empty() ? 1 : m_model->rows().back().id + 1;
}

void TfrmOrderList::setMenuForEmptyList(bool empty) {
    if (!empty)
        return; // the context menu enables the items again for the order under the mouse
    for (QAction* action : {paEdit, paView, paCopy, paDelete, paChangeState, paSort->menuAction()})
        action->setEnabled(false);
}

// Does all its database reads before touching the grid, then replaces the rows and puts the
// selection back. It can be called at any time after construction: on activation, from the timer,
// after a resize and after commands.
void TfrmOrderList::FormActivate() {
    JournalView view;
    view.filter = journalFilterFromText(cbFilter->currentText());
    view.clientFilter = edtClientFilter->text();
    view.day = DateTimePicker->date();
    view.period =
        journalPeriod(storedValue(GeneralKey, QStringLiteral("OrderListFirstDate")),
                      storedValue(GeneralKey, QStringLiteral("OrderListLastDate")), QDate::currentDate());
    view.tab = tc->currentIndex();
    view.sort = journalSortFromSetting(storedValue(OrdersKey, JournalSortValue));

    std::vector<JournalRow> rows;
    QString right;
    std::optional<int> highest;
    // The three results go into locals first. When one of the reads throws EDatabaseError, the old
    // rows, selection and count stay on screen and the stored highest number is not advanced.
    try {
        rows = readJournal(dm->qOrders, journalStatement(view));
        right = GetUserRights(currentUser());
        highest = readHighestOrderId(dm->q1);
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the order journal failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return;
    }

    // The order, row and column are noted before setRows, because replacing the rows can lose the
    // current index they are read from.
    const int keptOrder = m_selectedOrderId.toInt();
    const int previousRow = std::max(currentRow(), 1);
    const int column = currentColumn();
    const int listed = int(rows.size());
    m_model->setRows(std::move(rows));
    setMenuForEmptyList(listed == 0);
    applyColumnWidths();
    // The selection stays on the order it was on; when that order is gone, on the same row.
    const int keptRow = m_model->rowOfOrder(keptOrder);
    // rowOfOrder counts from 0 and gives a negative number for an order that is not listed. If the
    // order in row 10 of 10 disappears, min(10, 9) selects the new last row, 9. For an empty list
    // the result is 0, which selects nothing.
    const int row = keptRow >= 0 ? keptRow + 1 : std::min(previousRow, rowCount() - 1);
    setCurrentCell(column, row);
    m_selectedOrderId = cell(0, row);

    lblOrderNum->setText(showsOrderCount(right)
                             ? QStringLiteral("Кількість документів:") + QString::number(listed)
                             : QString());
    // Storing the number after the reload is what settles the timer: its next comparison finds
    // both values equal. Without a highest number the old value is kept.
    if (highest)
        storeValue(OrdersKey, OrderLastRowValue, QString::number(*highest));
}

// Depends only on the viewport width and fixed sample texts, not on the rows, so it can run on
// each resize without a query.
void TfrmOrderList::applyColumnWidths() {
    // Each column shows its header and its widest value whole: a five-digit number, a date, a sum
    // of seven digits. The clients' names give up what that takes.
    const QString widest[JournalModel::ColumnCount] = {QStringLiteral("99999"), QStringLiteral("99.99.9999"),
                                                       QString(), QStringLiteral("9999999,99"), QString()};
    std::vector<ColumnShare> columns;
    for (int c = 0; c < JournalModel::ColumnCount; ++c)
        columns.push_back({journalColumnPercent(c) / 100.0, widest[c]});
    const std::vector<int> widths =
        fittedColumnWidths(*sgOrderList, sgOrderList->viewport()->width(), columns, 2);
    for (int c = 0; c < JournalModel::ColumnCount; ++c)
        sgOrderList->setColumnWidth(c, widths[size_t(c)]);
}

void TfrmOrderList::Timer1Timer() {
    const QString last = storedValue(OrdersKey, OrderLastRowValue);
    std::optional<int> highest;
    try {
        highest = readHighestOrderId(dm->q1);
    } catch (const EDatabaseError& e) {
        // The timer asks again in a few seconds; a box every tick would bury the window.
        std::cerr << "Reading the highest order number failed: " << e.what() << '\n';
        return;
    }
    // The comparison is for any difference, not just growth. With "120" stored and 121 in the
    // database the list reloads, FormActivate stores "121", and the next tick does nothing. Until
    // a first number has been stored, the timer never reloads.
    if (highest && !last.isEmpty() && QString::number(*highest) != last)
        FormActivate();
}

void TfrmOrderList::cbFilterChange() {
    layoutFilter();
    FormActivate();
}

void TfrmOrderList::btnFilterClick() {
    if (journalFilterFromText(cbFilter->currentText()) != JournalFilter::Client)
        return;
    // The picker gets a callback that may run after this window has been closed and deleted.
    // QPointer becomes null in that case, so the choice is dropped instead of reaching a dead
    // object.
    QPointer<TfrmOrderList> self(this);
    openClientPicker(this, ClientPickPurpose::JournalFilter, [self](const PickedClient& client) {
        if (self)
            self->setClientFilter(client.name);
    });
}

void TfrmOrderList::setClientFilter(const QString& clientName) {
    edtClientFilter->setText(clientName);
    FormActivate();
}

// The sort has to be stored before the reload, because FormActivate takes it from the registry and
// not from an argument. It therefore also applies the next time the journal is opened.
void TfrmOrderList::sortBy(JournalSort sort) {
    storeValue(OrdersKey, JournalSortValue, journalSortSetting(sort));
    FormActivate();
}

// Without a current row the number selected earlier is kept, so callers must still be ready for an
// order that is no longer in the list.
void TfrmOrderList::takeCurrentRow() {
    if (currentRow() > 0)
        m_selectedOrderId = cell(0, currentRow());
}

// Reads the order afresh from the database, so decisions rest on its present state and not on what
// the grid last loaded. An empty result means either no selection or a failed read; the user has
// already been told of the failure, so callers just return.
std::optional<JournalOrder> TfrmOrderList::readSelectedOrder() {
    if (m_selectedOrderId.isEmpty())
        return std::nullopt;
    try {
        return readJournalOrder(dm->qOrders, m_selectedOrderId.toInt());
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the order failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return std::nullopt;
    }
}

// Not a pure question: the search goes through restoreOrderWindow, so a window that is found is
// also restored.
bool TfrmOrderList::orderWindowOpen(const JournalOrder& order) {
    return restoreOrderWindow(journalOrderCaption(order)) != nullptr;
}

// "new" and "copy" share one window, so an open one is restored instead of starting another. "new"
// needs no selection, while the other modes pass on the number of the selected order and do
// nothing without one.
void TfrmOrderList::openOrder(const QString& mode) {
    if (mode == QLatin1String("new") || mode == QLatin1String("copy")) {
        if (restoreOrderWindow(NewOrderCaption))
            return;
        if (mode == QLatin1String("new")) {
            createNewOrderWindow(mode);
            return;
        }
    } else {
        takeCurrentRow();
    }
    if (m_selectedOrderId.isEmpty())
        return;
    createNewOrderWindow(mode, m_selectedOrderId.toInt());
}

void TfrmOrderList::paNewOrderClick() {
    openOrder(QStringLiteral("new"));
}

void TfrmOrderList::paCopyClick() {
    openOrder(QStringLiteral("copy"));
}

void TfrmOrderList::paEditClick() {
    openOrder(QStringLiteral("edit"));
}

void TfrmOrderList::paViewClick() {
    openOrder(QStringLiteral("view"));
}

void TfrmOrderList::openSelectedOrder() {
    if (nextNum() <= 1)
        return;
    takeCurrentRow();
    const std::optional<JournalOrder> order = readSelectedOrder();
    if (!order)
        return;
    // The user does not choose the mode here: the state of the order and the kind of firm decide
    // whether it opens for editing or for viewing.
    openOrder(opensForEdit(order->state, IsSupplierFirm()) ? QStringLiteral("edit") : QStringLiteral("view"));
}

// Nothing is removed from the database; the command toggles a deletion mark. checkDel 0 asks about
// marking and writes 1, checkDel 1 asks about clearing and writes 0, and any other value ends the
// command without a question.
void TfrmOrderList::paDeleteClick() {
    takeCurrentRow();
    const std::optional<JournalOrder> order = readSelectedOrder();
    if (!order || (order->checkDel != 0 && order->checkDel != 1))
        return;
    const QString question =
        order->checkDel == 0 ? QStringLiteral("Ви справді бажаєте позначити замовлення на видалення?")
                             : QStringLiteral("Ви справді бажаєте зняти позначку\nпро видалення замовлення?");
    if (win::showMessage(QStringLiteral("Вихід"), question, win::mbYes | win::mbNo, win::MsgIcon::Warning,
                         this) != win::mbYes)
        return;
    // An order that is open in its own window is not changed from the list. The test comes after
    // the answer, directly before the write.
    if (orderWindowOpen(*order)) {
        win::showWarning(LockedText, this);
        return;
    }
    try {
        writeDeletionMark(dm->qOrders, order->id, order->checkDel == 0 ? 1 : 0);
    } catch (const EDatabaseError& e) {
        std::cerr << "Marking the order failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return;
    }
    FormActivate();
}

void TfrmOrderList::paChangeStateClick() {
    takeCurrentRow();
    const std::optional<JournalOrder> order = readSelectedOrder();
    if (!order)
        return;
    if (orderWindowOpen(*order)) {
        win::showWarning(LockedText, this);
        return;
    }
    TfrmChangeState* dialog = changeStateDialog();
    // The dialog is obtained from changeStateDialog and not built here, so it has to be set up for
    // this order before each exec. The list is reloaded afterwards whatever the user chose.
    dialog->prepareFor(*order, IsSupplierFirm());
    dialog->exec();
    FormActivate();
}

void TfrmOrderList::paExportToExcelClick() {
    takeCurrentRow();
    bool isNumber = false;
    // toInt reports failure for an empty selection, which ends the command. The number is kept in
    // a local, so the export concerns this order even if the selection moves while openOrderStored
    // deals with its window.
    const int orderId = m_selectedOrderId.toInt(&isNumber);
    if (isNumber && openOrderStored())
        exportOrderForAccounting(orderId, this);
}

// Returns true when the stored order may be exported: no window is open for it, the window is for
// viewing, or it has no unstored changes. Otherwise the result of storeBeforeExport decides. A
// failed read gives false.
bool TfrmOrderList::openOrderStored() {
    const std::optional<JournalOrder> order = readSelectedOrder();
    if (!order)
        return false;
    const QString caption = journalOrderCaption(*order);
    TfrmNewOrder* open = findOrderWindow(caption);
    // Has to come before holdsUnstoredChanges, or a value still in the cell editor would not be
    // counted as a change.
    if (open)
        open->commitGridEdit(); // a cell still being edited counts as left
    // A window opened for viewing never stores its changes: the stored order is the one to export.
    if (!open || open->mode() == QLatin1String("view") || !open->holdsUnstoredChanges())
        return true;
    restoreOrderWindow(caption); // the user sees whose changes the question is about
    return open->storeBeforeExport();
}

// Prepares the menu for the order under the mouse and returns whether it should be shown. The
// clicked cell becomes current first, so that takeCurrentRow and the commands chosen later act on
// that order and not on the one selected before.
bool TfrmOrderList::FormContextPopup(int column, int row) {
    if (row < 1 || row >= rowCount())
        return false;
    setCurrentCell(column, row);
    paChangeState->setEnabled(false);
    if (nextNum() <= 1)
        return true;
    takeCurrentRow();
    QString stateName;
    // Only the tab of all orders needs the state of the single order looked up. On the other tabs
    // the name stays empty and the tab index is passed instead. If the read fails, the menu is
    // still shown, worked out from an empty name.
    if (tc->currentIndex() == 0) {
        const std::optional<JournalOrder> order = readSelectedOrder();
        if (order)
            stateName = order->stateName;
    }
    const JournalMenuState menu = journalMenuState(IsSupplierFirm(), tc->currentIndex(), stateName);
    paEdit->setEnabled(menu.edit);
    paView->setEnabled(menu.view);
    paCopy->setEnabled(menu.copy);
    paDelete->setEnabled(menu.remove);
    paChangeState->setEnabled(menu.changeState);
    paExportToExcel->setEnabled(menu.exportOrder);
    // Undoes setMenuForEmptyList, which disables sorting but never enables it again.
    paSort->menuAction()->setEnabled(true);
    return true;
}

void TfrmOrderList::search(QChar key) {
    const QString text = typeIntoSearchBox(*edtSearch, *sgOrderList, m_searchColumn, key);
    QStringList cells;
    const int rows = int(m_model->rows().size());
    cells.reserve(rows);
    for (int r = 0; r < rows; ++r)
        cells.append(m_model->text(r, m_searchColumn));
    // findPrefixRow gives a position counted from 0, so a match at 4 becomes row 5 for
    // setCurrentCell. Without a match the selection stays where it is. The search covers the
    // loaded rows and runs no query.
    if (const std::optional<int> found = findPrefixRow(cells, text))
        setCurrentCell(m_searchColumn, *found + 1);
}

bool TfrmOrderList::eventFilter(QObject* watched, QEvent* event) {
    // A click on the search box closes it and is consumed here, so the line edit never sees it.
    // The viewport events below are only observed and go on to the base class.
    if (watched == edtSearch && event->type() == QEvent::MouseButtonPress) {
        edtSearch->hide();
        return true;
    }
    // The window's own resize comes before its layout has sized the grid.
    if (watched == sgOrderList->viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    if (watched == sgOrderList->viewport() && event->type() == QEvent::MouseButtonRelease)
        edtSearch->hide();
    if (watched != sgOrderList || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Keys that runListKey does not take go on to the base filter and from there to the table, so
    // its own navigation keeps working.
    const bool taken =
        runListKey(*static_cast<QKeyEvent*>(event), {.remove = [this] { deleteByKey(); },
                                                     .add = [this] { paNewOrderClick(); },
                                                     .open = [this] { openSelectedOrder(); },
                                                     .close = [this] { closeWindow(); },
                                                     .search = [this](QChar key) { search(key); }});
    return taken || QWidget::eventFilter(watched, event);
}

// Delete in the grid deletes only an order whose state allows it from the keyboard.
void TfrmOrderList::deleteByKey() {
    if (nextNum() <= 1)
        return;
    takeCurrentRow();
    const std::optional<JournalOrder> order = readSelectedOrder();
    // The state is checked here because paDeleteClick does not look at it. The question, the test
    // for an open window and the write are left to that method.
    if (order && deleteKeyMarks(order->state))
        paDeleteClick();
}

void TfrmOrderList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edtSearch->hide();
    applyColumnWidths();
    // The widths follow at once, while the reload waits for the timer, so dragging the frame does
    // not query the database for each step.
    m_resizeReload->start();
}

void TfrmOrderList::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    sgOrderList->setFocus();
}

void TfrmOrderList::closeEvent(QCloseEvent* event) {
    // The filter is stored as its displayed text, which FormCreate looks up again with findText.
    // Changing a caption therefore makes the stored choice unknown and the filter falls back to
    // all.
    storeValue(OrdersKey, FilterOptionValue, cbFilter->currentText());
    storeValue(OrdersKey, ClientFilterValue, edtClientFilter->text());
    storeValue(OrdersKey, DateFilterValue, storedFilterDate(DateTimePicker->date()));
    QWidget::closeEvent(event);
}

void TfrmOrderList::closeWindow() {
    closeWindowOrFrame(this);
}

// The window is created without a parent and has WA_DeleteOnClose set, so it is destroyed when it
// closes. Callers must not delete the returned pointer or use it after that.
TfrmOrderList* createOrderList() {
    auto* list = new TfrmOrderList;
    ShowMdiChild(list);
    return list;
}
