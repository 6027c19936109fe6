/*
 * Checks the server's update folder for waiting packages and installs them from a small window.
 * Showing the window lists the folder and either offers the newest version or reports that nothing
 * waits. The update button then runs one fixed sequence: download, verify, rollback point, unpack,
 * script, program file, table dumps, recording and restart. Its stages report progress by letting
 * pending events run, so m_running keeps the handlers from starting a second run or hiding the
 * window in the middle of one. Failures leave the sequence as exceptions and are turned into
 * messages in one place.
 */
#include "exchange/UpdateApp.h"

#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/PackageWindows.h"
#include "exchange/PacketFiles.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdateAppRules.h"
#include "exchange/UpdatePackages.h"
#include "platform/net/FtpClient.h"
#include "platform/win/Dialogs.h"
#include "platform/win/Shell.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <iostream>

// Null until createUpdateAppWindow has run; a further call would point it at the newer window.
TfrmUpdateApp* frmUpdateApp = nullptr;

using namespace exchange;

namespace {

QPlainTextEdit* makeHiddenMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    // Beyond this many lines Qt drops the oldest ones, so a long run cannot grow the memo without
    // bound.
    memo->setMaximumBlockCount(50000);
    memo->hide();
    return memo;
}

// Lets labels and the gauge repaint while a long run holds the window's thread. It also delivers
// clicks and close requests, so handlers can be entered while updateRun is still on the stack;
// m_running is what they test for that.
void letMessagesThrough() {
    QCoreApplication::processEvents();
}

} // namespace

