#include "app/EndSignals.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <pthread.h>

namespace {

std::atomic<bool> g_received{false};

// The end is left to the event loop; a program that has not ended by then (a call that never
// returns to it) is ended as a kill would, and its next start puts right what a kill leaves.
constexpr int GraceSeconds = 4;

sigset_t endSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&set, signal);
    return set;
}

} // namespace

void blockEndSignals() {
    const sigset_t set = endSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

EndSignals::EndSignals() : m_thread([this] { wait(); }) {}

EndSignals::~EndSignals() {
    m_stopping = true;
    m_thread.join();
}

bool EndSignals::received() {
    return g_received;
}

void EndSignals::wait() {
    const sigset_t set = endSignals();
    // Looks up now and then whether the program ends by itself.
    const timespec poll{0, 100 * 1000 * 1000};
    while (!m_stopping) {
        const int signal = sigtimedwait(&set, nullptr, &poll);
        if (signal <= 0 || g_received.exchange(true))
            continue;
        // Every running event loop returns, and one started later returns at once: the start-up
        // then frees the windows unasked (no close event reaches them) and the data module.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        const std::time_t deadline = std::time(nullptr) + GraceSeconds;
        while (!m_stopping) {
            if (std::time(nullptr) > deadline)
                std::_Exit(128 + signal);
            nanosleep(&poll, nullptr);
        }
    }
}
