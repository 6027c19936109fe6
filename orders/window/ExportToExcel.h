#pragma once
// The batch export dialog: "Так" writes every order in work that was not exported yet into one
// workbook of the program's "Export" folder and marks those orders, with the progress shown as
// it goes; the dialog then closes. While an export runs its buttons are off and it cannot be
// closed, so the events it lets through cannot start a second one. One dialog serves the whole
// run (exportToExcelDialog()); its progress bar keeps its place between runs.
#include "orders/AccountingExportRules.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

class TfrmExportToExcel : public QDialog {
    Q_OBJECT
public:
    explicit TfrmExportToExcel(QWidget* parent = nullptr);

    QLabel* lblCaption = nullptr;
    QProgressBar* pbProgress = nullptr;
    QLabel* lblProgress = nullptr;
    QPushButton* bbOk = nullptr;
    QPushButton* bbCancel = nullptr;

    // Runs the export, says how it went and closes the dialog; does nothing while one runs.
    void bbOkClick();
    bool isExporting() const { return m_exporting; }
    // Not while an export runs.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void advance(orders::ExportStep step);
    bool m_exporting = false;
};

// The program's one batch export dialog, created on first use under the main window. The
// start-up calls it once so that the dialog exists for the whole run.
TfrmExportToExcel* exportToExcelDialog();
