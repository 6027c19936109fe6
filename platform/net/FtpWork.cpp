/*
 * Keeps a list of the living works, so that the static questions and stopAll reach them without
 * being handed one. Sessions attach on construction and detach when destroyed. A stop sets a flag
 * that FtpThread::run reads, and cancels the attached sessions; the outermost Run clears it.
 * Nothing here locks.
 */
#include "platform/net/FtpWork.h"

#include "platform/Assert.h"
#include "platform/net/FtpThread.h"

#include <algorithm>

namespace net {

namespace {

// Every work of the GUI thread, for anyRunning, areaRunning and stopAll.
std::vector<FtpWork*>& works() {
    // Built on first use, before the first work's constructor ends, so it also outlives a static
    // work.
    static std::vector<FtpWork*> all;
    return all;
}

detail::FtpWorkRuns& runs() {
    static detail::FtpWorkRuns notifier;
    return notifier;
}

} // namespace

FtpWork::FtpWork(QString area) : m_area(std::move(area)) {
    works().push_back(this);
}

FtpWork::~FtpWork() {
    // A session holds its work: it must have gone first.
    ORVENIX_ASSERT(m_sessions.empty(), );
    ORVENIX_ASSERT(m_runs == 0, );
    std::erase(works(), this);
}

void FtpWork::stop() {
    // The flag is needed besides cancel(): FtpThread::run resets its own cancel flag for each job.
    m_stopped = true;
    for (FtpThread* session : m_sessions)
        session->cancel();
}

bool FtpWork::running() const {
    return m_runs > 0 || transferring();
}

bool FtpWork::transferring() const {
    return std::any_of(m_sessions.begin(), m_sessions.end(),
                       [](const FtpThread* ftp) { return ftp->busy(); });
}

FtpWork::Run::Run(FtpWork& work) : m_work(work) {
    // A nested Run (count 1 to 2) returns here, leaving a stop in force.
    if (m_work.m_runs++ > 0)
        return;
    m_work.m_stopped = false;
    Q_EMIT runs().changed();
}

FtpWork::Run::~Run() {
    if (--m_work.m_runs == 0)
        Q_EMIT runs().changed();
}

bool FtpWork::anyRunning() {
    return std::any_of(works().begin(), works().end(), [](const FtpWork* work) { return work->running(); });
}

bool FtpWork::areaRunning(const QString& area) {
    // Tests m_runs, not running(), to match the changed() signal, which sessions' jobs don't send.
    return std::any_of(works().begin(), works().end(),
                       [&area](const FtpWork* work) { return work->m_runs > 0 && work->m_area == area; });
}

void FtpWork::stopAll() {
    for (FtpWork* work : works()) {
        if (work->running())
            work->stop();
    }
}

QMetaObject::Connection FtpWork::whenRunsChange(QObject* context, std::function<void()> changed) {
    return QObject::connect(&runs(), &detail::FtpWorkRuns::changed, context, std::move(changed));
}

void FtpWork::attach(FtpThread* session) {
    m_sessions.push_back(session);
}

void FtpWork::detach(FtpThread* session) {
    std::erase(m_sessions, session);
}

} // namespace net
