/*
 * Shows one level of the client tree in a grid and lets the user walk it, search, sort, delete,
 * open cards or pick a client for another window. FormActivate is the one place that fills the
 * grid; the timer, resizing, sorting, deleting and entering a group all end there. The level comes
 * from a group number shared by all lists, the sort from a stored setting. The selected code is
 * kept apart from the grid, because reloads run with the grid's signals blocked. A picker must get
 * its handler and preselected name before it is first shown, since the first show uses the name.
 */
#include "catalogue/window/Clients.h"

#include "catalogue/ClientsStorage.h"
#include "catalogue/window/SearchBox.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/Assert.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Options.h"
#include "shell/window/Windows.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <iostream>

// Both hooks are shared by all lists and start empty, so each caller here tests them before
// calling.
std::function<void(TfrmClients&, ClientCardKind, const QString&)> TfrmClients::openClientCard;
std::function<QString()> TfrmClients::openOrderClientName;

namespace {

// Two lists open at once share this value: entering a group in one changes what the other shows at
// its next reload.
int g_currentClientGroup = 0;

// These captions are also search keys: openCard finds an open card by its exact caption, and
// paDeleteClick compares window titles with the client one. A card's title must therefore be built
// from the same text, or it will not be found.
const QString ListCaption = QStringLiteral("Контрагенти");
const QString ClientCardCaption = QStringLiteral("Відомості про контрагента: ");
const QString GroupCardCaption = QStringLiteral("Відомості про групу контрагента: ");
const QString NewClientCaption = QStringLiteral("Відомості про контрагента: новий");
const QString NewGroupCaption = QStringLiteral("Відомості про групу контрагента: Нова група");

constexpr int CodeColumn = 1;
constexpr int NameColumn = 2;

// The leading space matters because the marker is appended to the list caption, giving for example
// "Контрагенти (вибір для замовлення)". A picker's caption thus differs from the plain list's. The
// empty string after the switch is reached only by a value outside the enum.
QString pickerMarker(ClientPickPurpose purpose) {
    switch (purpose) {
    case ClientPickPurpose::Order:
        return QStringLiteral(" (вибір для замовлення)");
    case ClientPickPurpose::DefaultClient:
        return QStringLiteral(" (вибір за замовчуванням)");
    case ClientPickPurpose::JournalFilter:
        return QStringLiteral(" (фільтр по контрагенту)");
    case ClientPickPurpose::Registration:
        return QStringLiteral(" (вибір для реєстрації)");
    }
    return QString();
}

} // namespace

int currentClientGroup() {
    return g_currentClientGroup;
}

void setCurrentClientGroup(int group) {
    g_currentClientGroup = group;
}

TfrmClients::TfrmClients(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmClients"));
    setWindowTitle(ListCaption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1000, 410);
    setWindowIcon(style()->standardIcon(QStyle::SP_DirHomeIcon));

    sgClients = new QTableWidget(this);
    sgClients->setObjectName(QStringLiteral("sgClients"));
    sgClients->setColumnCount(7);
    sgClients->setHorizontalHeaderLabels({QString(), QStringLiteral("Код"), QStringLiteral("Найменування"),
                                          QStringLiteral("Телефон"), QStringLiteral("Мобільний телефон"),
                                          QStringLiteral("Адреса"), QStringLiteral("Примітки")});
    sgClients->verticalHeader()->hide();
    sgClients->verticalHeader()->setDefaultSectionSize(20);
    sgClients->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sgClients->setSelectionMode(QAbstractItemView::SingleSelection);
    sgClients->setContextMenuPolicy(Qt::CustomContextMenu);
    // Key presses arrive at the table itself, while mouse and resize events arrive at its
    // viewport, so eventFilter has to watch both.
    sgClients->installEventFilter(this);
    sgClients->viewport()->installEventFilter(this);

    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    // Typing never goes into this box directly: the grid keeps the keys and search() passes them
    // on. It is left out of the layout and stays hidden until a search.
    edtSearch->setReadOnly(true);
    edtSearch->hide();
    edtSearch->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sgClients);

    buildMenu();

    // Follows moves of the current cell made by the user or by code outside a reload. A row
    // without an item, or row -1, gives an empty code.
    connect(sgClients, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        m_selectedCode =
            sgClients->item(row, CodeColumn) ? sgClients->item(row, CodeColumn)->text() : QString();
    });
    connect(sgClients, &QTableWidget::cellDoubleClicked, this, [this](int, int) { chooseCurrentRow(); });
    connect(sgClients->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int column) {
        if (const std::optional<ClientSort> sort = sortForHeaderColumn(column))
            sortBy(int(*sort));
    });
    // A right click first makes the row under the pointer current, so the menu commands act on
    // that row. Below the last row the current cell stays. The position is in viewport
    // coordinates, which is why the viewport maps it.
    connect(sgClients, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QModelIndex index = sgClients->indexAt(pos);
        if (index.isValid())
            sgClients->setCurrentCell(index.row(), index.column());
        pmClients->popup(sgClients->viewport()->mapToGlobal(pos));
    });

    // The first tick comes after a second; the resize event sent when the window is shown has
    // filled the grid by then.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmClients::FormActivate);
    Timer1->start();
}

