/*
 * Shows one level of the component tree as a list that reloads itself, and runs menu, key and
 * mouse commands on its rows. FormActivate() fills the grid, and the timer, the filter, sorting,
 * resizing and a changed mark all lead to it. Commands on a row take its code from column 1 when
 * they run, then work on the record through dm->qKits2, while the list is read on dm->qKits. The
 * sort and the filter are stored under KitsKey, and the selected cell is kept in members so that
 * it survives a reload.
 */
#include "catalogue/window/Kits.h"

#include "catalogue/KitsRules.h"
#include "catalogue/KitsStorage.h"
#include "catalogue/window/NewKit.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <iostream>

// Changed here when a group is double-clicked. It outlives the window, so a list opened later
// starts in the same group, and another open list follows at its next reload.
int currentKitGroup = 0;

namespace {

constexpr int ReloadIntervalMs = 3000;
constexpr int SearchBoxRise = 21; // the search box's top above the grid's bottom edge

QPixmap glyph(const QWidget* window, QStyle::StandardPixmap which) {
    return window->style()->standardIcon(which).pixmap(16, 16);
}

// The menu owns the action it creates, so the pointer returned needs no freeing.
QAction* menuAction(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

} // namespace

TfrmKits::TfrmKits(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmKits"));
    setWindowTitle(KitsListCaption);
    setWindowIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(800, 410);
    setMaximumWidth(850);
    resize(850, 610);

    sgKits = new TStringGrid(this);
    sgKits->setObjectName(QStringLiteral("sgKits"));
    // The component numbers show whole however many digits they have; the names give way.
    sgKits->setColumns(
        {
            {QString(), 3, Qt::AlignHCenter, 0, glyph(this, QStyle::SP_DirIcon)},
            {QStringLiteral("№"), 5, Qt::AlignLeft, 3, QPixmap(), true},
            {QStringLiteral("Найменування"), 45, Qt::AlignLeft, 0},
            {QStringLiteral("Код"), 20, Qt::AlignLeft, 0},
            {QStringLiteral("Од.вим"), 9, Qt::AlignLeft, 0},
            {QStringLiteral("Колір"), 12, Qt::AlignLeft, 0},
            {QString(), 3, Qt::AlignHCenter, 0, glyph(this, QStyle::SP_DialogDiscardButton)},
        },
        2);
    sgKits->setContextMenuPolicy(Qt::CustomContextMenu);

    pnlFilter = new QWidget(this);
    pnlFilter->setObjectName(QStringLiteral("pnlFilter"));
    cbFilter = new QComboBox(pnlFilter);
    cbFilter->setObjectName(QStringLiteral("cbFilter"));
    cbFilter->addItems(kitFilterItems());
    auto* filterLayout = new QHBoxLayout(pnlFilter);
    filterLayout->setContentsMargins(6, 4, 6, 4);
    filterLayout->addWidget(new QLabel(QStringLiteral("Фільтр:"), pnlFilter));
    filterLayout->addWidget(cbFilter);
    filterLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(sgKits);
    layout->addWidget(pnlFilter);

    // The search box is in no layout: it floats over the grid, and sgKitsKeyPress() places it. It
    // is read-only because its text is built from the keys the grid receives.
    edtSearch = new QLineEdit(this);
    edtSearch->setObjectName(QStringLiteral("edtSearch"));
    edtSearch->setReadOnly(true);
    edtSearch->hide();
    edtSearch->installEventFilter(this);

    buildMenu();

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    Timer->setInterval(ReloadIntervalMs);
    connect(Timer, &QTimer::timeout, this, &TfrmKits::FormActivate);

    // Connected before FormCreate() runs, which is why FormCreate() silences the combo box while
    // it restores the filter.
    connect(cbFilter, &QComboBox::currentIndexChanged, this, &TfrmKits::FormActivate);
    // The signal gives the row first and counts data rows from 0, whereas the rest of this class
    // puts the column first and counts the header as row 0. The first data row thus arrives as 0
    // and is passed on as 1.
    connect(sgKits, &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { sgKitsSelectCell(column, row + 1); });
    connect(sgKits, &QTableWidget::cellDoubleClicked, this, &TfrmKits::sgKitsDblClick);
    connect(sgKits->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &TfrmKits::sgKitsHeaderDblClick);
    connect(sgKits, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        if (FormContextPopup(pos))
            pmKits->popup(sgKits->viewport()->mapToGlobal(pos));
    });
    // Both filters are needed: key presses go to the grid itself, mouse events to its viewport.
    sgKits->installEventFilter(this);
    sgKits->viewport()->installEventFilter(this);
    connectActivation(this, [this] { FormActivate(); });

