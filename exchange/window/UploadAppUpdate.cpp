/*
 * Publishes the running program's own update package from a window that shows progress and a log.
 * OK leads through runTransferCommand to publish(), which builds the package into the backup
 * folder, uploads it and settles the outcome. m_running covers that span, so clicks that arrive
 * meanwhile can be told apart; m_published, set on a confirmed upload, turns the next OK into a
 * close. Cancel and the window's own close button meet in closeEvent, which offers to stop a
 * transfer or hides the window.
 */
#include "exchange/window/UploadAppUpdate.h"

#include "exchange/PackageBuild.h"
#include "exchange/PackageTransfer.h"
#include "exchange/PacketJournal.h"
#include "exchange/window/PackageWindows.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmUploadAppUpdate::TfrmUploadAppUpdate(QWidget* owner) : PackageWindow(owner, Qt::Window) {
    setObjectName(QStringLiteral("frmUploadAppUpdate"));
    setWindowTitle(QStringLiteral("Завантажити оновлення програми на сервер"));
    resize(600, 420);

    lblHeader = new QLabel(QStringLiteral("Завантажити оновлення на Сервер"), this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    processGauge = new QProgressBar(this);
    processGauge->setObjectName(QStringLiteral("processGauge"));
    processGauge->setRange(0, 100);
    lblTime = new QLabel(QStringLiteral("Time:"), this);
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblRow = new QLabel(QStringLiteral("Rows:"), this);
    lblRow->setObjectName(QStringLiteral("lblRow"));
    mm = new QPlainTextEdit(this);
    mm->setObjectName(QStringLiteral("mm"));
    mm->setReadOnly(true);
    // Past 50000 lines Qt drops the oldest from the top, so a long run cannot grow the log without
    // limit.
    mm->setMaximumBlockCount(50000);
    btnOk = new QPushButton(QStringLiteral("OK"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancel = new QPushButton(QStringLiteral("Відміна"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* labels = new QHBoxLayout;
    labels->addWidget(lblTime);
    labels->addWidget(lblRow);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHeader);
    layout->addWidget(processGauge);
    layout->addLayout(labels);
    layout->addWidget(mm, 1);
    layout->addLayout(buttons);

    startLogAndTransfer();
    connect(btnOk, &QPushButton::clicked, this, &TfrmUploadAppUpdate::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUploadAppUpdate::btnCancelClick);
}

TfrmUploadAppUpdate::~TfrmUploadAppUpdate() = default;

void TfrmUploadAppUpdate::btnOkClick() {
    // The build lets clicks through; OK stays off until it ends (updateControls), and "Відміна"
    // offers to stop the upload.
    if (m_running)
        return;
    // The package is on the server: the window's work is done, and OK closes it.
    if (m_published) {
        close();
        return;
    }
    // Set before the command starts, so that a click let through during the build returns at the
    // top of this method and btnCancelClick can tell that a run is on.
    m_running = true;
    runTransferCommand([this] { publish(); });
    m_running = false;
}

void TfrmUploadAppUpdate::updateControls() {
    // m_published plays no part here: after a confirmed upload OK has to stay enabled, as it then
    // closes the window.
    btnOk->setEnabled(!packageWorkRuns());
}

void TfrmUploadAppUpdate::publish() {
    // This one version names the package for the question, the upload, the journal and the
    // clearing, so the build has to leave a file of exactly this name in backupFolder().
    const QString version = GetAppVersion();
    const QString package = exchange::packageFileName(version);
    if (exchange::isAppUpdateUploaded(package)) {
        const win::MsgButton answer = win::showMessage(
            QStringLiteral("Вихід"),
            QStringLiteral("Оновлення %1 вже завантажено на Сервер. Виконати повторно?").arg(version),
            win::mbYes | win::mbNo, win::MsgIcon::Warning, this);
        if (answer != win::mbYes) {
            hide(); // its close; closeEvent keeps a window whose command runs
            return;
        }
    }
    // Started after the question, so the time the user takes to answer is not counted.
    m_started.start();
    exchange::DumpReport report;
    report.log = [this](const QString& line) { log(line); };
    report.currentTable = report.log;
    report.progress = [this](qint64 done, qint64 total) {
        exchange::showDumpProgress(processGauge, lblTime, lblRow, done, total, m_started);
    };
    exchange::buildUpdatePackage(report);
    // Read only after the build: QFileInfo gives 0 for a file that does not exist.
    const qint64 size = QFileInfo(exchange::backupFolder() + package).size();

    const exchange::PackageUploadOutcome outcome =
        m_transfer->upload(package, exchange::backupFolder(), QStringLiteral("update"), size);
    // A package sent but not confirmed is handled like a failed one: no journal entry, the
    // folder's other packages stay, and m_published stays false, so OK can run publish() again.
    if (!outcome.transferred) {
        log(m_transfer->failure());
    } else if (!outcome.confirmed) {
        log(exchange::UploadNotConfirmedText);
    } else {
        // If journalPacket throws, m_published is not set and the folder is not cleared. A
        // clearing that fails is only logged; the package still counts as published.
        exchange::journalPacket({package, SupplierFirmCode.toInt(), exchange::PacketDirection::Sent,
                                 GetComputerNameStr(), GetWindowsUserName()});
        m_published = true;
        // The dealers find only the new package once it is confirmed in place.
        if (!m_transfer->clearFolder(QStringLiteral("update"), package))
            log(m_transfer->failure());
        m_transfer->disconnect();
    }
    log(QStringLiteral("Експорт закінчено!"));
}

void TfrmUploadAppUpdate::btnCancelClick() {
    // During a run it only stops the upload; the build goes on in sight.
    if (m_running && !m_transfer->busy())
        return;
    close();
}

void TfrmUploadAppUpdate::closeEvent(QCloseEvent* event) {
    // Only hidden; the window lives until the program ends. A running transfer is offered to be
    // stopped.
    event->ignore();
    if (exchange::offerToStopTransfer(m_transfer, this))
        return;
    hide();
}

QWidget* createUploadAppUpdateWindow() {
    return new TfrmUploadAppUpdate;
}
