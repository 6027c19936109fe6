#pragma once
// The supplier's maintenance window for update packages: builds a package and uploads it beside
// the others, test-loads the server's packages into this database, lists the package tables,
// drops or creates the foreign keys, tests the connection and empties the server's test folder.
// Not an MDI child; closing hides it, and it lives until the program ends. While a command runs
// the buttons are disabled, since its progress lets clicks through.
#include "exchange/window/PackageWindows.h"

#include <QElapsedTimer>

#include <memory>

class QCloseEvent;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace exchange {
class MemoLog;
struct DumpReport;
} // namespace exchange

class TfrmBackupData : public exchange::PackageWindow {
    Q_OBJECT
public:
    explicit TfrmBackupData(QWidget* owner = nullptr);
    ~TfrmBackupData() override;

    QPushButton* btnGetTableList = nullptr;
    QPushButton* btnBackup = nullptr;
    QPushButton* btnRestore = nullptr;
    QPushButton* btnTest = nullptr;
    QPushButton* btnConnect = nullptr;
    QPushButton* btnClearFolderFTP = nullptr;
    QPushButton* btnFile = nullptr;
    QComboBox* cbTables = nullptr;
    QPlainTextEdit* mmCurrentTable = nullptr;
    QPlainTextEdit* mmFile = nullptr;
    QLabel* lblFile = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* lblRow = nullptr;

    void btnGetTableListClick();
    void btnBackupClick();
    void btnRestoreClick();
    void btnTestClick();
    void btnConnectClick();
    void btnClearFolderFTPClick();
    void btnFileClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void updateControls() override;

private:
    // Shows the lines both memos still hold back; every command ends with it.
    void flushLogs();
    exchange::DumpReport report();
    // Runs a command as the window's work, with the buttons disabled.
    void runCommand(void (TfrmBackupData::*command)());

    std::unique_ptr<exchange::MemoLog> m_tableLog;
    QElapsedTimer m_started;
    QString m_lastFileFolder;
};

// The main window's command: a new window, owned by the main window.
QWidget* createBackupDataWindow();