    FormCreate();
    // FormCreate() has already read the list once, so the timer just repeats that every 3000 ms,
    // about 20 times a minute.
    Timer->start();
}

TfrmKits::~TfrmKits() {
    // The cards belong to the list: they go with it, without their closing question.
    for (const QPointer<QWidget>& card : m_cards) {
        // The pointer is null when the card was closed and deleted earlier.
        if (card)
            freeWindowNow(card);
    }
}

// Cards that are gone leave null pointers behind in m_cards, which is not pruned, so whoever walks
// it has to skip them.
QList<QWidget*> TfrmKits::cards() const {
    QList<QWidget*> open;
    for (const QPointer<QWidget>& card : m_cards) {
        if (card)
            open.append(card);
    }
    return open;
}

void TfrmKits::buildMenu() {
    pmKits = new QMenu(this);
    pmKits->setObjectName(QStringLiteral("pmKits"));
    pmNew = menuAction(pmKits, "pmNew", QStringLiteral("Новий"));
    pmNew->setShortcut(QKeySequence(Qt::Key_Insert));
    pmEdit = menuAction(pmKits, "pmEdit", QStringLiteral("Редагувати"));
    pmView = menuAction(pmKits, "pmView", QStringLiteral("Переглянути"));
    pmCopy = menuAction(pmKits, "pmCopy", QStringLiteral("Копіювати"));
    pmDelete = menuAction(pmKits, "pmDelete", QStringLiteral("Видалити"));
    pmDelete->setShortcut(QKeySequence(Qt::Key_Delete));
    pmSort = pmKits->addMenu(QStringLiteral("Сортувати"));
    pmSort->setObjectName(QStringLiteral("pmSort"));
    pmSortByIndex = menuAction(pmSort, "pmSortByIndex", QStringLiteral("по номеру"));
    pmSortByName = menuAction(pmSort, "pmSortByName", QStringLiteral("за найменуванням"));
    pmSortByCode = menuAction(pmSort, "pmSortByCode", QStringLiteral("по коду"));
    pmByColor = menuAction(pmSort, "pmByColor", QStringLiteral("по кольору"));
    pmActive = menuAction(pmKits, "pmActive", QStringLiteral("Змінити статус"));

    connect(pmNew, &QAction::triggered, this, &TfrmKits::pmNewClick);
    connect(pmEdit, &QAction::triggered, this, &TfrmKits::pmEditClick);
    connect(pmView, &QAction::triggered, this, &TfrmKits::pmViewClick);
    connect(pmCopy, &QAction::triggered, this, &TfrmKits::pmCopyClick);
    connect(pmDelete, &QAction::triggered, this, &TfrmKits::pmDeleteClick);
    connect(pmActive, &QAction::triggered, this, &TfrmKits::pmActiveClick);
    connect(pmSortByIndex, &QAction::triggered, this, &TfrmKits::pmSortByIndexClick);
    connect(pmSortByName, &QAction::triggered, this, &TfrmKits::pmSortByNameClick);
    connect(pmSortByCode, &QAction::triggered, this, &TfrmKits::pmSortByCodeClick);
    connect(pmByColor, &QAction::triggered, this, &TfrmKits::pmByColorClick);
}

// The signal is blocked so that the list is read once, by the call at the end. Relying on the
// signal would not do: it is not sent when the stored filter is already the current index. The
// numeric values of KitFilter must follow the order of kitFilterItems().
void TfrmKits::FormCreate() {
    const KitFilter filter = kitFilterFromText(ReadRegString(KitsKey, QStringLiteral("FilterOptionKits")));
    const QSignalBlocker quiet(cbFilter);
    cbFilter->setCurrentIndex(int(filter));
    FormActivate();
}

