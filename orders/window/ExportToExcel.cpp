/*
 * Runs a long export on the interface thread and keeps the dialog painted and closed to other
 * input meanwhile. bbOkClick() sets m_exporting, calls the exporter and gets its steps back
 * through advance(), which moves the bar and lets pending events run. Those events could reach the
 * dialog again, so bbOkClick(), reject() and closeEvent() each test m_exporting first. The flag
 * has to be set before the exporter starts and cleared before the dialog is accepted.
 */
#include "orders/window/ExportToExcel.h"

#include "orders/AccountingExport.h"
#include "platform/db/IBDatabase.h"
#include "platform/win/Paths.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <iostream>

using namespace orders;

namespace {

constexpr int ProgressStep = 10;

} // namespace

TfrmExportToExcel::TfrmExportToExcel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmExportToExcel"));
    setWindowTitle(QStringLiteral("Експорт замовлень в Excel"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(360, 150);

    auto* layout = new QVBoxLayout(this);
    lblCaption = new QLabel(QStringLiteral("Експортувати замовлення в Excel?"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    lblCaption->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    layout->addWidget(lblCaption);
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setRange(0, 100);
    pbProgress->setValue(0);
    layout->addWidget(pbProgress);
    lblProgress = new QLabel(QStringLiteral("Процес експорту замовлень в Excel ..."), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    layout->addWidget(lblProgress);

    auto* row = new QHBoxLayout;
    bbOk = new QPushButton(QStringLiteral("Так"), this);
    bbOk->setObjectName(QStringLiteral("bbOk"));
    bbOk->setDefault(true);
    bbCancel = new QPushButton(QStringLiteral("Відміна"), this);
    bbCancel->setObjectName(QStringLiteral("bbCancel"));
    row->addStretch();
    row->addWidget(bbOk);
    row->addWidget(bbCancel);
    layout->addLayout(row);
    connect(bbOk, &QPushButton::clicked, this, &TfrmExportToExcel::bbOkClick);
    connect(bbCancel, &QPushButton::clicked, this, &TfrmExportToExcel::reject);
    // On the desktop's centre rather than over the main window, wherever that stands.
    centerOnDesktop(this);
    FormCreate();
}

void TfrmExportToExcel::FormCreate() {
    setWindowIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
}

// A line adds 1 and a step other than Line or Filled adds ProgressStep, with the sum capped at the
// bar's maximum: from 95, a step of 10 gives 100 and not 105. The bar shows that work goes on
// rather than an exact share, since the number of lines is not used to scale it.
void TfrmExportToExcel::advance(ExportStep step) {
    if (step == ExportStep::Filled) {
        // Full once the block is; the workbook is written straight on.
        pbProgress->setValue(pbProgress->maximum());
        return;
    }
    pbProgress->setValue(
        std::min(pbProgress->maximum(), pbProgress->value() + (step == ExportStep::Line ? 1 : ProgressStep)));
    // Lets the dialog repaint after each line and each order; its buttons are off meanwhile.
    QCoreApplication::processEvents();
}

void TfrmExportToExcel::bbOkClick() {
    if (m_exporting)
        return;
    // Set before the exporter can call advance(), whose event processing might otherwise bring a
    // second call in here.
    m_exporting = true;
    bbOk->setEnabled(false);
    bbCancel->setEnabled(false);
    try {
        // The callback captures this window, which stays alive because the flag keeps it from
        // being closed. An empty result means that no order was written, and it selects the other
        // message below.
        const std::vector<int> written =
            exportOrdersInWork(win::appDir(), [this](ExportStep step) { advance(step); });
        win::showInformation(written.empty() ? NothingToExportText : ExportDoneText, this);
    } catch (const EDatabaseError& error) {
        std::cerr << "Reading the orders to export failed: " << error.what() << '\n';
        win::showError(error.message(), this);
    } catch (const EWorkbookError& error) {
        std::cerr << "Exporting the orders in work failed: " << error.what() << '\n';
        win::showError(error.message(), this);
    }
    // Reached after success and after both kinds of handled error, so the shared dialog is usable
    // again the next time it is shown.
    bbOk->setEnabled(true);
    bbCancel->setEnabled(true);
    m_exporting = false;
    accept(); // the OK button ends the dialog whatever the export did
}

// Escape reaches a QDialog through reject() and not through the button, so disabling bbCancel
// alone would not hold the dialog open.
void TfrmExportToExcel::reject() {
    if (!m_exporting)
        QDialog::reject();
}

void TfrmExportToExcel::closeEvent(QCloseEvent* event) {
    // The close button of the title bar arrives here as an event; ignoring it leaves the window
    // open and the export undisturbed.
    if (m_exporting) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

TfrmExportToExcel* exportToExcelDialog() {
    static QPointer<TfrmExportToExcel> dialog;
    if (dialog.isNull())
        dialog = new TfrmExportToExcel(mdiArea() ? mdiArea()->window() : nullptr);
    return dialog.data();
}
