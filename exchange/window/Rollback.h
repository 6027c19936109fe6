#pragma once
// A dealer's return to the version that ran before the last update: the window names the rollback
// point that update kept, asks, and starts the updater with "rollback" and the point's folder
// name; the program then ends and the updater puts the program file and the database file back.
// Closing hides the window; it lives until the program ends.
#include "platform/net/FtpWork.h"

#include <QWidget>

class QCloseEvent;
class QLabel;
class QPushButton;

class TfrmRollback : public QWidget {
    Q_OBJECT
public:
    explicit TfrmRollback(QWidget* owner = nullptr);

    QLabel* lblHeader = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();
    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The rollback is package work: OK waits while an update, a check or a build runs, and they
    // wait for it, since they share the rollback point's folders.
    net::FtpWork m_work;
};

// The main window's command: a new window, owned by the main window.
QWidget* createRollbackWindow(QWidget* owner);