TfrmUpdateApp::TfrmUpdateApp(QWidget* owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmUpdateApp"));
    setWindowTitle(QStringLiteral("Оновлення програми"));
    resize(460, 140);

    lblHeader = new QLabel(QStringLiteral("Доступне оновлення до версії"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    processGauge = new QProgressBar(this);
    processGauge->setObjectName(QStringLiteral("processGauge"));
    processGauge->setRange(0, 100);
    btnUpdate = new QPushButton(QStringLiteral("Оновити програму"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnCancel = new QPushButton(QStringLiteral("Відміна"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // The two memos are in no layout and stay hidden; they serve as the stores behind m_log and
    // m_tableLog.
    mm = makeHiddenMemo(this, "mm");
    mmCurrentTable = makeHiddenMemo(this, "mmCurrentTable");

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addWidget(processGauge);
    layout->addLayout(buttons);

    // The logs are made before the transfer because the transfer's callback goes through log(),
    // which uses m_log without a null check.
    m_log = std::make_unique<MemoLog>(mm);
    m_tableLog = std::make_unique<MemoLog>(mmCurrentTable);
    m_transfer = new PackageTransfer([this](const QString& line) { log(line); }, this);
    showTransferProgress(m_transfer, processGauge);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmUpdateApp::btnUpdateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUpdateApp::btnCancelClick);
    centerOnDesktop(this);
}

TfrmUpdateApp::~TfrmUpdateApp() = default;

void TfrmUpdateApp::log(const QString& line) {
    m_log->add(line);
}

void TfrmUpdateApp::setHeader(const QString& text) {
    lblHeader->setText(text);
    letMessagesThrough();
}

// Fills the header with the newest waiting version and returns true only when at least one package
// passes waitingPackages. A return inside the lambda leaves just the lambda, so the log is flushed
// and waiting stays false.
bool TfrmUpdateApp::appNeedToUpdate() {
    bool waiting = false;
    m_transfer->resume();
    runGuarded(this, [&] {
        if (!m_transfer->connect()) {
            log(NoConnectionText);
            return;
        }
        log(QStringLiteral("Перевірка наявності оновлень на Сервері..."));
        // Stays without a value when listing throws, which differs from a listed but empty folder.
        std::optional<std::vector<ServerFile>> files;
        try {
            files = m_transfer->listFiles(QStringLiteral("update"));
        } catch (const std::exception& error) {
            // A folder the server cannot list offers nothing; the reason is for the log.
            std::cerr << "Update check: " << error.what() << std::endl;
        }
        // The names are already in memory, so the connection is closed before they are judged.
        m_transfer->disconnect();
        if (!files)
            return;
        QStringList names;
        for (const ServerFile& file : *files)
            names.append(file.name);
        const QStringList installed = installedPackages();
        const QStringList packages =
            waitingPackages(names, installed, installedVersion(GetAppVersion(), installed));
        if (packages.isEmpty())
            return;
        waiting = true;
        // waitingPackages sorts oldest first, so the last name carries the version that the whole
        // update leads to.
        setHeader(QStringLiteral("Доступне оновлення до версії ") + getAppLastVersion(packages.back()));
    });
    m_log->flush();
    return waiting;
}

void TfrmUpdateApp::FormShow() {
    if (m_running)
        return;
    // The window is hidden rather than destroyed between uses, so every showing first undoes what
    // the last one did to the gauge and the buttons.
    processGauge->show();
    btnUpdate->setEnabled(true);
    btnCancel->setEnabled(true);
    btnCancel->setText(QStringLiteral("Відміна"));
    if (appNeedToUpdate())
        return;
    lblHeader->setText(QStringLiteral("У Вас встановлена остання версія програми"));
    processGauge->hide();
    btnUpdate->setEnabled(false);
    btnCancel->setText(QStringLiteral("Закрити"));
}

void TfrmUpdateApp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, such as restoring a minimized window;
    // they must not start another server check.
    if (!event->spontaneous())
        FormShow();
}

// Runs updateRun and turns its exceptions into messages. Handlers are tried from top to bottom, so
// std::exception has to stay last or it would take the errors whose own text is shown. The cleanup
// below the handlers is reached after success and failure alike.
void TfrmUpdateApp::btnUpdateClick() {
    if (m_running)
        return;
    m_running = true;
    btnUpdate->setEnabled(false); // "Відміна" offers to stop the download
    m_transfer->resume();
    try {
        updateRun();
    } catch (const net::EFtpError& error) {
        std::cerr << error.what() << std::endl;
        // A stop chosen by the user also arrives as an EFtpError; stopped() tells it apart, and it
        // gets a header text in place of a warning.
        if (m_transfer->stopped()) {
            log(TransferStoppedText);
            setHeader(TransferStoppedText);
        } else {
            win::showWarning(UpdateFailedText, this);
        }
    } catch (const EPackageError& error) {
        std::cerr << error.what() << std::endl;
        win::showWarning(UpdateFailedText + QLatin1Char('\n') + error.userText(), this);
    } catch (const EExchangeError& error) {
        std::cerr << error.what() << std::endl;
        win::showWarning(UpdateFailedText + QLatin1Char('\n') + QString::fromUtf8(error.what()), this);
    } catch (const EDatabaseError& error) {
        std::cerr << error.message().toStdString() << std::endl;
        win::showWarning(UpdateFailedText, this);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        win::showWarning(UpdateFailedText, this);
    }
    // Scratch files of a run that stopped are never applied later.
    win::deleteTree(restoreFolder());
    m_log->flush();
    m_tableLog->flush();
    m_running = false;
}

void TfrmUpdateApp::updateRun() {
    const QString version = GetAppVersion();
    const QString restore = restoreFolder();
    // Leftovers of an earlier run go first, so that a script, program file or dump found in these
    // folders later can only come from this run.
    win::deleteTree(restore);
    win::deleteTree(lastAppFolder());

    const QStringList installed = installedPackages();
    const QString installedNow = installedVersion(version, installed);
    // The filter sees one name at a time and applies the same rule as the check on showing. The
    // installed list and version are read once beforehand, so the download and the later sorting
    // judge by the same values.
    const DownloadOutcome downloaded =
        m_transfer->download(restore, QStringLiteral("update"), [&](const QString& name) {
            return !waitingPackages({name}, installed, installedNow).isEmpty();
        });
    m_transfer->disconnect();
    if (downloaded.newFiles == 0) {
        setHeader(QStringLiteral("Програма оновлена до останньої версії"));
        return;
    }
    // Oldest first: a later package's files replace an earlier one's.
    const QStringList packages = waitingPackages(downloaded.files, installed, installedNow);
    const QByteArray key = packagePublicKey();
    // Every package is verified before the rollback point is made or a file is unpacked. With
    // three packages of which the last is bad, the run ends here with none of them applied.
    for (const QString& package : packages)
        verifyPackage(restore + package, key);

    makeRollbackPoint(version, [this](const QString& line) { log(line); });
    for (const QString& package : packages)
        unpackVerifiedPackage(restore + package, restore, key);
    setHeader(QStringLiteral("Оновлення таблиць бази даних ..."));

    const QString script = restore + QStringLiteral("script.dat");
    // A package set need not bring a script; without one this stage is passed over.
    if (QFile::exists(script)) {
        log(QStringLiteral("Обробляється файл: ") + script);
        runUpdateScript(script, [this](const QString& line) { log(line); });
    }

    pauseBetweenStages();
    setHeader(QStringLiteral("Перевірка цілісності таблиць бази даних ..."));
    for (const QString& table : userTables())
        log(table);

    pauseBetweenStages();
    setHeader(QStringLiteral("Оновлення файлів програми ..."));
    const QString program = restore + PackageProgramEntry;
    if (QFile::exists(program)) {
        log(QStringLiteral("Обробляється файл: ") + program);
        // QFile::copy does not overwrite an existing file, so this relies on the folder having
        // been deleted at the start of the run.
        if (!QDir().mkpath(lastAppFolder()) || !QFile::copy(program, lastAppFolder() + PackageProgramEntry))
            throw EExchangeError(
                QStringLiteral("Не вдається скопіювати %1 до %2").arg(program, lastAppFolder()));
    }

    pauseBetweenStages();
    setHeader(QStringLiteral("Оновлення бази даних ..."));
    DumpReport report;
    report.log = [this](const QString& line) { log(line); };
    report.currentTable = [this](const QString& line) { m_tableLog->add(line); };
    report.progress = [this](qint64 done, qint64 total) {
        // Percent of the work done: 50 of 200 gives 25. A total of 0 shows 0 instead of dividing
        // by it, and the clamp keeps the value within the gauge's range.
        processGauge->setValue(total > 0 ? int(std::clamp<qint64>(done * 100 / total, 0, 100)) : 0);
        letMessagesThrough();
    };
    loadTableDumps(restore, report);

    log(QStringLiteral("userFolder: ") + GetLocalAppDataDir());
    log(QStringLiteral("sourceFolder: /Orvenix/Restore/"));
    log(QStringLiteral("deleteFolder: ") + restore);
    win::deleteTree(restore);
    // Recording comes after all stages, so an exception in any of them leaves these packages
    // unrecorded.
    for (const QString& package : packages)
        recordInstalledPackage(package);
    // Recorded for good before the program ends.
    dm->IBTransaction.Commit();

    setHeader(QStringLiteral("Оновлення бази даних завершено!"));
    btnCancel->setEnabled(true);
    setHeader(QStringLiteral("Виконується перезавантаження програми!"));
    pauseBetweenStages();
    startUpdaterAndEnd({QStringLiteral("update")});
}

void TfrmUpdateApp::btnCancelClick() {
    close();
}

void TfrmUpdateApp::closeEvent(QCloseEvent* event) {
    // Only hidden; the window lives until the program ends. A running update is not left; its
    // download may be stopped.
    event->ignore();
    // The transfer is asked first, also during a run, so that a download can be stopped; the
    // window is hidden only when that call returns false and no update is running.
    if (!offerToStopTransfer(m_transfer, this) && !m_running)
        hide();
}

QWidget* createUpdateAppWindow(QWidget* owner) {
    frmUpdateApp = new TfrmUpdateApp(owner);
    return frmUpdateApp;
}
