/*
 * Shows the products with their currency and the rate on a chosen date, and opens the rate window
 * for the selected one. FormActivate() reloads the whole grid, at construction, on a date change
 * and on activation, and keeps the cursor near where it was. The selection handler stores the
 * current row's code in m_selectedCode, which paERClick() uses whether it was called by the menu,
 * a double click or Enter. Rows in the grid's own numbering start at 1, with the headings as row
 * 0, while Qt's cell signals count from 0.
 */
#include "catalogue/window/Products.h"

#include "catalogue/ProductsStorage.h"
#include "catalogue/window/NewExchangeRate.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <iostream>

TfrmProducts::TfrmProducts(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmProducts"));
    setWindowTitle(QStringLiteral("Товари: валюти та курси"));
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    setFixedSize(450, 350);

    DateTimePicker = new QDateEdit(QDate::currentDate(), this);
    DateTimePicker->setObjectName(QStringLiteral("DateTimePicker"));
    DateTimePicker->setCalendarPopup(true);
    DateTimePicker->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));

    sgProducts = new TStringGrid(this);
    sgProducts->setObjectName(QStringLiteral("sgProducts"));
    sgProducts->setColumns({
        {QStringLiteral("Код"), 10, Qt::AlignHCenter, 0},
        {QStringLiteral("Найменування"), 54, Qt::AlignLeft, 3},
        {QStringLiteral("Валюта"), 15, Qt::AlignHCenter, 0},
        {QStringLiteral("Курс"), 20, Qt::AlignRight, 3},
    });
    sgProducts->setContextMenuPolicy(Qt::CustomContextMenu);

    // The bank page's rates are not fetched by this program: the command stays disabled.
    btnGetER = new QPushButton(QStringLiteral("Отримати курси"), this);
    btnGetER->setObjectName(QStringLiteral("btnGetER"));
    btnGetER->setEnabled(false);
    bbCancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Закрити"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));

    pmProducts = new QMenu(this);
    pmProducts->setObjectName(QStringLiteral("pmProducts"));
    paER = pmProducts->addAction(QStringLiteral("Курс валюти"));
    paER->setObjectName(QStringLiteral("paER"));

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Станом на:"), this));
    top->addWidget(DateTimePicker);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnGetER);
    buttons->addStretch();
    buttons->addWidget(bbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 4, 1, 4);
    layout->addLayout(top);
    layout->addWidget(sgProducts);
    layout->addLayout(buttons);

    connect(DateTimePicker, &QDateEdit::dateChanged, this, &TfrmProducts::FormActivate);
    connect(bbCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(paER, &QAction::triggered, this, [this] { paERClick(); });
    // Converts Qt's row to the grid's numbering: data row 4 becomes 5. Qt's -1 for no current cell
    // becomes 0, which the handler ignores.
    connect(sgProducts, &QTableWidget::currentCellChanged, this,
            [this](int row) { sgProductsSelectCell(row + 1); });
    connect(sgProducts, &QTableWidget::cellDoubleClicked, this, [this] {
        // The release of the first click has already set m_mouseRow in eventFilter() when the
        // double click arrives.
        if (m_mouseRow >= 1)
            paERClick();
    });
    connect(sgProducts, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const QPoint cell = sgProducts->cellAt(pos);
        // The point holds the column in x and the row in y; no menu opens on the headings.
        if (cell.y() < 1 || cell.x() < 0)
            return;
        // Makes the clicked row current first, so that m_selectedCode already names it when the
        // menu command runs.
        sgProducts->setCurrentCell(cell.x(), cell.y());
        pmProducts->popup(sgProducts->viewport()->mapToGlobal(pos));
    });
    // Both objects are watched because key presses go to the grid itself and mouse events to its
    // viewport.
    sgProducts->installEventFilter(this);
    sgProducts->viewport()->installEventFilter(this);
    connectActivation(this, [this] { FormActivate(); });

    FormActivate();
}

void TfrmProducts::FormActivate() {
    std::vector<ProductRow> rows;
    try {
        // Read before the grid is touched, so a failed read leaves the previous rows on screen.
        rows = loadProducts(dm->qProducts, DateTimePicker->date());
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the products failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return;
    }
    // Clearing and refilling would otherwise fire currentCellChanged on half-filled rows. As the
    // signal is blocked, the selection handler is called by hand at the end.
    const QSignalBlocker quiet(sgProducts);
    const int row = std::max(sgProducts->currentRowNumber(), 1);
    const int column = std::max(sgProducts->currentColumn(), 0);
    sgProducts->clearCells();
    // The count includes the heading row, so 4 products give 5. An empty list keeps one blank row,
    // whose code reads as 0, and paERClick() then opens nothing.
    sgProducts->setRowCount(rows.empty() ? 2 : int(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int gridRow = int(i) + 1;
        sgProducts->setCell(0, gridRow, QString::number(rows[i].id));
        sgProducts->setCell(1, gridRow, rows[i].name);
        sgProducts->setCell(2, gridRow, rows[i].currencyShortName);
        sgProducts->setCell(3, gridRow, rows[i].rate);
    }
    // Keeps the cursor within a shorter list: with row 7 current and 4 products now, the row
    // becomes min(7, 4) = 4.
    sgProducts->setCurrentCell(column, std::min(row, sgProducts->RowCount() - 1));
    sgProductsSelectCell(sgProducts->currentRowNumber());
}

void TfrmProducts::sgProductsSelectCell(int row) {
    // The heading row carries no code, so the last selected one is kept.
    if (row >= 1)
        m_selectedCode = sgProducts->cell(0, row).toInt();
}

// Returns nullptr when no product is selected or the window cannot read its data. The window gets
// only the product code, not the date chosen here.
TfrmNewExchangeRate* TfrmProducts::paERClick() {
    if (m_selectedCode == 0)
        return nullptr;
    TfrmNewExchangeRate* window = nullptr;
    try {
        window = new TfrmNewExchangeRate(this, m_selectedCode);
    } catch (const EDatabaseError& e) {
        std::cerr << "Opening the rate window failed: " << e.what() << '\n';
        win::showError(e.message(), this);
        return nullptr;
    }
    ShowOwnedWindow(window);
    return window;
}

bool TfrmProducts::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sgProducts->viewport() && event->type() == QEvent::MouseButtonRelease) {
        m_mouseRow = sgProducts->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint()).y();
        // Only notes the row; returning false lets the grid handle the release as usual.
        return false;
    }
    if (watched == sgProducts && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (sgProducts->currentRowNumber() >= 1)
                paERClick();
            // Enter is consumed even on the headings, so the grid does not act on it as well.
            return true;
        }
        if (key == Qt::Key_Escape) {
            close();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The window comes back filled but not shown; showing it is left to the caller.
QWidget* createProductsWindow(QWidget* parent) {
    return new TfrmProducts(parent);
}
