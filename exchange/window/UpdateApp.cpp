#include "exchange/window/UpdateApp.h"

#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/PacketFiles.h"
#include "exchange/ProgramUpdate.h"
#include "exchange/SharedUpdate.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdateAppRules.h"
#include "exchange/UpdatePackages.h"
#include "exchange/window/PackageWindows.h"
#include "platform/net/FtpThread.h"
#include "platform/win/Shell.h"
#include "platform/win/window/Dialogs.h"
#include "shell/dmProg.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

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
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <iostream>

TfrmUpdateApp* frmUpdateApp = nullptr;

using namespace exchange;

namespace {

QPlainTextEdit* makeHiddenMemo(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QLatin1String(name));
    memo->setReadOnly(true);
    memo->setMaximumBlockCount(50000);
    memo->hide();
    return memo;
}

void letMessagesThrough() {
    QCoreApplication::processEvents();
}

// A download that did not arrive whole, or could not reach the server, fails the run.
void requireWholeDownload(const DownloadOutcome& downloaded) {
    if (!downloaded.cutFile.isEmpty())
        throw EExchangeError(downloaded.cutFailure);
    if (!downloaded.connectFailure.isEmpty())
        throw EExchangeError(downloaded.connectFailure);
}

// A file of the unpacked package, waiting in LastApp under its own name.
void stageFile(const QString& file, const QString& name) {
    if (!QDir().mkpath(lastAppFolder()) || !QFile::copy(file, lastAppFolder() + name))
        throw EExchangeError(QStringLiteral("Не вдається скопіювати %1 до %2").arg(file, lastAppFolder()));
}

// The package's program file for the updater, and the updater it ships beside it (a package of an
// older supplier's program has none), which the program puts in place before it starts it.
void stagePackageFiles(const QString& folder, const std::function<void(const QString&)>& log) {
    const QString program = folder + PackageProgramEntry;
    if (QFile::exists(program)) {
        log(QStringLiteral("Обробляється файл: ") + program);
        stageFile(program, PackageProgramEntry);
    }
    const QString updater = folder + PackageUpdaterEntry;
    if (QFile::exists(updater)) {
        log(QStringLiteral("Обробляється файл: ") + updater);
        stageFile(updater, PackageUpdaterEntry);
    }
}

} // namespace

