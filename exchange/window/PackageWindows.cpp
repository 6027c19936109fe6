/*
 * Runs the package windows' commands and shows their progress, log and failures. A command passes
 * through runTransferCommand, which turns away a second one while package work runs, sorts the
 * failures into refused, stopped, failed and other, and reports success as a bool. Log lines
 * gather in MemoLog and reach the memo in batches, so they need a flush wherever the user must see
 * them at once. The free functions serve windows that have a transfer, a session or a gauge of
 * their own.
 */
#include "exchange/window/PackageWindows.h"

#include "exchange/ExchangeSession.h"
#include "exchange/PackageTransfer.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdatePackages.h"
#include "platform/net/FtpClient.h"
#include "platform/net/FtpWork.h"
#include "platform/win/window/Dialogs.h"
#include "shell/helpers.h"
#include "shell/window/Windows.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <iostream>

namespace exchange {

namespace {

// A refused package shows its user text, any other failure as runGuarded shows it. False when the
// work failed.
bool runPackageCommand(QWidget* parent, const std::function<void()>& work) {
    // The inner catch swallows the refusal, so runGuarded sees a normal return; this flag keeps it
    // from counting as success.
    bool refused = false;
    const bool ran = runGuarded(parent, [&] {
        try {
            work();
        } catch (const EPackageError& error) {
            refused = true;
            std::cerr << error.what() << std::endl;
            win::showError(error.userText(), parent);
        }
    });
    return ran && !refused;
}

// done × 100 / total, truncated, held to 0..100; 0 without a total.
int percentDone(qint64 done, qint64 total) {
    // Multiplying first keeps the share in whole numbers: 20480 of 40000 gives 2048000 / 40000 =
    // 51, where dividing first would give 0.
    return total > 0 ? int(qBound(qint64(0), done * 100 / total, qint64(100))) : 0;
}

} // namespace

void MemoLog::add(const QString& line) {
    m_pending.append(line);
    // The time is looked at only when a line arrives. With a flush at 0 ms, lines at 100 and 200
    // ms wait and one at 260 ms brings out all three; the last lines of a work need flush().
    if (m_sinceFlush.elapsed() >= 250)
        flush();
}

void MemoLog::flush() {
    // Appending an empty text would put a blank line in the memo.
    if (!m_pending.isEmpty())
        m_memo->appendPlainText(m_pending.join(QLatin1Char('\n')));
    m_pending.clear();
    m_sinceFlush.restart();
}

void showDumpProgress(QProgressBar* gauge, QLabel* lblTime, QLabel* lblRow, qint64 done, qint64 total,
                      const QElapsedTimer& started) {
    showPercentProgress(gauge, done, total);
    if (lblTime)
        lblTime->setText(QStringLiteral("Time: ") + elapsedText(started.elapsed()));
    if (lblRow)
        lblRow->setText(QStringLiteral("Processing: %1 / %2").arg(done).arg(total));
    // Clicks are handled here too, in the middle of the caller's work, so a command can be started
    // from below it; runTransferCommand checks for that.
    QCoreApplication::processEvents();
}

PackageWindow::PackageWindow(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags) {}

// Defined here because deleting m_log needs the complete MemoLog. Members go before QWidget
// deletes the child widgets, so the last flush still finds a memo that is a child of this window.
PackageWindow::~PackageWindow() = default;

void PackageWindow::startLogAndTransfer() {
    // The log comes first, since the transfer's lines go through log(), which uses m_log
    // unchecked.
    m_log = std::make_unique<MemoLog>(mm);
    m_transfer = new PackageTransfer([this](const QString& line) { log(line); }, this);
    showRefusals(m_transfer);
    showTransferProgress(m_transfer, processGauge);
    net::FtpWork::whenRunsChange(this, [this] { updateControls(); });
}

void PackageWindow::log(const QString& line) {
    m_log->add(line);
}

bool PackageWindow::packageWorkRuns() {
    return net::FtpWork::areaRunning(PackagesArea);
}

bool PackageWindow::runTransferCommand(const std::function<void()>& command) {
    // A click let through by another window's progress, or one queued before the controls went.
    if (packageWorkRuns())
        return false;
    // A transfer failure is handled inside the command and leaves ran true, so it needs a result
    // of its own.
    bool transferred = true;
    bool ran = false;
    {
        // The inner block ends this run before the last flush and the return, also when the
        // command fails.
        const net::FtpWork::Run run(m_transfer->work());
        ran = runPackageCommand(this, [&] {
            try {
                command();
            } catch (const net::EFtpError& error) {
                transferred = false;
                // Either sign of a stop is enough: it is logged without an error box, since the
                // user asked for it.
                if (m_transfer->stopped() || error.kind() == net::EFtpError::Kind::Stopped) {
                    log(TransferStoppedText);
                    return;
                }
                log(transferFailureText(TransferFailedText, error, QStringLiteral(" ")));
                // The box waits for an answer, so the reason is brought into the memo before it
                // opens.
                m_log->flush();
                win::showError(transferFailureText(TransferFailedText, error), this);
            }
        });
    }
    m_log->flush();
    return ran && transferred;
}

void showRefusals(ExchangeSession* session) {
    QObject::connect(session, &ExchangeSession::refused, session,
                     [](const QString& text) { win::showError(text); });
}

void showRefusals(PackageTransfer* transfer) {
    QObject::connect(transfer, &PackageTransfer::refused, transfer,
                     [](const QString& text) { win::showError(text); });
}

// The result tells whether the work ran on entry, so it is true even after Yes: stopping is only
// requested here, and the window must wait for its call to return.
bool offerToStopWork(net::FtpWork& work, bool askNow, QWidget* parent) {
    if (!work.running())
        return false;
    if (askNow && !work.stopped() &&
        win::showMessage(parent->windowTitle(), StopTransfersText, win::mbYes | win::mbNo,
                         win::MsgIcon::Question, parent) == win::mbYes)
        work.stop();
    return true;
}

QString transferredBytesText(qint64 done, qint64 total) {
    return QStringLiteral("%1 з %2 байт").arg(done).arg(total);
}

void showTransferProgress(PackageTransfer* transfer, QProgressBar* gauge) {
    QObject::connect(transfer, &PackageTransfer::progress, gauge, [gauge](qint64 done, qint64 total) {
        // Without a known size there is no share to show, so the gauge keeps its last state.
        if (total <= 0)
            return;
        gauge->setFormat(transferredBytesText(done, total));
        gauge->setValue(percentDone(done, total));
    });
}

void showPercentProgress(QProgressBar* gauge, qint64 done, qint64 total) {
    // Puts back the percent text, as a transfer on the same gauge leaves its byte counts as the
    // format.
    gauge->setFormat(QStringLiteral("%p%"));
    gauge->setValue(percentDone(done, total));
}

bool offerToStopTransfer(PackageTransfer* transfer, QWidget* parent) {
    return offerToStopWork(transfer->work(), transfer->busy(), parent);
}

MainWindowCommandsHeld::MainWindowCommandsHeld() {
    const QMdiArea* area = mdiArea();
    if (area == nullptr)
        return;
    for (QAction* command : area->window()->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
        // Only commands found enabled are noted, so the destructor does not enable one that was
        // disabled before. A second holder made meanwhile finds none of these enabled and so gives
        // none back early.
        if (command->isEnabled()) {
            command->setEnabled(false);
            m_held.emplace_back(command);
        }
    }
}

MainWindowCommandsHeld::~MainWindowCommandsHeld() {
    for (const QPointer<QAction>& command : m_held) {
        // The pointer is null if the action was deleted in the meantime.
        if (command)
            command->setEnabled(true);
    }
}

} // namespace exchange