TfrmClients::~TfrmClients() {
    // The cards belong to the list: they go with it, without their closing question.
    for (const OpenCard& card : m_cards) {
        // A card the user has already closed left a null pointer here and is skipped.
        if (card.window)
            freeWindowNow(card.window);
    }
}

// Entries of cards closed since the last call are dropped first, so the list does not grow while
// it stays open. The callback is only called while its window exists, as closeEvent tests the
// pointer before it.
void TfrmClients::adoptCard(QWidget* card, std::function<bool()> hasUnsavedEdits) {
    std::erase_if(m_cards, [](const OpenCard& open) { return open.window.isNull(); });
    m_cards.push_back({card, std::move(hasUnsavedEdits)});
}

QList<QWidget*> TfrmClients::cards() const {
    QList<QWidget*> open;
    for (const OpenCard& card : m_cards) {
        if (card.window)
            open.append(card.window);
    }
    return open;
}

// Only the remembered values change; the grid's current cell stays. Until that cell moves,
// openCard works on the stored row, while chooseCurrentRow and paDeleteClick start from the
// current row.
void TfrmClients::noteStoredCard(int code) {
    m_selectedCode = QString::number(code);
    m_searchColumn = CodeColumn;
}

// Cards without edits, or without a callback, are passed over and left to the destructor. The
// first card that refuses to close stops the walk and keeps the list open; cards closed before it
// stay closed.
void TfrmClients::closeEvent(QCloseEvent* event) {
    for (const OpenCard& card : m_cards) {
        if (!card.window || !card.hasUnsavedEdits || !card.hasUnsavedEdits())
            continue;
        // Inside the main window a card sits in a frame, and closing only the card would leave the
        // frame, so the frame is closed when there is one.
        auto* frame = qobject_cast<QMdiSubWindow*>(card.window->parentWidget());
        const bool closed = frame ? frame->close() : card.window->close();
        if (!closed) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

void TfrmClients::buildMenu() {
    pmClients = new QMenu(this);
    pmClients->setObjectName(QStringLiteral("pmClients"));
    // The action is taken by reference to the member pointer, so one call creates the menu entry,
    // stores it in its field and connects it.
    const auto add = [this](QMenu* menu, QAction*& action, const char* name, const QString& text,
                            void (TfrmClients::*handler)()) {
        action = menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
    };
    add(pmClients, paNew, "paNew", QStringLiteral("Новий контрагент"), &TfrmClients::paNewClick);
    add(pmClients, paNewGroup, "paNewGroup", QStringLiteral("Нова група"), &TfrmClients::paNewGroupClick);
    add(pmClients, paEdit, "paEdit", QStringLiteral("Редагувати"), &TfrmClients::paEditClick);
    add(pmClients, paView, "paView", QStringLiteral("Переглянути"), &TfrmClients::paViewClick);
    add(pmClients, paCopy, "paCopy", QStringLiteral("Копіювати"), &TfrmClients::paCopyClick);
    add(pmClients, paDelete, "paDelete", QStringLiteral("Видалити"), &TfrmClients::paDeleteClick);
    paSort = pmClients->addMenu(QStringLiteral("Сортувати"));
    paSort->setObjectName(QStringLiteral("paSort"));
    const std::pair<QAction * TfrmClients::*, std::pair<const char*, ClientSort>> sorts[] = {
        {&TfrmClients::paSortByName, {"paSortByName", ClientSort::ByName}},
        {&TfrmClients::paSortByCode, {"paSortByCode", ClientSort::ByCode}},
        {&TfrmClients::paSortByAdress, {"paSortByAdress", ClientSort::ByAddress}},
    };
    // Matched to the table above by index, so both must keep the same order.
    const QString texts[] = {QStringLiteral("По назві"), QStringLiteral("По коду"),
                             QStringLiteral("За адресою")};
    for (int i = 0; i < 3; ++i) {
        QAction*& action = this->*sorts[i].first;
        action = paSort->addAction(texts[i]);
        action->setObjectName(QString::fromLatin1(sorts[i].second.first));
        // Copied because the lambda outlives the local table.
        const ClientSort sort = sorts[i].second.second;
        connect(action, &QAction::triggered, this, [this, sort] { sortBy(int(sort)); });
    }
}

// Call this before the window is shown: the first show runs FormShow, which reads the preselected
// name once. A non-empty handler is what makes the window a picker in isPicker and
// chooseCurrentRow.
void TfrmClients::setPicker(ClientPickPurpose purpose, ClientPickHandler handler,
                            std::optional<QString> preselect) {
    setWindowTitle(ListCaption + pickerMarker(purpose));
    m_pick = std::move(handler);
    m_preselect = std::move(preselect);
}

// Takes the code of the last row that has one, not the highest: codes 7, 12, 9 in that order give
// 10. chooseCurrentRow uses a result of 1 or less as the sign that the list holds no client.
int TfrmClients::nextNum() const {
    for (int row = sgClients->rowCount() - 1; row >= 0; --row) {
        const QTableWidgetItem* item = sgClients->item(row, CodeColumn);
        if (item && !item->text().isEmpty())
            return item->text().toInt() + 1;
    }
    return 1;
}

QString TfrmClients::currentRowCode() const {
    const QTableWidgetItem* item = sgClients->item(sgClients->currentRow(), CodeColumn);
    return item ? item->text() : QString();
}

// Both the setting and the rows are read before the grid is touched, so a failed read leaves the
// old rows on screen. The current cell is kept by row number, not by client: if a row is inserted
// above it, another client comes under it, while the selected code still names the former one.
void TfrmClients::FormActivate() {
    std::vector<ClientRow> rows;
    try {
        const ClientSort sort = clientSortFromSetting(ReadRegString(ClientsKey, SortTypeValue));
        rows = readClientLevel(dm->qClients, sort, currentClientGroup());
    } catch (const std::exception& e) {
        // The list reloads every second: a box each time would bury the window; the next tick retries.
        std::cerr << "Reading the client list failed: " << e.what() << '\n';
        return;
    }
    const int currentRow = sgClients->currentRow();
    const int currentColumn = sgClients->currentColumn();
    const QSignalBlocker blocker(sgClients); // the selection is the user's, not the reload's
    sgClients->clearContents();
    // An empty level keeps one blank row, so there is still a cell to be current. It has no items,
    // hence currentRowCode gives an empty string and nextNum gives 1.
    sgClients->setRowCount(rows.empty() ? 1 : int(rows.size()));
    const QIcon groupIcon = style()->standardIcon(QStyle::SP_DirIcon);
    for (int r = 0; r < int(rows.size()); ++r) {
        const ClientRow& client = rows[size_t(r)];
        const QString cells[] = {client.isGroup ? QStringLiteral("1") : QStringLiteral("0"),
                                 QString::number(client.code),
                                 client.name,
                                 client.phone,
                                 client.mobile,
                                 client.address,
                                 client.detail};
        // Column 0 shows no text: it keeps the group flag "1" or "0" as user data and an icon for
        // groups. Columns 0 and 1 are centred, the others get a tooltip.
        for (int c = 0; c < 7; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString() : cells[c]);
            if (c == 0) {
                item->setData(Qt::UserRole, cells[0]);
                if (client.isGroup)
                    item->setIcon(groupIcon);
            }
            if (c <= CodeColumn)
                item->setTextAlignment(Qt::AlignCenter);
            else
                item->setToolTip(cells[c]); // whole where the column cuts it short
            sgClients->setItem(r, c, item);
        }
    }
    // On an empty level only the two "new" commands remain usable, since the others need a row or
    // something to sort.
    for (QAction* action : {paEdit, paView, paCopy, paDelete, paSort->menuAction()})
        action->setEnabled(!rows.empty());
    // Like a string grid, the list always has a current cell: the one before the reload while it
    // is still there, else the first.
    if (currentRow >= 0 && currentRow < sgClients->rowCount())
        sgClients->setCurrentCell(currentRow, std::max(currentColumn, 0));
    else
        sgClients->setCurrentCell(0, 0);
}

void TfrmClients::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edtSearch->hide();
    FormActivate();
}

