/*
 * Lists the information messages and opens them as cards, for editing at the supplier's and for
 * viewing elsewhere. FormActivate rebuilds the grid when the window becomes active and on a timer,
 * with the grid's signals blocked so that the remembered selection survives. Mouse, keyboard and
 * popup menu all end in openCard, which takes the message number from that selection. Closing
 * merely hides the window, so the timer goes on refreshing it.
 */
#include "exchange/window/InfoMessages.h"

#include "catalogue/window/StringGrid.h"
#include "exchange/MessageStore.h"
#include "exchange/window/NewMessage.h"
#include "platform/win/Formats.h"
#include "resources/Pictures.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// openCard looks for an open card by this text plus ": новий" or the message title, so the cards'
// own captions have to follow the same pattern.
const QString CardCaption = QStringLiteral("Інформаційне повідомлення");

} // namespace

TfrmMessages::TfrmMessages(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmMessages"));
    setWindowTitle(QStringLiteral("Інформаційні повідомлення"));
    setWindowIcon(QIcon(resources::imageListPath(resources::ImageList::Large32, 27)));
    resize(650, 300);

    sgMessages = new TStringGrid(this);
    sgMessages->setObjectName(QStringLiteral("sgMessages"));
    sgMessages->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed because Qt sends key presses to the table itself but mouse events to
    // its viewport.
    sgMessages->installEventFilter(this);
    sgMessages->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(sgMessages);

    pmMessages = new QMenu(this);
    pmMessages->setObjectName(QStringLiteral("pmMessages"));
    paNew = pmMessages->addAction(QStringLiteral("Новий"));
    paNew->setObjectName(QStringLiteral("paNew"));
    pmMessages->addSeparator();
    paView = pmMessages->addAction(QStringLiteral("Переглянути"));
    paView->setObjectName(QStringLiteral("paView"));
    paEdit = pmMessages->addAction(QStringLiteral("Редагувати"));
    paEdit->setObjectName(QStringLiteral("paEdit"));
    connect(paNew, &QAction::triggered, this, &TfrmMessages::paNewClick);
    connect(paView, &QAction::triggered, this, &TfrmMessages::paViewClick);
    connect(paEdit, &QAction::triggered, this, &TfrmMessages::paEditClick);

    // The read mark is drawn from here into the status cells.
    imgState = new QLabel(this);
    imgState->setObjectName(QStringLiteral("imgState"));
    imgState->setPixmap(QPixmap(resources::imageListPath(resources::ImageList::Small16, 26)));
    imgState->hide();

    connect(sgMessages, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { sgMessagesSelectCell(column, row + 1); });
    connect(sgMessages, &QWidget::customContextMenuRequested, this, &TfrmMessages::sgMessagesContextPopup);
    connect(sgMessages, &QTableWidget::cellDoubleClicked, this, [this] { sgMessagesDblClick(); });

    Timer = new QTimer(this);
    Timer->setObjectName(QStringLiteral("Timer"));
    // In milliseconds: the list is read again every three seconds, hidden or not.
    Timer->setInterval(3000);
    connect(Timer, &QTimer::timeout, this, [this] { runGuarded(this, [this] { FormActivate(); }); });
    Timer->start();
}

// The answer starts as false, so a check that fails inside runGuarded gives the rights of a
// dealer: viewing, without new or edit.
bool TfrmMessages::supplier() {
    bool result = false;
    runGuarded(this, [&] { result = IsSupplierFirm(); });
    return result;
}

void TfrmMessages::FormActivate() {
    const bool isSupplier = supplier();
    const std::vector<exchange::MessageRow> rows = exchange::listMessages();
    // A new QPixmap has undefined content, which is why the supplier's 1 by 1 glyph is filled with
    // transparency below before it is used.
    const QPixmap readMark = isSupplier ? QPixmap(1, 1) : imgState->pixmap();
    QPixmap statusGlyph = readMark;
    if (isSupplier)
        statusGlyph.fill(Qt::transparent); // the supplier's list never shows the state
    // The remembered selection outlives the refill.
    const QSignalBlocker quiet(sgMessages);
    sgMessages->clearCells();
    sgMessages->setColumns({{QStringLiteral("№"), 10, Qt::AlignHCenter},
                            {QStringLiteral("Дата"), 15, Qt::AlignHCenter},
                            {QStringLiteral("Заголовок"), 64, Qt::AlignLeft, 3},
                            {QStringLiteral("Статус"), 10, Qt::AlignHCenter, 0, statusGlyph}});
    const bool any = !rows.empty();
    paEdit->setEnabled(any && isSupplier);
    paView->setEnabled(any);
    paNew->setEnabled(isSupplier);
    // Three messages give four rows with the header. An empty list still gets one blank row under
    // the header, and its empty number is what makes nextNum return 1.
    sgMessages->setRowCount(any ? int(rows.size()) + 1 : 2);
    int row = 1;
    for (const exchange::MessageRow& message : rows) {
        sgMessages->setCell(0, row, QString::number(message.id));
        sgMessages->setCell(1, row, win::formatDate(message.date));
        sgMessages->setCell(2, row, message.title);
        sgMessages->setCell(3, row, QString::number(message.state));
        ++row;
    }
}

