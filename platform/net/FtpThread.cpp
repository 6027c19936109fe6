#include "platform/net/FtpThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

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
                // Every 64 KiB or every hundredth of the file, whichever comes first, and its end.
                const qint64 step =
                    total > 0 ? std::min<qint64>(65536, std::max<qint64>(total / 100, 1)) : 65536;
                if (done == last || (done - last < step && done != total))
                    return;
                last = done;
                Q_EMIT owner->progress(done, total);
            });
            m_client->setNotice([owner](const QString& line) { Q_EMIT owner->notice(line); });
        }
        return *m_client;
    }
    void endSession() { m_client.reset(); }

private:
    FtpLogin m_login;
    FtpTimeouts m_timeouts;
    std::unique_ptr<FtpClient> m_client;
};

namespace {

// The running threads of sessions that have ended. They are ended when the application object
// goes, as its own threads are.
class IdleThreads {
public:
    static QThread* take() {
        const std::lock_guard<std::mutex> lock(s_mutex);
        if (!s_registered) {
            qAddPostRoutine(&IdleThreads::endAll);
            s_registered = true;
        }
        if (!s_threads.empty()) {
            QThread* thread = s_threads.back();
            s_threads.pop_back();
            return thread;
        }
        auto* thread = new QThread;
        thread->setObjectName(QStringLiteral("FTP session"));
        thread->start();
        return thread;
    }
    static void giveBack(QThread* thread) {
        const std::lock_guard<std::mutex> lock(s_mutex);
        if (s_registered) {
            s_threads.push_back(thread);
            return;
        }
        // The application has gone already: nothing would end the thread later.
        thread->quit();
        thread->wait();
        delete thread;
    }

private:
    static void endAll() {
        std::vector<QThread*> threads;
        {
            const std::lock_guard<std::mutex> lock(s_mutex);
            threads.swap(s_threads);
            s_registered = false;
        }
        for (QThread* thread : threads) {
            thread->quit();
            thread->wait();
            delete thread;
        }
    }

    static inline std::mutex s_mutex;
    static inline std::vector<QThread*> s_threads;
    static inline bool s_registered = false;
};

} // namespace

FtpThread::FtpThread(FtpLogin login, FtpTimeouts timeouts, FtpWork* work, QObject* parent)
    : QObject(parent), m_thread(IdleThreads::take()), m_worker(new FtpWorker(std::move(login), timeouts)) {
    m_worker->moveToThread(m_thread);
    if (!work) {
        m_ownWork = std::make_unique<FtpWork>();
        work = m_ownWork.get();
    }
    m_work = work;
    m_work->attach(this);
}

FtpThread::~FtpThread() {
    m_work->detach(this);
    m_cancelled = false;
    // The session ends and its worker goes on its own thread, which then waits for the next one.
    QMetaObject::invokeMethod(
        m_worker,
        [worker = m_worker] {
            worker->endSession();
            delete worker;
        },
        Qt::BlockingQueuedConnection);
    IdleThreads::giveBack(m_thread);
}

void FtpThread::run(const std::function<void(FtpClient&)>& job) {
    // The wait below lets a window's clicks through; a job of a click that was not kept out must
    // not start on the session the waiting job still uses.
    if (m_busy)
        throw EFtpError(FtpBusyText, EFtpError::Kind::Busy);
    if (m_work->stopped())
        throw EFtpError(FtpStoppedText, EFtpError::Kind::Stopped);
    m_busy = true;
    m_cancelled = false;
    QEventLoop loop;
    QSemaphore finished;
    std::optional<EFtpError> failure;
    QMetaObject::invokeMethod(
        m_worker,
        [&] {
            try {
                job(m_worker->client(this, &m_cancelled));
            } catch (const EFtpError& error) {
                failure = error;
            } catch (const std::exception& error) {
                failure = EFtpError(QString::fromUtf8(error.what()));
            }
            // The loop is left before the semaphore is given: run() is still waiting for it.
            QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
            finished.release();
        },
        Qt::QueuedConnection);
    loop.exec();
    if (!finished.tryAcquire()) {
        // The loop was ended from outside (the application quits, which ends every loop and
        // lets no new one run): the job is stopped, and waited for, since it works on the
        // variables of this call and of its caller.
        m_cancelled = true;
        finished.acquire();
    }
    m_busy = false;
    if (failure) {
        // A job the stop cut short ends as stopped, whatever the library made of it.
        if (m_work->stopped())
            throw EFtpError(FtpStoppedText, EFtpError::Kind::Stopped);
        throw *failure;
    }
}

} // namespace net