void TfrmClients::applyColumnWidths() {
    // A code of four digits shows whole; the notes give up what that takes.
    static const std::vector<ColumnShare> columns = {{0.03, QString()}, {0.03, QStringLiteral("9999")},
                                                     {0.20, QString()}, {0.15, QString()},
                                                     {0.15, QString()}, {0.20, QString()},
                                                     {0.23, QString()}};
    // The shares add up to 0.99 of the viewport width. The last argument, 6, is the index of the
    // notes column, the one that gives up width.
    const std::vector<int> widths =
        fittedColumnWidths(*sgClients, sgClients->viewport()->width(), columns, 6);
    for (int c = 0; c < 7; ++c)
        sgClients->setColumnWidth(c, widths[size_t(c)]);
}

void TfrmClients::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Show events come again, for example after the window was hidden. Running FormShow each time
    // would throw the user back to the preselected client's group.
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

// Opens the list at a named client: looks it up, switches the shared group to the client's own,
// reloads, then selects its row. With no name, no such client or a failed lookup the list stays at
// the current group.
void TfrmClients::FormShow() {
    // A preselected name wins even when it is empty, and then nothing is looked up; the order
    // window's client is used only when no name was set at all.
    const QString name =
        m_preselect ? *m_preselect : (openOrderClientName ? openOrderClientName() : QString());
    if (name.isEmpty())
        return;
    try {
        const std::optional<ClientRow> client = findClientByName(dm->qClients, name);
        if (!client)
            return;
        setCurrentClientGroup(client->group);
    } catch (const EDatabaseError& e) {
        std::cerr << "Looking up the order's client failed: " << e.what() << '\n';
        return;
    }
    // The grid may still hold another group's rows, so it has to be reloaded before the names are
    // compared.
    FormActivate();
    QList<QString> names;
    for (int r = 0; r < sgClients->rowCount(); ++r)
        names.append(sgClients->item(r, NameColumn) ? sgClients->item(r, NameColumn)->text() : QString());
    for (int r = 0; r < names.size(); ++r) {
        // The comparison ignores case, and the first of several equal names is taken.
        if (names[r].toUpper() == name.toUpper()) {
            sgClients->setCurrentCell(r, NameColumn);
            break;
        }
    }
}

