#include "platform/net/FtpThread.h"

#include <QEventLoop>

namespace net {

// Owns the session; created on the GUI thread, moved to the worker thread, and its session is
// made and ended there.
class FtpWorker : public QObject {
public:
    FtpWorker(FtpLogin login, FtpTimeouts timeouts) : m_login(std::move(login)), m_timeouts(timeouts) {}

    FtpClient& client(FtpThread* owner, const std::atomic<bool>* cancelled) {
        if (!m_client) {
            m_client = std::make_unique<FtpClient>(m_login, m_timeouts);
            m_client->setCancelFlag(cancelled);
            m_client->setProgress([owner, last = qint64(-1)](qint64 done, qint64 total) mutable {
                // A signal of an object of the GUI thread reaches its receivers there.
                if (done == last || (done - last < 65536 && done != total))
                    return;
                last = done;
                Q_EMIT owner->progress(done, total);
            });
        }
        return *m_client;
    }
    void endSession() { m_client.reset(); }

private:
    FtpLogin m_login;
    FtpTimeouts m_timeouts;
    std::unique_ptr<FtpClient> m_client;
};

FtpThread::FtpThread(FtpLogin login, FtpTimeouts timeouts, QObject* parent)
    : QObject(parent), m_worker(new FtpWorker(std::move(login), timeouts)) {
    m_worker->moveToThread(&m_thread);
    m_thread.start();
}

FtpThread::~FtpThread() {
    m_cancelled = false;
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker] { worker->endSession(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_worker; // its thread has ended, so it is deleted from here
}

void FtpThread::run(const std::function<void(FtpClient&)>& job) {
    Q_ASSERT(!m_busy);
    m_busy = true;
    m_cancelled = false;
    QEventLoop loop;
    QString failure;
    bool failed = false;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            try {
                job(m_worker->client(this, &m_cancelled));
            } catch (const std::exception& error) {
                failed = true;
                failure = QString::fromUtf8(error.what());
            }
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    loop.exec();
    m_busy = false;
    if (failed)
        throw EFtpError(failure);
}

} // namespace net