void TfrmKits::FormActivate() {
    std::vector<KitListRow> rows;
    try {
        const KitSort sort = kitSortFromText(ReadRegString(KitsKey, QStringLiteral("SortType")));
        rows = loadKitList(dm->qKits, currentKitGroup, kitFilterFromText(cbFilter->currentText()), sort);
    } catch (const std::exception& e) {
        // The list reloads every few seconds: a message box each time would bury the window, so
        // the failure goes to standard error and the list shows what it last had.
        std::cerr << "Reading the component list failed: " << e.what() << '\n';
        return;
    }

    // Clearing and refilling can move the current cell. Without the blocker sgKitsSelectCell()
    // would then overwrite the remembered row and column before they are restored below.
    const QSignalBlocker quiet(sgKits);
    const int row = m_selectedRow;
    const int column = m_selectedColumn;
    sgKits->clearCells();
    const bool any = !rows.empty();
    // pmNew needs no row and stays enabled. pmActive is not switched here either; on a blank row
    // toggle() ends at code 0.
    for (QAction* item : {pmEdit, pmView, pmCopy, pmDelete})
        item->setEnabled(any);
    pmSort->setEnabled(any);
    // One row is added for the header: 5 components give 6 rows. An empty list still gets 2, so
    // that one blank data row remains for the selection to stand on.
    sgKits->setRowCount(any ? int(rows.size()) + 1 : 2);
    for (size_t i = 0; i < rows.size(); ++i) {
        const KitListRow& r = rows[i];
        const int gridRow = int(i) + 1;
        // The order must match the columns set in the constructor. Other methods rely on it:
        // column 1 is the code, column 2 the name used for card captions, column 6 the deletion
        // mark that captions the menu item.
        const QString cells[] = {r.isGroup, r.id, r.name, r.codeAl, r.unitName, r.colorName, r.checkDel};
        for (int c = 0; c < 7; ++c)
            sgKits->setCell(c, gridRow, cells[c]);
    }
    // The selection stays where it was, inside the rows there are now.
    m_selectedRow = std::clamp(row, 1, sgKits->RowCount() - 1);
    // RowCount() is at least 2 here, so the clamp of the row has a valid range. If row 9 was
    // selected and 4 components are left, RowCount() is 5 and the selection moves to row 4.
    m_selectedColumn = std::clamp(column, 0, 6);
    // Signals are still blocked, so m_selectedCode is not updated although another component may
    // now stand on this row. takeCurrentCode() reads it anew for that reason.
    sgKits->setCurrentCell(m_selectedColumn, m_selectedRow);
}

void TfrmKits::sgKitsSelectCell(int column, int row) {
    // With no current cell the grid reports row -1, which arrives here as 0; the remembered
    // selection is then kept.
    if (row < 1)
        return;
    m_selectedColumn = column;
    m_selectedRow = row;
    m_selectedCode = sgKits->cell(1, row).toInt();
}

// A blank cell converts to 0, so 0 covers both an empty list and no current row. Callers must stop
// at 0 before they use the code.
int TfrmKits::takeCurrentCode() {
    const int row = sgKits->currentRowNumber();
    m_selectedCode = row < 1 ? 0 : sgKits->cell(1, row).toInt();
    return m_selectedCode;
}

bool TfrmKits::FormContextPopup(const QPoint& viewportPos) {
    const QPoint cell = sgKits->cellAt(viewportPos);
    if (cell.y() < 1 || cell.x() < 0)
        return false;
    // The clicked cell becomes current before the menu opens, since the menu commands act on the
    // current row and not on the mouse position.
    sgKits->setCurrentCell(cell.x(), cell.y());
    pmDelete->setText(deleteItemCaption(sgKits->cell(6, cell.y())));
    return true;
}