// Takes the number in the last filled row, not the largest one: rows numbered 7 and 9 give 10. The
// callers here just compare it with 1 to learn whether the list holds a message.
int TfrmMessages::nextNum() const {
    int last = 0;
    for (int row = 1; row < sgMessages->RowCount() && !sgMessages->cell(0, row).isEmpty(); ++row)
        last = sgMessages->cell(0, row).toInt();
    return last + 1;
}

// The number decides which message is opened; the row is kept for reading the title into the
// card's caption.
void TfrmMessages::sgMessagesSelectCell(int column, int row) {
    m_selectedColumn = column;
    m_selectedRow = row;
    m_selectedNumber = sgMessages->cell(0, row);
}

void TfrmMessages::sgMessagesContextPopup(const QPoint& position) {
    const QPoint cell = sgMessages->cellAt(sgMessages->viewport()->mapFrom(sgMessages, position));
    if (cell.y() < 1 || cell.x() < 0)
        return; // the header row, or below the rows: no menu
    // Makes the clicked row current before the menu opens, so that the menu's commands act on that
    // message and not on the one selected earlier.
    sgMessages->setCurrentCell(cell.x(), cell.y());
    pmMessages->popup(sgMessages->mapToGlobal(position));
}

// m_rowUnderMouse was set by eventFilter, which sees the double click before the grid does; row 0,
// the header, opens nothing.
void TfrmMessages::sgMessagesDblClick() {
    if (m_rowUnderMouse >= 1 && nextNum() > 1)
        openEnter();
}

void TfrmMessages::openEnter() {
    if (supplier())
        paEditClick();
    else
        paViewClick();
}

void TfrmMessages::openCard(const QString& mode) {
    // Nothing is opened before a message has been selected.
    if (mode != QLatin1String("new") && m_selectedNumber.isEmpty())
        return;
    const QString caption = mode == QLatin1String("new")
                                ? CardCaption + QStringLiteral(": новий")
                                : CardCaption + QStringLiteral(": ") + sgMessages->cell(2, m_selectedRow);
    // A card already open under this caption is brought back instead of opening the same message
    // twice.
    if (RestoreMdiChild(QStringLiteral("frmNewMessage"), caption))
        return;
    runGuarded(this, [&] {
        // For a new message the selected number is passed as well; with nothing selected the empty
        // text converts to 0.
        TfrmNewMessage* card = TfrmNewMessage::CreateWithMode(this, m_selectedNumber.toInt(), mode);
        ShowOwnedWindow(card);
    });
}

// The right is checked again here because the Insert key calls this directly, past the disabled
// menu entry. paEditClick does the same.
void TfrmMessages::paNewClick() {
    if (supplier())
        openCard(QStringLiteral("new"));
}

void TfrmMessages::paEditClick() {
    if (supplier())
        openCard(QStringLiteral("edit"));
}

void TfrmMessages::paViewClick() {
    openCard(QStringLiteral("view"));
}

void TfrmMessages::closeEvent(QCloseEvent* event) {
    // The list is only hidden; it keeps refreshing until the program ends.
    event->ignore();
    hide();
}

void TfrmMessages::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends ActivationChange when a window loses activation too; the second test limits the
    // refill to gaining it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        runGuarded(this, [this] { FormActivate(); });
}

// Handled keys return true, so the grid does not act on them as well; Enter is swallowed even when
// the list is empty. Mouse events are merely noted and passed on, and since a filter runs before
// the widget, the row is known by the time cellDoubleClicked arrives.
bool TfrmMessages::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgMessages && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Insert) {
            paNewClick();
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (nextNum() > 1)
                openEnter();
            return true;
        }
        if (key == Qt::Key_Escape) {
            // Goes through closeEvent, so Escape hides the list and does not end its refreshing.
            close();
            return true;
        }
    }
    if (watched == sgMessages->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_rowUnderMouse = sgMessages->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint()).y();
    if (watched == sgMessages->viewport() && event->type() == QEvent::MouseButtonDblClick)
        m_rowUnderMouse = sgMessages->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint()).y();
    return QWidget::eventFilter(watched, event);
}

// Filled right away rather than at the timer's first tick three seconds later. The window has no
// owner and closing does not free it.
QWidget* createMessagesWindow() {
    auto* window = new TfrmMessages;
    runGuarded(window, [window] { window->FormActivate(); });
    return window;
}
