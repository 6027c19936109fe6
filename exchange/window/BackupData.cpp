/*
 * Builds the window's controls and turns button clicks into commands. A click goes through
 * runCommand, which hands the matching handler to the base class's runTransferCommand and flushes
 * both memos afterwards. Handlers work through the exchange functions and the shared m_transfer,
 * while report() gives the long-running ones their log, table and progress output. The restore
 * depends on its order: copies of the database and program first, then an emptied folder,
 * download, unpacking with the public key, and loading.
 */
#include "exchange/window/BackupData.h"

#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/PacketFiles.h"
#include "exchange/PacketJournal.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/PackageWindows.h"
#include "platform/win/Paths.h"
#include "platform/win/RegistryKeys.h"
#include "platform/win/Shell.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace {

// The parent owns the button, which is also how updateControls finds it: a button created under
// another window would stay enabled during a command.
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QPlainTextEdit* makeMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    // A build logs every value; the oldest lines go first.
    memo->setMaximumBlockCount(50000);
    return memo;
}

// Does nothing for an empty path or one that is not a file, and the caller gets no error for
// those. The folder needs its trailing separator, because the target is a plain concatenation:
// "C:/b/" and "x.dat" give "C:/b/x.dat".
void copyIntoFolder(const QString& file, const QString& folder) {
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    const QString target = folder + QFileInfo(file).fileName();
    // QFile::copy never overwrites, so the copy of an earlier run has to go first.
    QFile::remove(target);
    if (!QFile::copy(file, target))
        throw exchange::EExchangeError(QStringLiteral("Не вдається скопіювати %1 до %2").arg(file, folder));
}

} // namespace

TfrmBackupData::TfrmBackupData(QWidget* owner) : PackageWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmBackupData"));
    setWindowTitle(QStringLiteral("Бекап бази даних"));
    resize(800, 560);

    btnGetTableList = makeButton(this, "btnGetTableList", QStringLiteral("Список таблиць бази даних"));
    btnBackup = makeButton(this, "btnBackup", QStringLiteral("Запустити backup"));
    btnRestore = makeButton(this, "btnRestore", QStringLiteral("Запустити restore"));
    btnTest = makeButton(this, "btnTest", QStringLiteral("Тест"));
    btnConnect = makeButton(this, "btnConnect", QStringLiteral("Connect"));
    btnClearFolderFTP = makeButton(this, "btnClearFolderFTP", QStringLiteral("Очистити папку FTP"));
    btnFile = makeButton(this, "btnFile", QStringLiteral("..."));
    cbTables = new QComboBox(this);
    cbTables->setObjectName(QStringLiteral("cbTables"));
    mm = makeMemo(this, "mm");
    mmCurrentTable = makeMemo(this, "mmCurrentTable");
    mmFile = new QPlainTextEdit(this);
    mmFile->setObjectName(QStringLiteral("mmFile"));
    mmFile->setMaximumHeight(48);
    lblFile = new QLabel(QStringLiteral("Файл:"), this);
    lblFile->setObjectName(QStringLiteral("lblFile"));
    lblTime = new QLabel(QStringLiteral("Time:"), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblRow = new QLabel(QStringLiteral("Rows:"), this);
    lblRow->setObjectName(QStringLiteral("lblRow"));
    processGauge = new QProgressBar(this);
    processGauge->setObjectName(QStringLiteral("processGauge"));
    processGauge->setRange(0, 100);

    auto* layout = new QGridLayout(this);
    int row = 0;
    // The rows count up as widgets are added: these six buttons take 0 to 5, cbTables 6 and
    // mmCurrentTable 7. btnFile is left out because it sits beside mmFile.
    for (QPushButton* button :
         {btnGetTableList, btnBackup, btnRestore, btnTest, btnConnect, btnClearFolderFTP})
        layout->addWidget(button, row++, 0);
    layout->addWidget(cbTables, row++, 0);
    layout->addWidget(mmCurrentTable, row, 0);
    // Here row is 7, so mm spans 8 rows from the top, level with everything placed so far, and
    // columns 1 and 2; row 8 then starts the file line.
    layout->addWidget(mm, 0, 1, row + 1, 2);
    ++row;
    layout->addWidget(lblFile, row, 0);
    layout->addWidget(mmFile, row, 1);
    layout->addWidget(btnFile, row++, 2);
    layout->addWidget(lblTime, row, 0);
    layout->addWidget(lblRow, row++, 1);
    layout->addWidget(processGauge, row, 0, 1, 3);
    layout->setColumnStretch(1, 1);

    startLogAndTransfer();
    m_tableLog = std::make_unique<exchange::MemoLog>(mmCurrentTable);
    connect(btnGetTableList, &QPushButton::clicked, this,
            [this] { runCommand(&TfrmBackupData::btnGetTableListClick); });
    connect(btnBackup, &QPushButton::clicked, this, [this] { runCommand(&TfrmBackupData::btnBackupClick); });
    connect(btnRestore, &QPushButton::clicked, this,
            [this] { runCommand(&TfrmBackupData::btnRestoreClick); });
    connect(btnTest, &QPushButton::clicked, this, [this] { runCommand(&TfrmBackupData::btnTestClick); });
    connect(btnConnect, &QPushButton::clicked, this,
            [this] { runCommand(&TfrmBackupData::btnConnectClick); });
    connect(btnClearFolderFTP, &QPushButton::clicked, this,
            [this] { runCommand(&TfrmBackupData::btnClearFolderFTPClick); });
    connect(btnFile, &QPushButton::clicked, this, [this] { runCommand(&TfrmBackupData::btnFileClick); });
}