void TfrmKits::sgKitsDblClick() {
    // m_mouseRow comes from the last mouse release in the viewport. A double click has one release
    // before it, so the value belongs to this click; it is -1 until the first one.
    if (m_mouseRow < 1)
        return;
    const int code = takeCurrentCode();
    if (code == 0)
        return;
    std::optional<KitFlags> kit;
    try {
        // The grid may be some seconds old, so whether the row is a group is asked of the
        // database. If the record has gone meanwhile, nothing happens.
        kit = readKitFlags(dm->qKits2, code);
    } catch (const EDatabaseError& e) {
        win::showError(e.message(), this);
        return;
    }
    if (!kit)
        return;
    if (!kit->isGroup) {
        pmEditClick();
        return;
    }
    // The new level must be stored before the reload, because FormActivate() takes the group from
    // this variable.
    currentKitGroup = kitGroupAfterEntering(currentKitGroup, kit->id);
    FormActivate();
}

// A column without a sort order of its own yields no value, and the double click is ignored.
void TfrmKits::sgKitsHeaderDblClick(int column) {
    if (const std::optional<KitSort> sort = kitSortForColumn(column))
        sortBy(int(*sort));
}

// The sort is written first and reaches FormActivate() through the stored setting, not as an
// argument. It travels as int because Kits.h does not declare KitSort.
void TfrmKits::sortBy(int sort) {
    WriteRegString(KitsKey, QStringLiteral("SortType"), kitSortText(KitSort(sort)));
    FormActivate();
}

void TfrmKits::pmSortByIndexClick() {
    sortBy(int(KitSort::ByIndex));
}

void TfrmKits::pmSortByNameClick() {
    sortBy(int(KitSort::ByName));
}

void TfrmKits::pmSortByCodeClick() {
    sortBy(int(KitSort::ByCode));
}

void TfrmKits::pmByColorClick() {
    sortBy(int(KitSort::ByColor));
}

void TfrmKits::pmDeleteClick() {
    toggle(true);
}

void TfrmKits::pmActiveClick() {
    toggle(false);
}

// Serves both the deletion mark and the active state. The new value is worked out from the flags
// just read from the database, so a mark changed elsewhere since the last reload is not flipped by
// mistake from the grid's old text.
void TfrmKits::toggle(bool deletionMark) {
    const int code = takeCurrentCode();
    if (code == 0)
        return;
    try {
        const std::optional<KitFlags> kit = readKitFlags(dm->qKits2, code);
        if (!kit)
            return;
        const KitToggle change = deletionMark ? deletionToggle(kit->checkDel) : statusToggle(kit->active);
        if (win::showMessage(QStringLiteral("Вихід"), change.question, win::mbYes | win::mbNo,
                             win::MsgIcon::Warning, this) != win::mbYes)
            return;
        // A component whose card is open is not changed: that card is brought forward and the user
        // is told. The caption is the link between the two, so it has to be built by
        // kitCardCaption() as for the card itself.
        if (RestoreMdiChild(QStringLiteral("frmNewKit"), kitCardCaption(kit->name))) {
            win::showWarning(RecordLockedText, this);
            return;
        }
        if (deletionMark)
            setKitCheckDel(dm->qKits2, code, change.newValue);
        else
            setKitActive(dm->qKits2, code, change.newValue);
    } catch (const EDatabaseError& e) {
        std::cerr << "Changing a component failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return;
    }
    // Shows the change at once instead of at the next tick of the timer.
    FormActivate();
}

void TfrmKits::pmNewClick() {
    openCard(QStringLiteral("new"), NewKitCaption);
}

void TfrmKits::pmEditClick() {
    if (takeCurrentCode() == 0)
        return;
    // The name in column 2 builds the caption by which an already open card for this component is
    // found.
    openCard(QStringLiteral("edit"), kitCardCaption(sgKits->cell(2, sgKits->currentRowNumber())));
}

void TfrmKits::pmViewClick() {
    if (takeCurrentCode() == 0)
        return;
    openCard(QStringLiteral("view"), kitCardCaption(sgKits->cell(2, sgKits->currentRowNumber())));
}

