#pragma once
// What the package windows share at their edge: the progress of a build or a load on a gauge and
// two labels, running a command so that a refused package shows its own message and a stopped
// transfer says so, and the question that stops a window's own work when it closes.
#include "exchange/TransferFailure.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace net {
class FtpWork;
}

namespace exchange {

class ExchangeSession;
class PackageTransfer;

// What a package command says of a transfer that failed, before what to do and the reason.
inline const QString TransferFailedText = QStringLiteral("Помилка при обміні даними з Сервером.");

class MemoLog;

// What the package windows hold alike: the log memo `mm`, the log that batches its lines, and the
// package transfer, whose lines go to that log and whose refusals show in an error box.
class PackageWindow : public QWidget {
    Q_OBJECT
public:
    ~PackageWindow() override;

    QPlainTextEdit* mm = nullptr;
    QProgressBar* processGauge = nullptr; // the bytes of the file in transfer, and the builds

protected:
    PackageWindow(QWidget* owner, Qt::WindowFlags flags);
    // Once mm and processGauge are made: the log of mm, and the transfer with its progress on
    // processGauge; from then on updateControls() runs whenever a work begins or ends.
    void startLogAndTransfer();
    void log(const QString& line);
    // Enables the controls that start work as the window's state allows: never while a package
    // work runs (packageWorkRuns), since the commands of every package window share their folders.
    virtual void updateControls() = 0;
    static bool packageWorkRuns();
    // Runs a command as the window's work: nothing while a package work runs; a refused package
    // shows its user text, a stopped transfer logs TransferStoppedText, a failed one logs and shows
    // TransferFailedText with what to do and the reason, any other failure shows as runGuarded
    // shows it. False when the command did not run to its end.
    bool runTransferCommand(const std::function<void()>& command);

    PackageTransfer* m_transfer = nullptr;
    std::unique_ptr<MemoLog> m_log;
};

// A log memo that shows the lines it is given in batches (at the latest a quarter of a second
// later, and all of them at flush()), so a build that logs every value does not spend its time
// redrawing the memo. The destructor flushes.
class MemoLog {
public:
    explicit MemoLog(QPlainTextEdit* memo) : m_memo(memo) { m_sinceFlush.start(); }
    ~MemoLog() { flush(); }
    MemoLog(const MemoLog&) = delete;
    MemoLog& operator=(const MemoLog&) = delete;
    void add(const QString& line);
    void flush();

private:
    QPlainTextEdit* m_memo;
    QStringList m_pending;
    QElapsedTimer m_sinceFlush;
};

// gauge = done × 100 / total (showPercentProgress); lblTime "Time: [h]:nn:ss:zzz" since
// started; lblRow "Processing: done / total"; then lets pending window messages through.
void showDumpProgress(QProgressBar* gauge, QLabel* lblTime, QLabel* lblRow, qint64 done, qint64 total,
                      const QElapsedTimer& started);

// Shows in an error box each text the session or the transfer is refused with.
void showRefusals(ExchangeSession* session);
void showRefusals(PackageTransfer* transfer);

// For a window closing while its own work runs below its call: when `askNow` (its transfer runs)
// and the work is not stopped yet, asks StopTransfersText (ExchangeSession.h) and on Yes stops the
// work, and only it. True while the work runs: the window then stays open until its call has
// returned.
bool offerToStopWork(net::FtpWork& work, bool askNow, QWidget* parent);

// The bytes of the file in transfer, as every transfer window shows them: "20480 з 40000 байт".
QString transferredBytesText(qint64 done, qint64 total);
// Shows the bytes of the file in transfer on gauge while the transfer runs: its share of the
// file, and transferredBytesText as its text.
void showTransferProgress(PackageTransfer* transfer, QProgressBar* gauge);
// Shows a share of a work that is no transfer on gauge, in percent.
void showPercentProgress(QProgressBar* gauge, qint64 done, qint64 total);
// offerToStopWork for the transfer's work, asking while a transfer runs.
bool offerToStopTransfer(PackageTransfer* transfer, QWidget* parent);

// While it lives no command of the main window can be run (menus, tool bar, shortcuts): an update
// or a rollback that ends the program lets no new work start before it does. The commands are
// enabled again as they were. The main window itself stays enabled, so that the windows it owns
// (the update window, the boxes of its open children) are not disabled with it.
class MainWindowCommandsHeld {
public:
    MainWindowCommandsHeld();
    ~MainWindowCommandsHeld();
    MainWindowCommandsHeld(const MainWindowCommandsHeld&) = delete;
    MainWindowCommandsHeld& operator=(const MainWindowCommandsHeld&) = delete;

private:
    std::vector<QPointer<QAction>> m_held;
};

} // namespace exchange
