#pragma once
// The supplier's publishing window: builds the update package of the running version, uploads it
// to the server's update folder, journals it once the server confirms it, and only then removes
// the folder's other packages. Asks first when the journal already lists this version as sent.
// Not an MDI child; closing hides it, and it lives until the program ends.
#include "exchange/window/PackageWindows.h"

#include <QElapsedTimer>

#include <memory>

class QCloseEvent;
class QLabel;
class QPushButton;

class TfrmUploadAppUpdate : public exchange::PackageWindow {
    Q_OBJECT
public:
    explicit TfrmUploadAppUpdate(QWidget* owner = nullptr);
    ~TfrmUploadAppUpdate() override;

    QLabel* lblHeader = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblRow = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();
    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void updateControls() override;

private:
    void publish();

    QElapsedTimer m_started;
    bool m_running = false;
    bool m_published = false; // the upload was confirmed: OK closes the window (a failed one, tries again)
};

// The main window's command: a new window, owned by the main window.
QWidget* createUploadAppUpdateWindow();
