/*
 * Shows the open registration requests in a small grid and leads from a row to the window that
 * answers it. A change of the current cell remembers the row and its request number; a double
 * click reads that request afresh by the number and hands it to a new TfrmFirmSync, which the list
 * owns. After a confirmed sending that window calls FormActivate, so the new state appears at
 * once. While one of the owned windows is sending, both the close button and the window's own
 * closing are refused, because closing would free the list together with its children.
 */
#include "exchange/window/FirmRegList.h"

#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "exchange/FirmRegistration.h"
#include "exchange/window/FirmSync.h"
#include "resources/Pictures.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The list frees itself when it closes; the QPointer then turns null by itself, so users must test
// it first.
QPointer<TfrmFirmRegList> frmFirmRegList;

namespace {

constexpr int GridRowHeight = 20;

// States other than 0 and 1 give an empty text; that includes 2, the state bbCloseClick sets.
QString stateText(int state) {
    return state == 0 ? QStringLiteral("не зареєстрована")
                      : (state == 1 ? QStringLiteral("надіслано підтвердження") : QString());
}

} // namespace

TfrmFirmRegList::TfrmFirmRegList(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmFirmRegList"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Список дилерів для реєстрації на Сервері"));
    setWindowIcon(QIcon(resources::imageListPath(resources::ImageList::Large32, 10)));
    setFixedSize(500, 280);

    lblTitle = new QLabel(QStringLiteral("Список нових дилерів для реєстрації на Сервері"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont bold = lblTitle->font();
    bold.setBold(true);
    lblTitle->setFont(bold);
    lblTitle->setStyleSheet(QStringLiteral("color: #800000;"));
    sgFirmList = new TStringGrid(this);
    sgFirmList->setObjectName(QStringLiteral("sgFirmList"));
    sgFirmList->setFixedSize(481, 169);
    bbClose = new QPushButton(QStringLiteral("Закрити"), this);
    bbClose->setObjectName(QStringLiteral("bbClose"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblTitle);
    layout->addWidget(sgFirmList);
    layout->addStretch();
    layout->addLayout(buttons);

    // The table counts data rows from 0, while the handlers and setCell count the header as row 0.
    // The first request arrives here as 0 and is remembered as 1.
    connect(sgFirmList, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { sgFirmListSelectCell(column, row + 1); });
    // The cell is remembered again before opening: a double click on the cell that is already
    // current changes nothing for the signal above, and a refill may have put another request
    // there.
    connect(sgFirmList, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        sgFirmListSelectCell(column, row + 1);
        sgFirmListDblClick();
    });
    connect(bbClose, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { bbCloseClick(); }); });
    connectActivation(this, [this] { runGuarded(this, [this] { FormActivate(); }); });
    net::FtpWork::whenRunsChange(this, [this] { bbClose->setEnabled(!confirmationRuns()); });
    centerOnDesktop(this);
}

// Looks through the direct children rather than at m_confirmation, which knows just the last
// window opened; an earlier one may be the one that is sending.
bool TfrmFirmRegList::confirmationRuns() const {
    const QList<TfrmFirmSync*> confirmations = findChildren<TfrmFirmSync*>(Qt::FindDirectChildrenOnly);
    return std::any_of(confirmations.begin(), confirmations.end(),
                       [](const TfrmFirmSync* confirmation) { return confirmation->sending(); });
}

void TfrmFirmRegList::closeEvent(QCloseEvent* event) {
    if (confirmationRuns()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// The requests are read before the grid is touched, so a read that throws leaves the old rows
// standing.
void TfrmFirmRegList::FormActivate() {
    const std::vector<exchange::FirmRegRequest> requests = exchange::listOpenRequests();
    // The remembered cell outlives the refill.
    const QSignalBlocker quiet(sgFirmList);
    sgFirmList->clearCells();
    // The state column has room for "надіслано підтвердження" whole; the name column gives it up.
    sgFirmList->setColumns({{QStringLiteral("№"), 5, Qt::AlignHCenter},
                            {QStringLiteral("Найменування"), 55, Qt::AlignLeft, 3},
                            {QStringLiteral("Реєстрація"), 39, Qt::AlignLeft, 3}});
    // With the designed height: the header and eight requests.
    const int rows = int(std::lround(double(sgFirmList->height()) / GridRowHeight)) + 1;
    // The count comes from the grid's height, not from the number of requests: 169 / 20 = 8.45
    // rounds to 8, and the header makes 9. Unused rows stay blank.
    sgFirmList->setRowCount(rows);
    int row = 1;
    for (const exchange::FirmRegRequest& request : requests) {
        // A ninth request is left out here and therefore also untouched by bbCloseClick; it gets a
        // row once earlier ones are closed.
        if (row >= rows)
            break;
        sgFirmList->setCell(0, row, QString::number(request.id));
        sgFirmList->setCell(1, row, request.firm.name);
        sgFirmList->setCell(2, row, stateText(request.state));
        ++row;
    }
}

void TfrmFirmRegList::sgFirmListSelectCell(int column, int row) {
    m_selectedColumn = column;
    m_selectedRow = row;
    m_selectedNumber = sgFirmList->cell(0, row);
}

void TfrmFirmRegList::sgFirmListDblClick() {
    if (m_selectedRow < 1 || m_selectedNumber.isEmpty())
        return;
    runGuarded(this, [this] {
        const std::optional<exchange::FirmRegRequest> request =
            exchange::readRequest(m_selectedNumber.toInt());
        if (!request)
            return; // closed or removed since the list was filled
        auto* confirmation = new TfrmFirmSync(this, *request, m_selectedRow);
        m_confirmation = confirmation;
        ShowOwnedWindow(confirmation);
    });
}

// Works from the grid's rows, not from a new query, so a request that came in since the last fill
// keeps its state. If setRequestState throws, close() is not reached and the window stays.
void TfrmFirmRegList::bbCloseClick() {
    if (confirmationRuns())
        return;
    for (int row = 1; row < sgFirmList->RowCount(); ++row) {
        const QString number = sgFirmList->cell(0, row);
        if (!number.isEmpty())
            exchange::setRequestState(number.toInt(), 2);
    }
    close();
}

// The pointer is set before the first fill and replaces the one to a list opened earlier. Showing
// the window is left to the caller.
QWidget* createFirmRegList() {
    auto* list = new TfrmFirmRegList;
    frmFirmRegList = list;
    runGuarded(list, [list] { list->FormActivate(); });
    return list;
}