// Defined here, where MemoLog is a complete type: the header merely declares it, and unique_ptr
// needs the full type to delete it.
TfrmBackupData::~TfrmBackupData() = default;

void TfrmBackupData::flushLogs() {
    m_log->flush();
    m_tableLog->flush();
}

namespace {

// Flushes on an early return or an exception as well as at the normal end. Handlers declare it
// first, so it is destroyed last, after their other locals. The flush must not throw: an exception
// leaving this destructor ends the program.
struct FlushAtEnd {
    std::function<void()> flush;
    ~FlushAtEnd() { flush(); }
};

} // namespace

// The callbacks keep the bare this pointer, so a report must not outlive the window. m_started is
// read when progress is reported, not now, which is why the backup and restore handlers start it
// before the work they time.
exchange::DumpReport TfrmBackupData::report() {
    exchange::DumpReport report;
    report.log = [this](const QString& line) { log(line); };
    report.currentTable = [this](const QString& line) { m_tableLog->add(line); };
    report.progress = [this](qint64 done, qint64 total) {
        exchange::showDumpProgress(processGauge, lblTime, lblRow, done, total, m_started);
    };
    return report;
}

void TfrmBackupData::runCommand(void (TfrmBackupData::*command)()) {
    // The buttons are off meanwhile (updateControls).
    runTransferCommand([&] { (this->*command)(); });
    flushLogs();
}

void TfrmBackupData::updateControls() {
    const bool enabled = !packageWorkRuns();
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setEnabled(enabled);
}

void TfrmBackupData::btnGetTableListClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    cbTables->clear();
    qint64 total = 0;
    for (const QString& table : exchange::userTables()) {
        if (!exchange::isPackageTable(table) || table == QLatin1String("RAL"))
            continue;
        const qint64 rows = exchange::tableRowCount(table);
        cbTables->addItem(table);
        total += rows;
        // One value fills both %2 places. With tables of 10 and then 5 rows the second line ends
        // "tableRows: 5; totalRows: 15".
        log(QStringLiteral("%1 : %2; tableRows: %2; totalRows: %3").arg(table).arg(rows).arg(total));
    }
}

void TfrmBackupData::btnBackupClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    m_started.start();
    const QString package = exchange::buildUpdatePackage(report());
    const exchange::PackageUploadOutcome outcome =
        m_transfer->upload(package, exchange::backupFolder(), QStringLiteral("update"));
    if (!outcome.transferred)
        log(m_transfer->failure());
    else if (!outcome.confirmed)
        log(exchange::UploadNotConfirmedText);
    log(QStringLiteral("Експорт закінчено!"));
}