void TfrmKits::pmCopyClick() {
    if (takeCurrentCode() == 0)
        return;
    // This looks for the same caption as pmNewClick(), so an open card bearing it is brought
    // forward and no copy is started.
    openCard(QStringLiteral("copy"), NewKitCaption);
}

void TfrmKits::openCard(const QString& mode, const QString& lookupCaption) {
    if (RestoreMdiChild(QStringLiteral("frmNewKit"), lookupCaption))
        return;
    TfrmNewKit* card = nullptr;
    try {
        // If the constructor throws, C++ frees the half-built card itself, and nothing has been
        // added to m_cards yet.
        card = new TfrmNewKit(mode, m_selectedCode);
    } catch (const EDatabaseError& e) {
        std::cerr << "Opening the component card failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return;
    }
    m_cards.append(card);
    ShowMdiChild(card);
}

void TfrmKits::sgKitsKeyPress(QChar key) {
    if (!isSearchKey(key))
        return;
    // A search that starts anew drops the text of the one before; while the box is shown, keys add
    // to its text.
    if (edtSearch->isHidden()) {
        edtSearch->clear();
        edtSearch->show();
        edtSearch->raise();
    }
    // The search runs in the column last clicked. Before any click, or after one outside the
    // cells, it takes the current column, and column 0 if there is none.
    const int column = m_mouseColumn >= 0 ? m_mouseColumn : std::max(sgKits->currentColumn(), 0);
    const QPoint gridBottom = sgKits->mapTo(this, QPoint(0, sgKits->height()));
    // The box is lined up with the searched column, its top 21 pixels above the grid's lower edge:
    // a grid that ends at y 500 puts it at 479.
    edtSearch->move(sgKits->mapTo(this, QPoint(sgKits->columnLeft(column), 0)).x(),
                    gridBottom.y() - SearchBoxRise);
    edtSearch->setText(searchTextAfter(edtSearch->text(), key));

    // The header is left out, so index 0 in this list is grid row 1, and the row found is raised
    // by one below.
    QStringList cells;
    for (int row = 1; row < sgKits->RowCount(); ++row)
        cells.append(sgKits->cell(column, row));
    if (const std::optional<int> found = findPrefixRow(cells, edtSearch->text()))
        sgKits->setCurrentCell(column, *found + 1);
}

bool TfrmKits::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtSearch && event->type() == QEvent::MouseButtonPress) {
        edtSearch->hide();
        return false;
    }
    if (watched == sgKits->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Remembers the cell under the mouse for sgKitsDblClick() and for the search column.
        // Returning false lets the grid handle the release as usual.
        const QPoint cell = sgKits->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        m_mouseColumn = cell.x();
        m_mouseRow = cell.y();
        edtSearch->hide();
        return false;
    }
    if (watched == sgKits && event->type() == QEvent::KeyPress) {
        return runListKey(*static_cast<QKeyEvent*>(event),
                          {.remove = [this] { pmDeleteClick(); },
                           .add = [this] { pmNewClick(); },
                           .open = [this] { pmEditClick(); },
                           .close = [this] { closeWindowOrFrame(this); },
                           .search = [this](QChar key) { sgKitsKeyPress(key); }});
    }
    return QWidget::eventFilter(watched, event);
}

// The search box is placed when a key is typed and does not follow the grid, so it is hidden. Qt
// holds back the resize event of a window not yet shown, so the constructor's own resize() does
// not arrive here before the controls exist.
void TfrmKits::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edtSearch->hide();
    FormActivate();
}

void TfrmKits::closeEvent(QCloseEvent* event) {
    try {
        // Stored as the item's text, which FormCreate() turns back into a filter with
        // kitFilterFromText().
        WriteRegString(KitsKey, QStringLiteral("FilterOptionKits"), cbFilter->currentText());
    } catch (const std::exception& e) {
        // Losing the remembered filter is no reason to keep the list open.
        std::cerr << "Storing the component list's filter failed: " << e.what() << '\n';
    }
    event->accept();
}

QWidget* createKitsWindow(QWidget* parent) {
    if (!IsSupplierFirm())
        return nullptr;
    return new TfrmKits(parent);
}
