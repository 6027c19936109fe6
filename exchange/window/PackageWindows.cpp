#include "exchange/window/PackageWindows.h"

#include "exchange/ExchangeSession.h"
#include "exchange/PackageTransfer.h"
#include "exchange/TableDumps.h"
#include "exchange/UpdatePackages.h"
#include "platform/net/FtpThread.h"
#include "platform/win/Dialogs.h"
#include "shell/helpers.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>

#include <iostream>

namespace exchange {

void MemoLog::add(const QString& line) {
    m_pending.append(line);
    if (m_sinceFlush.elapsed() >= 250)
        flush();
}

void MemoLog::flush() {
    if (!m_pending.isEmpty())
        m_memo->appendPlainText(m_pending.join(QLatin1Char('\n')));
    m_pending.clear();
    m_sinceFlush.restart();
}

void showDumpProgress(QProgressBar* gauge, QLabel* lblTime, QLabel* lblRow, qint64 done, qint64 total,
                      const QElapsedTimer& started) {
    const qint64 percent = total > 0 ? done * 100 / total : 0;
    gauge->setValue(int(qBound(qint64(0), percent, qint64(100))));
    if (lblTime)
        lblTime->setText(QStringLiteral("Time: ") + elapsedText(started.elapsed()));
    if (lblRow)
        lblRow->setText(QStringLiteral("Processing: %1 / %2").arg(done).arg(total));
    QCoreApplication::processEvents();
}

PackageWindow::PackageWindow(QWidget* owner, Qt::WindowFlags flags) : QWidget(owner, flags) {}

PackageWindow::~PackageWindow() = default;

void PackageWindow::startLogAndTransfer() {
    m_log = std::make_unique<MemoLog>(mm);
    m_transfer = new PackageTransfer([this](const QString& line) { log(line); }, this);
    showRefusals(m_transfer);
    showTransferProgress(m_transfer, processGauge);
}

void PackageWindow::log(const QString& line) {
    m_log->add(line);
}

void showRefusals(ExchangeSession* session) {
    QObject::connect(session, &ExchangeSession::refused, session,
                     [](const QString& text) { win::showError(text); });
}

void showRefusals(PackageTransfer* transfer) {
    QObject::connect(transfer, &PackageTransfer::refused, transfer,
                     [](const QString& text) { win::showError(text); });
}

bool offerToStopTransfers(QWidget* parent) {
    if (!net::FtpThread::anyBusy())
        return false;
    if (win::showMessage(parent->windowTitle(), StopTransfersText, win::mbYes | win::mbNo,
                         win::MsgIcon::Question, parent) == win::mbYes)
        net::FtpThread::stopAll();
    return true;
}

void showTransferProgress(PackageTransfer* transfer, QProgressBar* gauge) {
    QObject::connect(transfer, &PackageTransfer::progress, gauge, [gauge](qint64 done, qint64 total) {
        if (total > 0)
            gauge->setValue(int(qBound(qint64(0), done * 100 / total, qint64(100))));
    });
}

bool offerToStopTransfer(PackageTransfer* transfer, QWidget* parent) {
    if (!transfer->busy())
        return false;
    if (!transfer->stopped() &&
        win::showMessage(parent->windowTitle(), StopTransfersText, win::mbYes | win::mbNo,
                         win::MsgIcon::Question, parent) == win::mbYes)
        transfer->stop();
    return true;
}

bool runPackageCommand(QWidget* parent, const std::function<void()>& work) {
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

} // namespace exchange
