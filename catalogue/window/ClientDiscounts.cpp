/*
 * Shows one client's product discounts in a small grid window. openClientDiscounts first looks
 * among the main window's child windows for one with the same client and opener; otherwise it
 * builds a new window, whose constructor lays out the grid and fills it through FormCreate. The
 * two grid helpers know nothing of that window, so another form can use them with its own column
 * width. A failed read leaves FormCreate as an exception, and openClientDiscounts turns it into a
 * message and nullptr.
 */
#include "catalogue/window/ClientDiscounts.h"

#include "catalogue/NewClientRules.h"
#include "catalogue/window/StringGrid.h"
#include "catalogue/window/WindowHelpers.h"
#include "platform/Assert.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <iostream>

void setupDiscountGrid(TStringGrid* grid, int discountWidthPercent) {
    grid->setColumns({
        {QStringLiteral("№"), 10, Qt::AlignHCenter, 0},
        {QStringLiteral("Товар"), 60, Qt::AlignLeft, 3},
        {QStringLiteral("Знижка, %"), discountWidthPercent, Qt::AlignRight, 10},
    });
    grid->setRowCount(2);
}

void fillDiscountGrid(TStringGrid* grid, const std::vector<DiscountLine>& lines, bool showDiscounts) {
    const QSignalBlocker quiet(grid);
    grid->clearCells();
    // Row 0 is the header, and one blank row stays when there is nothing to show: 3 lines give 4
    // rows, no lines give 2.
    grid->setRowCount(std::max(int(lines.size()), 1) + 1);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int row = int(i) + 1;
        grid->setCell(0, row, QString::number(row));
        grid->setCell(1, row, lines[i].product.name);
        grid->setCell(2, row, showDiscounts ? lines[i].discount : QString());
    }
}

TfrmClientDiscounts::TfrmClientDiscounts(int clientCode, QWidget* parent)
    : QWidget(parent), m_clientCode(clientCode) {
    setObjectName(QStringLiteral("frmClientDiscounts"));
    setWindowTitle(ClientCardCaptionBase);
    setWindowIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(400, 250);

    sgClientsDiscount = new TStringGrid(this);
    sgClientsDiscount->setObjectName(QStringLiteral("sgClientsDiscount"));
    setupDiscountGrid(sgClientsDiscount, 28);
    QBoxLayout* buttons = okCloseButtons(this, bbOK, bbClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(sgClientsDiscount);
    layout->addLayout(buttons);

    FormCreate();
}

void TfrmClientDiscounts::FormCreate() {
    // The read is an argument and so finishes before the grid is cleared; if it throws, the old
    // rows stay.
    fillDiscountGrid(sgClientsDiscount, readClientDiscountLines(dm->qClients, m_clientCode), true);
}

TfrmClientDiscounts* openClientDiscounts(QWidget* opener, int clientCode) {
    ORVENIX_ASSERT(opener != nullptr, return nullptr);
    try {
        if (QMdiArea* area = mdiArea()) {
            for (QMdiSubWindow* frame : area->subWindowList()) {
                auto* open = qobject_cast<TfrmClientDiscounts*>(frame->widget());
                if (open && open->clientCode() == clientCode &&
                    open->property("opener").value<QObject*>() == opener) {
                    open->FormCreate();
                    area->setActiveSubWindow(frame);
                    frame->showNormal();
                    frame->raise();
                    return open;
                }
            }
            auto* window = new TfrmClientDiscounts(clientCode);
            // The loop above compares this property, so a second opener gets its own overview of
            // the same client.
            window->setProperty("opener", QVariant::fromValue<QObject*>(opener));
            QPointer<QWidget> frame = ShowMdiChild(window);
            // Owned by its opener: it goes when the opener goes.
            QObject::connect(opener, &QObject::destroyed, frame, [frame] { delete frame.data(); });
            return window;
        }
        // Without a child area the opener is the Qt parent and frees the window with itself;
        // Qt::Window keeps it a separate window despite that parent. No open one is looked for
        // here.
        auto* window = new TfrmClientDiscounts(clientCode, opener);
        window->setWindowFlag(Qt::Window);
        window->show();
        return window;
    } catch (const EDatabaseError& e) {
        std::cerr << "Reading the client's discounts failed: " << e.what() << '\n';
        win::showError(e.message(), opener);
        return nullptr;
    }
}