// Gives nullopt both when the row is gone, silently, and when the read fails, after an error box;
// callers simply stop in either case.
std::optional<ClientRow> TfrmClients::readSelectedClient() {
    try {
        return readClient(dm->qClients, m_selectedCode.toInt());
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the client failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return std::nullopt;
    }
}

void TfrmClients::chooseCurrentRow() {
    if (nextNum() <= 1)
        return;
    const QString code = currentRowCode();
    if (code.isEmpty())
        return;
    // Taken afresh from the grid, because a reload may have put another client in the current row
    // without updating the remembered code.
    m_selectedCode = code;
    const std::optional<ClientRow> client = readSelectedClient();
    if (!client)
        return;
    if (client->isGroup) {
        // A group row changes the level instead of being chosen, so a picker hands over clients
        // and never groups.
        setCurrentClientGroup(groupAfterEnter(currentClientGroup(), client->code));
        FormActivate();
        return;
    }
    if (!m_pick) {
        openCard(QStringLiteral("edit"));
        return;
    }
    // The copy keeps the callable alive during its own call, even if m_pick is changed meanwhile.
    // The list itself must survive the handler, since it is closed afterwards.
    const ClientPickHandler pick = m_pick;
    pick({client->code, client->name, client->address, client->phone, client->mobile});
    closeWindow();
}