void TfrmBackupData::btnRestoreClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    const QString dbPath = ReadRegString(GeneralKey, QStringLiteral("dbPath"));
    const QString appPath = win::appFilePath();
    log(QFileInfo(dbPath).fileName() + QStringLiteral(":::") + QFileInfo(appPath).fileName());
    QDir().mkpath(exchange::backupFolder());
    if (exchange::isEmbeddedDatabase()) {
        // The engine writes the file while it is attached: the copy is taken with the connection
        // closed (which commits), as the dealer's rollback point is, and opened again after it.
        dm->db.Close();
        try {
            copyIntoFolder(dbPath, exchange::backupFolder());
        } catch (...) {
            // Without this a failed copy would leave the program running with its database closed;
            // the rethrow then still ends the restore before anything is downloaded.
            dm->db.Open();
            throw;
        }
        dm->db.Open();
    } else {
        // When the database is not embedded, dbPath need not name a local file; copyIntoFolder
        // then skips it quietly.
        copyIntoFolder(dbPath, exchange::backupFolder());
    }
    copyIntoFolder(appPath, exchange::backupFolder());

    const QString restore = exchange::restoreFolder();
    // Packages of an earlier restore that stopped midway must not be loaded again.
    win::deleteTree(restore);
    // Removes the downloaded and unpacked files on the early return and on exceptions too. It is
    // made ahead of the download, so one that breaks off halfway is covered as well.
    struct RemoveRestoreFolder {
        QString folder;
        ~RemoveRestoreFolder() { win::deleteTree(folder); }
    } cleanup{restore};
    // The filter returns true for a name that is not journalled as received, so packages already
    // taken in do not count as new files.
    const exchange::DownloadOutcome downloaded =
        m_transfer->download(restore, QStringLiteral("update"),
                             [](const QString& name) { return !exchange::isJournalledAsReceived(name); });
    // Closed before the result is looked at, so both outcomes end the connection and it is not
    // held open while the tables load.
    m_transfer->disconnect();
    if (downloaded.newFiles == 0) {
        log(QStringLiteral("Програма оновлена до останньої версії"));
        return;
    }
    exchange::unpackPackages(restore, QStringLiteral("*.upd"), exchange::packagePublicKey());
    m_started.start();
    m_tableLog->add(QStringLiteral("Початок обробки таблиць ..."));
    exchange::loadTableDumps(restore, report());
    log(QStringLiteral("userFolder: ") + GetLocalAppDataDir());
    log(QStringLiteral("sourceFolder: /Orvenix/Restore/"));
    log(QStringLiteral("deleteFolder: ") + restore);
    win::deleteTree(restore);
    log(QStringLiteral("Імпорт закінчено!"));
}

// Works as a switch: with any foreign key present it drops the keys, with none it creates them.
// Two clicks on a database with keys thus normally drop them and then create them again; the names
// of keys that could not be created are shown in one message.
void TfrmBackupData::btnTestClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    log(GetLocalAppDataDir());
    if (!exchange::foreignKeyNames().isEmpty()) {
        exchange::deleteDbConstraints(report());
        return;
    }
    log(QStringLiteral("В базі даних немає жодних залежностей (FK_CONSTRAINTS)"));
    const QStringList failed = exchange::insertDbConstraints(report());
    if (!failed.isEmpty())
        win::showError(exchange::KeysNotRestoredText.arg(failed.join(QStringLiteral(", "))), this);
}

void TfrmBackupData::btnConnectClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    m_transfer->testConnection(QStringLiteral("update"));
}

// Empties the folder "test", not the "update" folder the packages use. The failure text is logged
// before disconnecting, and the disconnect follows either result.
void TfrmBackupData::btnClearFolderFTPClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    if (!m_transfer->clearFolder(QStringLiteral("test")))
        log(m_transfer->failure());
    m_transfer->disconnect();
}

void TfrmBackupData::btnFileClick() {
    const FlushAtEnd flushed{[this] { flushLogs(); }};
    const QString chosen = win::chooseOpenFile(QString(), m_lastFileFolder, QString(), this);
    if (chosen.isEmpty())
        return;
    m_lastFileFolder = QFileInfo(chosen).path();
    mmFile->setPlainText(chosen);
}

void TfrmBackupData::closeEvent(QCloseEvent* event) {
    // Only hidden; the window lives until the program ends. A transfer is stopped, or goes on
    // in sight.
    event->ignore();
    if (exchange::offerToStopTransfer(m_transfer, this))
        return;
    hide();
}

// Made without an owner, and closeEvent never accepts the event, so closing does not free the
// window.
QWidget* createBackupDataWindow() {
    return new TfrmBackupData;
}