// Not above every window: owned by the main window, it stays above the main window and its
// children, and the program's dialogs and boxes come up above it.
TfrmUpdateApp::TfrmUpdateApp(QWidget* owner) : PackageWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmUpdateApp"));
    setWindowTitle(QStringLiteral("Оновлення програми"));
    resize(460, 140);

    lblHeader = new QLabel(QStringLiteral("Доступне оновлення до версії"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    lblHeader->setWordWrap(true); // why an update was not installed takes two lines
    processGauge = new QProgressBar(this);
    processGauge->setObjectName(QStringLiteral("processGauge"));
    processGauge->setRange(0, 100);
    btnUpdate = new QPushButton(QStringLiteral("Оновити програму"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnCancel = new QPushButton(QStringLiteral("Відміна"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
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

    startLogAndTransfer();
    m_tableLog = std::make_unique<MemoLog>(mmCurrentTable);
    connect(btnUpdate, &QPushButton::clicked, this, &TfrmUpdateApp::btnUpdateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUpdateApp::btnCancelClick);
    centerOnDesktop(this);
}

TfrmUpdateApp::~TfrmUpdateApp() = default;

void TfrmUpdateApp::setHeader(const QString& text) {
    lblHeader->setText(text);
    letMessagesThrough();
}

bool TfrmUpdateApp::appNeedToUpdate() {
    bool waiting = false;
    m_checkFailure.clear();
    m_programAlone = false;
    m_databaseAhead.clear();
    // The check is the window's work too: "Оновити програму" waits until it has returned.
    const net::FtpWork::Run run(m_transfer->work());
    runGuarded(this, [&] {
        std::optional<std::vector<ServerFile>> files;
        try {
            if (!m_transfer->connect()) {
                log(m_transfer->failure());
                m_checkFailure = m_transfer->failure(QStringLiteral("\n"));
                return;
            }
            log(QStringLiteral("Перевірка наявності оновлень на Сервері..."));
            files = m_transfer->listFiles(QStringLiteral("update"));
        } catch (const net::EFtpError& error) {
            // A folder the server cannot list offers nothing, and a stopped check neither.
            std::cerr << "Update check: " << error.what() << std::endl;
            if (!m_transfer->stopped())
                m_checkFailure = transferFailureText(ListingFailedText, error);
            log(m_transfer->stopped() ? TransferStoppedText
                                      : transferFailureText(ListingFailedText, error, QStringLiteral(" ")));
        }
        m_transfer->disconnect();
        if (!files)
            return;
        QStringList names;
        for (const ServerFile& file : *files)
            names.append(file.name);
        const UpdateOffer offer = updateOffer(names, installedPackages(), GetAppVersion());
        if (offer.packages.isEmpty() && offer.programPackage.isEmpty()) {
            if (offer.programBehind)
                m_databaseAhead = offer.databaseVersion;
            return;
        }
        waiting = true;
        m_programAlone = offer.packages.isEmpty();
        setHeader(QStringLiteral("Доступне оновлення до версії ") +
                  (m_programAlone ? offer.databaseVersion : getAppLastVersion(offer.packages.back())));
    });
    m_log->flush();
    return waiting;
}

void TfrmUpdateApp::FormShow() {
    // Shown again while its own check or run is on (a hide and a show let in by their waits).
    if (m_running || m_transfer->work().running())
        return;
    processGauge->show();
    m_updateOffered = false; // "Оновити програму" waits for the check
    updateControls();
    btnCancel->setEnabled(true);
    btnCancel->setText(QStringLiteral("Відміна"));
    if (appNeedToUpdate()) {
        m_updateOffered = true;
        updateControls();
        return;
    }
    processGauge->hide();
    btnCancel->setText(QStringLiteral("Закрити"));
    if (m_transfer->stopped()) {
        lblHeader->setText(TransferStoppedText);
    } else if (!m_checkFailure.isEmpty()) {
        // A check that could not ask the server knows of no update: it says so, and why.
        lblHeader->setText(CheckFailedText);
        // Once the window is on screen (an unreadable password has had its box).
        if (m_checkFailure != NoConnectionText)
            QTimer::singleShot(0, this,
                               [this, failure = m_checkFailure] { win::showWarning(failure, this); });
    } else if (!m_databaseAhead.isEmpty()) {
        // Not the latest: the database has a newer version than this program.
        lblHeader->setText(ProgramBehindText.arg(m_databaseAhead));
    } else {
        lblHeader->setText(QStringLiteral("У Вас встановлена остання версія програми"));
    }
}

void TfrmUpdateApp::updateControls() {
    btnUpdate->setEnabled(m_updateOffered && !packageWorkRuns());
}

void TfrmUpdateApp::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TfrmUpdateApp::btnUpdateClick() {
    // Not while the window's own check, or any other package work, runs: they share the folders.
    if (m_running || packageWorkRuns())
        return;
    m_running = true;
    m_updateOffered = false;
    clearLastRun();
    // Until the program ends (or the run fails) no new work can start: no window opened now is
    // dropped unasked at the program's end.
    bool offerAgain = true;
    {
        const MainWindowCommandsHeld held;
        const net::FtpWork::Run run(m_transfer->work()); // "Відміна" offers to stop the download
        try {
            offerAgain = m_programAlone ? updateProgramAlone() : updateRun();
        } catch (const net::EFtpError& error) {
            std::cerr << error.what() << std::endl;
            win::deleteTree(lastAppFolder());
            if (m_transfer->stopped() || error.kind() == net::EFtpError::Kind::Stopped) {
                log(TransferStoppedText);
                setHeader(TransferStoppedText);
            } else {
                win::showWarning(UpdateFailedText + QLatin1Char('\n') +
                                     transferFailureText(PackageDownloadFailedText, error),
                                 this);
            }
        } catch (const EDatabaseChanged& error) {
            // Nobody works on the half-updated database: the next start puts the point back first.
            std::cerr << error.what() << std::endl;
            win::showWarning(UpdateFailedText + QLatin1Char('\n') + QString::fromUtf8(error.what()), this);
            endProgramToSettle();
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            // Nor is a program it staged installed.
            win::deleteTree(lastAppFolder());
            win::showWarning(UpdateFailedText + QLatin1Char('\n') + failureText(error), this);
        }
    }
    // Scratch files of a run that stopped are never applied later.
    win::deleteTree(restoreFolder());
    m_log->flush();
    m_tableLog->flush();
    m_running = false;
    // A run that failed or was stopped leaves the package waiting: it can be tried again.
    m_updateOffered = offerAgain;
    updateControls();
    if (btnUpdate->isEnabled())
        btnUpdate->setFocus();
}

bool TfrmUpdateApp::updateRun() {
    // Before anything changes: no update left to put right, no other seat on the database, and
    // an updater to hand the new program to.
    requireSettled();
    requireSoleUse();
    requireUpdater();
    const QString version = GetAppVersion();
    const QString restore = restoreFolder();
    win::deleteTree(restore);
    win::deleteTree(lastAppFolder());

    const QStringList installed = installedPackages();
    const QString installedNow = installedVersion(version, installed);
    const DownloadOutcome downloaded =
        m_transfer->download(restore, QStringLiteral("update"), [&](const QString& name) {
            return !waitingPackages({name}, installed, installedNow).isEmpty();
        });
    m_transfer->disconnect();
    // A package that did not arrive whole waits as well: the update is every waiting package or
    // none.
    requireWholeDownload(downloaded);
    if (downloaded.newFiles == 0) {
        setHeader(QStringLiteral("Програма оновлена до останньої версії"));
        return false;
    }

    // Everything that can be checked is checked before anything changes: each package's
    // signature and entries, the newest package's dumps, its program file staged for the updater.
    const QStringList packages = waitingPackages(downloaded.files, installed, installedNow);
    const QByteArray key = packagePublicKey();
    for (const QString& package : packages)
        verifyPackage(restore + package, key);
    // Each package into a folder of its own: its script runs from there, oldest version first.
    QStringList folders;
    QStringList changedByScripts;
    for (const QString& package : packages) {
        folders.append(restore + package.chopped(4) + QLatin1Char('/'));
        unpackVerifiedPackage(restore + package, folders.back(), key);
        QFile script(folders.back() + QStringLiteral("script.dat"));
        if (script.open(QIODevice::ReadOnly)) {
            for (const QString& statement : scriptStatements(script.readAll())) {
                if (const QString table = changedTable(statement); !table.isEmpty())
                    changedByScripts.append(table);
            }
        }
    }
    const QString newest = folders.back();
    DumpReport report;
    report.log = [this](const QString& line) { log(line); };
    report.currentTable = [this](const QString& line) { m_tableLog->add(line); };
    report.progress = [this](qint64 done, qint64 total) {
        showPercentProgress(processGauge, done, total);
        letMessagesThrough();
    };
    checkTableDumps(newest, changedByScripts, DumpReport{report.log, {}, {}});
    stagePackageFiles(newest, [this](const QString& line) { log(line); });

    if (!windowsLetTheProgramEnd())
        return true;
    // Every seat sees from here on that an update is under way, until the database is whole again.
    markSharedWork(UpdateMark::Work::Update, getAppLastVersion(packages.back()));
    try {
        setHeader(BackingUpText.arg(0));
        makeRollbackPoint(
            version, [this](const QString& line) { log(line); },
            [this](qint64 bytes) { lblHeader->setText(BackingUpText.arg(bytes / (1024 * 1024))); });
        // From here on any failure puts the rollback point back before the window reports it, and
        // a kill is undone at the next start.
        recordUpdateApplying();
    } catch (const std::exception& error) {
        // Nothing has changed: the database is online again and unmarked, or the user is told why not.
        try {
            finishSharedWork();
        } catch (const std::exception& online) {
            throw EExchangeError(failureText(error) + QLatin1Char('\n') + failureText(online));
        }
        throw;
    }
    try {
        setHeader(QStringLiteral("Оновлення таблиць бази даних ..."));
        for (const QString& folder : folders) {
            const QString script = folder + QStringLiteral("script.dat");
            if (!QFile::exists(script))
                continue;
            log(QStringLiteral("Обробляється файл: ") + script);
            runUpdateScript(script, [this](const QString& line) { log(line); });
            // The next package's script may use what this one made.
            dm->IBTransaction.Commit();
        }

        pauseBetweenStages();
        setHeader(QStringLiteral("Перевірка цілісності таблиць бази даних ..."));
        for (const QString& table : userTables())
            log(table);

        pauseBetweenStages();
        setHeader(QStringLiteral("Оновлення файлів програми ..."));

        pauseBetweenStages();
        setHeader(QStringLiteral("Оновлення бази даних ..."));
        loadTableDumps(newest, report);

        log(QStringLiteral("userFolder: ") + GetLocalAppDataDir());
        log(QStringLiteral("sourceFolder: /Orvenix/Restore/"));
        log(QStringLiteral("deleteFolder: ") + restore);
        win::deleteTree(restore);
        for (const QString& package : packages)
            recordInstalledPackage(package);
        // Recorded for good before the program ends.
        dm->IBTransaction.Commit();
        try {
            bringDatabaseOnline();
            setHeader(QStringLiteral("Оновлення бази даних завершено!"));
        } catch (const std::exception& online) {
            // The update is in place; the next start tries again (the mark keeps the others out).
            std::cerr << online.what() << std::endl;
            win::showWarning(failureText(online), this);
        }
        btnCancel->setEnabled(true);
        setHeader(QStringLiteral("Виконується перезавантаження програми!"));
        pauseBetweenStages();
        recordUpdateHandedOver();
        startUpdaterAndEnd({QStringLiteral("update")});
    } catch (const std::exception& error) {
        win::deleteTree(lastAppFolder());
        const QString reason = failureText(error);
        try {
            putRollbackPointBack(backupFolder() + version + QLatin1Char('/'));
        } catch (const std::exception& restoreError) {
            // The record stays: the next start puts the point back first.
            throw EDatabaseChanged(reason + QLatin1Char('\n') +
                                   DatabaseNotRestoredText.arg(failureText(restoreError)) +
                                   QLatin1Char('\n') + RestoreAtNextStartText);
        }
        clearUpdateRecord();
        try {
            finishSharedWork();
        } catch (const std::exception& online) {
            throw EExchangeError(reason + QLatin1Char('\n') + DatabaseRestoredText + QLatin1Char('\n') +
                                 failureText(online));
        }
        throw EExchangeError(reason + QLatin1Char('\n') + DatabaseRestoredText);
    }
    return false;
}

bool TfrmUpdateApp::closeOpenWindows() {
    const QWidget* open = CloseOpenWindows(this);
    if (open == nullptr)
        return true;
    m_offeredHeader = lblHeader->text();
    setHeader(UpdateLeftOutText.arg(open->windowTitle()));
    return false;
}

void TfrmUpdateApp::clearLastRun() {
    processGauge->reset();
    processGauge->setFormat(QStringLiteral("%p%"));
    if (!m_offeredHeader.isEmpty())
        lblHeader->setText(m_offeredHeader);
    m_offeredHeader.clear();
}

bool TfrmUpdateApp::windowsLetTheProgramEnd() {
    // A stop asked for meanwhile keeps the database and the program as they are.
    if (m_transfer->stopped())
        throw net::EFtpError(net::FtpStoppedText, net::EFtpError::Kind::Stopped);
    // The program ends at the update's end: the open windows ask their own questions (an order
    // not saved) now, the last moment at which nothing has changed yet, and one that stays open
    // keeps the update from starting.
    if (!closeOpenWindows()) {
        win::deleteTree(lastAppFolder());
        return false;
    }
    return true;
}

bool TfrmUpdateApp::updateProgramAlone() {
    requireSettled();
    requireUpdater();
    const QString restore = restoreFolder();
    win::deleteTree(restore);
    win::deleteTree(lastAppFolder());

    // The package of the database's version, as the check found it: it is installed already, so
    // nothing of it but the program file is used.
    const QStringList installed = installedPackages();
    const QString running = GetAppVersion();
    const UpdateOffer offer = updateOffer({}, installed, running);
    if (!offer.programBehind) {
        setHeader(QStringLiteral("Програма оновлена до останньої версії"));
        return false;
    }
    const DownloadOutcome downloaded =
        m_transfer->download(restore, QStringLiteral("update"), [&](const QString& name) {
            return updateOffer({name}, installed, running).programPackage == name;
        });
    m_transfer->disconnect();
    requireWholeDownload(downloaded);
    if (downloaded.files.isEmpty())
        throw EExchangeError(ProgramPackageMissingText.arg(offer.databaseVersion));
    const QString package = downloaded.files.front();
    const QByteArray key = packagePublicKey();
    verifyPackage(restore + package, key);
    const QString folder = restore + package.chopped(4) + QLatin1Char('/');
    unpackVerifiedPackage(restore + package, folder, key);
    if (!QFile::exists(folder + PackageProgramEntry))
        throw EExchangeError(NoProgramInPackageText.arg(package));
    setHeader(QStringLiteral("Оновлення файлів програми ..."));
    stagePackageFiles(folder, [this](const QString& line) { log(line); });

    if (!windowsLetTheProgramEnd())
        return true;
    win::deleteTree(restore);
    btnCancel->setEnabled(true);
    setHeader(QStringLiteral("Виконується перезавантаження програми!"));
    pauseBetweenStages();
    recordProgramHandedOver();
    try {
        startUpdaterAndEnd({QStringLiteral("update")});
    } catch (...) {
        clearUpdateRecord();
        throw;
    }
    return false;
}

void TfrmUpdateApp::btnCancelClick() {
    close();
}

void TfrmUpdateApp::closeEvent(QCloseEvent* event) {
    // Only hidden; the window lives until the program ends. A running update is not left; its
    // download may be stopped.
    event->ignore();
    if (!offerToStopTransfer(m_transfer, this) && !m_running)
        hide();
}

QWidget* createUpdateAppWindow(QWidget* owner) {
    frmUpdateApp = new TfrmUpdateApp(owner);
    return frmUpdateApp;
}