// Works out the kind and caption of the card, brings an open card with that caption forward, and
// only otherwise asks the hook for a new one. Mode "new" reads no row and is for clients only.
void TfrmClients::openCard(const QString& mode) {
    ClientCardKind kind = ClientCardKind::Client;
    QString caption = NewClientCaption;
    if (mode != QLatin1String("new")) {
        const std::optional<ClientRow> client = readSelectedClient();
        if (!client)
            return;
        kind = client->isGroup ? ClientCardKind::Group : ClientCardKind::Client;
        // A copy is captioned as a new record. Edit and view share one caption, so a client's card
        // open in either mode is brought forward for both commands.
        if (mode == QLatin1String("copy"))
            caption = client->isGroup ? NewGroupCaption : NewClientCaption;
        else
            caption = (client->isGroup ? GroupCardCaption : ClientCardCaption) + client->name;
    }
    if (RestoreMdiChild(kind == ClientCardKind::Group ? QStringLiteral("frmNewClientGroup")
                                                      : QStringLiteral("frmNewClient"),
                        caption))
        return;
    if (openClientCard)
        openClientCard(*this, kind, mode);
}

void TfrmClients::paNewClick() {
    openCard(QStringLiteral("new"));
}

// Has its own path because openCard in mode "new" stands for a client; no selected row is needed.
void TfrmClients::paNewGroupClick() {
    if (RestoreMdiChild(QStringLiteral("frmNewClientGroup"), NewGroupCaption))
        return;
    if (openClientCard)
        openClientCard(*this, ClientCardKind::Group, QStringLiteral("new"));
}

void TfrmClients::paEditClick() {
    openCard(QStringLiteral("edit"));
}

void TfrmClients::paViewClick() {
    openCard(QStringLiteral("view"));
}

void TfrmClients::paCopyClick() {
    openCard(QStringLiteral("copy"));
}

void TfrmClients::paDeleteClick() {
    const QString code = currentRowCode();
    if (code.isEmpty())
        return;
    m_selectedCode = code;
    try {
        // This copy is taken before the question, so the client deleted is the one asked about
        // even if the grid reloads in the meantime. A row already gone ends the command quietly.
        const std::optional<ClientRow> client = readClient(dm->qClients, code.toInt());
        if (!client)
            return;
        if (win::showMessage(QStringLiteral("Вихід"),
                             QStringLiteral("Ви справді бажаєте видалити контрагента?"),
                             win::mbYes | win::mbNo, win::MsgIcon::Warning, this) != win::mbYes)
            return;
        if (QMdiArea* area = mdiArea()) {
            for (const QMdiSubWindow* child : area->subWindowList()) {
                if (child->windowTitle() == ClientCardCaption + client->name) {
                    win::showWarning(QStringLiteral("Запис заблокований!"), this);
                    return;
                }
            }
        }
        // Read after the user's answer, just before the delete. Both conditions may hold, and then
        // both warnings appear in turn.
        const ClientDeleteGuards guards = readDeleteGuards(dm->qClients, client->code);
        if (guards.hasMembers)
            win::showWarning(
                QStringLiteral("Видалити групу неможливо, так як існують пов’язані із нею контрагенти!"),
                this);
        if (guards.hasOrders)
            win::showWarning(
                QStringLiteral("Видалити контрагента неможливо, так як існують пов’язані із ним документи!"),
                this);
        if (guards.hasMembers || guards.hasOrders)
            return;
        deleteClient(dm->qClients, dm->IBTransaction, client->code);
    } catch (const EDatabaseError& e) {
        std::cerr << "Deleting the client failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return;
    }
    // FormActivate leaves the grid alone when its read fails, so clearing first keeps the deleted
    // row from staying on screen.
    sgClients->clearContents();
    FormActivate();
}

