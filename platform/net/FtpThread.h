#pragma once
// An FTP session on a thread of its own, for windows: run() hands a job to the session's worker
// and keeps the caller's event loop turning until the job is done, so the window repaints, its
// timers run and a Cancel button can stop the transfer. run() never returns before its job has
// ended, since the job works on the caller's variables: when the application quits meanwhile
// the job is cancelled and waited for. The job gets the session and returns plain
// values; it must not touch widgets or the data module. Every session belongs to a work
// (FtpWork.h), whose stop it obeys. The thread of a session that has ended waits for the next
// session (starting one costs more than a short session's commands); the waiting threads end
// with the application.
#include "platform/net/FtpClient.h"
#include "platform/net/FtpWork.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

namespace net {

class FtpWorker;

class FtpThread : public QObject {
    Q_OBJECT
public:
    // work: the work the session serves, which must outlive it; without one the session is a
    // work of its own.
    explicit FtpThread(FtpLogin login, FtpTimeouts timeouts = {}, FtpWork* work = nullptr,
                       QObject* parent = nullptr);
    ~FtpThread() override; // ends the session (QUIT) and the thread

    // Runs job on the worker thread and returns once it has finished; EFtpError (and any other
    // failure of the job, as EFtpError) is thrown again here. A job asked for while another one
    // waits (a window's command let in by the wait) is refused at once with EFtpError
    // (FtpBusyText, kind Busy), and so is every job of a stopped work (FtpStoppedText, Stopped).
    void run(const std::function<void(FtpClient&)>& job);
    template <typename T> T call(const std::function<T(FtpClient&)>& job) {
        T result{};
        run([&](FtpClient& client) { result = job(client); });
        return result;
    }
    bool busy() const { return m_busy; }
    // Stops the running transfer: its job ends with EFtpError. Later jobs run again.
    void cancel() { m_cancelled = true; }

Q_SIGNALS:
    // Bytes done and expected (0 when not known) of the running get or put.
    void progress(qint64 done, qint64 total);
    // A line for the user's log (FtpClient::setNotice).
    void notice(const QString& line);

private:
    QThread* m_thread = nullptr;        // running; back to the idle ones when the session ends
    FtpWorker* m_worker = nullptr;      // lives on m_thread
    std::unique_ptr<FtpWork> m_ownWork; // when the session serves no work of a window
    FtpWork* m_work = nullptr;
    std::atomic<bool> m_cancelled{false};
    bool m_busy = false;
};

// The text of the error a stopped session's jobs end with.
inline const QString FtpStoppedText = QStringLiteral("FTP: перервано користувачем");
// The text of a job refused because the session waits for another one.
inline const QString FtpBusyText =
    QStringLiteral("FTP: попередня команда цього з’єднання з Сервером ще виконується");

} // namespace net
