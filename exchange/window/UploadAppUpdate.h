#pragma once
// The supplier's publishing window: builds the update package of the running version, uploads it
// to the server's update folder, journals it once the server confirms it, and only then removes
// the folder's other packages. Asks first when the journal already lists this version as sent.
// Not an MDI child; closing hides it, and it lives until the program ends.
#include <QElapsedTimer>
#include <QWidget>

#include <memory>

class QCloseEvent;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace exchange {
class MemoLog;
class PackageTransfer;
} // namespace exchange

class TfrmUploadAppUpdate : public QWidget {
    Q_OBJECT
public:
    explicit TfrmUploadAppUpdate(QWidget* owner = nullptr);
    ~TfrmUploadAppUpdate() override;

    QLabel* lblHeader = nullptr;
    QProgressBar* processGauge = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblRow = nullptr;
    QPlainTextEdit* mm = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOkClick();
    void btnCancelClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void log(const QString& line);
    void publish();

    exchange::PackageTransfer* m_transfer = nullptr;
    std::unique_ptr<exchange::MemoLog> m_log;
    QElapsedTimer m_started;
    bool m_running = false;
};

// The main window's command: a new window, owned by the main window.
QWidget* createUploadAppUpdateWindow();
