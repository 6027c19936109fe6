#pragma once
// What the package windows share at their edge: the progress of a build or a load on a gauge and
// two labels, and running a command so that a refused package shows its own message.
#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QProgressBar;

namespace exchange {

class ExchangeSession;
class PackageTransfer;

inline const QString TransferStoppedText = QStringLiteral("Передачу даних зупинено користувачем.");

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
    // processGauge.
    void startLogAndTransfer();
    void log(const QString& line);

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

// gauge = done × 100 / total, truncated, held to 0..100; lblTime "Time: [h]:nn:ss:zzz" since
// started; lblRow "Processing: done / total"; then lets pending window messages through.
void showDumpProgress(QProgressBar* gauge, QLabel* lblTime, QLabel* lblRow, qint64 done, qint64 total,
                      const QElapsedTimer& started);

// Shows in an error box each text the session or the transfer is refused with.
void showRefusals(ExchangeSession* session);
void showRefusals(PackageTransfer* transfer);

// For a window whose transfer runs below its own call (a session of its own routine): while any
// transfer runs, asks StopTransfersText and on Yes stops every running one. True when a transfer
// ran: the window then stays open until its call has returned.
bool offerToStopTransfers(QWidget* parent);

// Shows the bytes of the file in transfer on gauge while the transfer runs.
void showTransferProgress(PackageTransfer* transfer, QProgressBar* gauge);
// While the transfer runs: asks StopTransfersText (ExchangeSession.h) and on Yes stops it (its log then says
// TransferStoppedText). True when the transfer ran (the window stays open until it has ended).
bool offerToStopTransfer(PackageTransfer* transfer, QWidget* parent);

// Runs a window command: a refused package shows its user text, any other failure as
// runGuarded shows it. False when the work failed.
bool runPackageCommand(QWidget* parent, const std::function<void()>& work);

} // namespace exchange