// The sort travels through the stored setting, which FormActivate reads back; if storing fails,
// the reload still uses the old sort.
void TfrmClients::sortBy(int sort) {
    try {
        WriteRegString(ClientsKey, SortTypeValue, clientSortSetting(ClientSort(sort)));
    } catch (const std::exception& e) {
        std::cerr << "Storing the client sort failed: " << e.what() << '\n';
        win::showError(QString::fromUtf8(e.what()), this);
    }
    FormActivate();
}

void TfrmClients::search(QChar key) {
    const QString text = typeIntoSearchBox(*edtSearch, *sgClients, m_searchColumn, key);
    // One entry per row, empty where there is no item, so that an index in this list is also a row
    // number. When nothing matches, the current cell stays.
    QStringList cells;
    for (int r = 0; r < sgClients->rowCount(); ++r)
        cells.append(sgClients->item(r, m_searchColumn) ? sgClients->item(r, m_searchColumn)->text()
                                                        : QString());
    if (const std::optional<int> found = findPrefixRow(cells, text))
        sgClients->setCurrentCell(*found, m_searchColumn);
}

// Returns true only for a click on the search box, which hides it, and for keys the list handles
// itself. Mouse and resize events are merely observed and go on to the viewport, so selecting
// still works.
bool TfrmClients::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtSearch && event->type() == QEvent::MouseButtonPress) {
        edtSearch->hide();
        return true;
    }
    // The window's own resize comes before its layout has given the grid its new size: the
    // columns follow the grid's client area itself (its first size, a scroll bar coming or going).
    if (watched == sgClients->viewport() && event->type() == QEvent::Resize)
        applyColumnWidths();
    if (watched == sgClients->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex index = sgClients->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        // A release outside the cells keeps the last search column.
        if (index.isValid())
            m_searchColumn = index.column();
        edtSearch->hide();
    }
    if (watched != sgClients || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Enter and a double click meet in chooseCurrentRow. A key that is not taken goes on to the
    // table's own handling.
    const bool taken =
        runListKey(*static_cast<QKeyEvent*>(event), {.remove = [this] { paDeleteClick(); },
                                                     .add = [this] { paNewClick(); },
                                                     .open = [this] { chooseCurrentRow(); },
                                                     .close = [this] { closeWindow(); },
                                                     .search = [this](QChar key) { search(key); }});
    return taken || QWidget::eventFilter(watched, event);
}

void TfrmClients::closeWindow() {
    closeWindowOrFrame(this);
}

TfrmClients* createClientList() {
    auto* list = new TfrmClients;
    ShowMdiChild(list);
    return list;
}

// Either way the picker is set up before it is shown and lives no longer than its opener: through
// the destroyed signal in the child area, otherwise through Qt parentage.
TfrmClients* openClientPicker(QWidget* opener, ClientPickPurpose purpose, ClientPickHandler handler,
                              std::optional<QString> preselect) {
    ORVENIX_ASSERT(opener != nullptr, return nullptr);
    TfrmClients* picker = nullptr;
    if (mdiArea()) {
        picker = new TfrmClients;
        picker->setPicker(purpose, std::move(handler), std::move(preselect));
        ShowMdiChild(picker);
        // Owned by its opener: it goes when the opener goes.
        QPointer<QWidget> frame = picker->parentWidget();
        QObject::connect(opener, &QObject::destroyed, frame, [frame] { delete frame.data(); });
    } else {
        picker = new TfrmClients(opener);
        picker->setWindowFlag(Qt::Window);
        picker->setPicker(purpose, std::move(handler), std::move(preselect));
        picker->show();
    }
    return picker;
}

void installClientPickers() {
    TfrmOptions::pickDefaultClient = [](TfrmOptions& options) {
        // A guarded pointer, so a choice made after the edit box is gone does nothing.
        QPointer<QLineEdit> box = options.edtDefaultClient;
        openClientPicker(&options, ClientPickPurpose::DefaultClient, [box](const PickedClient& client) {
            if (box)
                box->setText(client.name);
        });
    };
}
