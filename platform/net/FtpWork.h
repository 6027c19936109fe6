#pragma once
// One piece of a window's work with the server: a synchronisation run, a package command, the
// update window's check or run, a registration transfer. It holds the one stop state that every
// FTP session of the work reads, and knows whether the work's caller still runs.
//
// A window holds a Run from the click that starts its work until the handler returns:
//
//     const net::FtpWork::Run run(m_work); // a stop of an earlier run is forgotten
//     ... sessions made with &m_work; m_work.stopped() tells a stop from a failure ...
//
// The main window stops every running work before the program ends and closes once their
// callers have returned. Works of one area use the same local folders and journal, so their
// windows keep the controls that would start one disabled while another runs (areaRunning,
// whenRunsChange). GUI thread only.
#include <QObject>
#include <QString>

#include <functional>
#include <vector>

namespace net {

namespace detail {
// Tells whenRunsChange's callers that a work began or ended its run.
class FtpWorkRuns : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void changed();
};
} // namespace detail

class FtpThread;

class FtpWork {
public:
    explicit FtpWork(QString area = QString());
    ~FtpWork();
    FtpWork(const FtpWork&) = delete;
    FtpWork& operator=(const FtpWork&) = delete;

    // The user stops the work: the job a session of it runs ends within a second with EFtpError
    // (FtpStoppedText), and every later job and new session of it is refused the same way, until
    // the next Run begins.
    void stop();
    bool stopped() const { return m_stopped; }
    // Whether the work's caller runs (a Run is held) or one of its sessions runs a job.
    bool running() const;
    // Whether one of its sessions runs a job now.
    bool transferring() const;

    // Held by the handler that runs the work, for as long as it runs. The outermost Run begins
    // the work afresh: a stop of an earlier run no longer refuses anything.
    class Run {
    public:
        explicit Run(FtpWork& work);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;

    private:
        FtpWork& m_work;
    };

    // Whether any work runs; whether a work of that area holds a Run.
    static bool anyRunning();
    static bool areaRunning(const QString& area);
    // stop() for every running work.
    static void stopAll();
    // Calls `changed` (on the GUI thread, while `context` lives) whenever a work begins or ends
    // its run.
    static QMetaObject::Connection whenRunsChange(QObject* context, std::function<void()> changed);

private:
    friend class FtpThread;
    void attach(FtpThread* session);
    void detach(FtpThread* session);

    QString m_area;
    std::vector<FtpThread*> m_sessions;
    int m_runs = 0;
    bool m_stopped = false;
};

} // namespace net
