#pragma once
// SIGTERM, SIGINT and SIGHUP (a desktop's log-out, a system shutdown, Ctrl+C, a closed terminal)
// end the program the way closing the main window and answering "Так" does, only asking nothing:
// the windows are freed unsaved, the database is detached and the single-instance lock released.
// The signals are blocked in every thread, so that none lands on a thread of the database engine
// (whose own handler closes the attachment under the program's feet), and one thread of ours
// waits for them and hands the end to the event loop.
#include <atomic>
#include <thread>

// Blocks the signals in the calling thread and so in every thread started after it: the first
// thing main() does, before any library can start a thread.
void blockEndSignals();

class EndSignals {
public:
    // Starts the waiting thread; the application object must exist.
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

    // Whether a signal asked the program to end (the message loop is then not entered again).
    static bool received();

private:
    void wait();

    std::atomic<bool> m_stopping{false};
    std::thread m_thread;
};
