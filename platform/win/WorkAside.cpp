#include "platform/win/WorkAside.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <exception>
#include <memory>

namespace win {

void runAside(const std::function<void()>& work, const std::function<void()>& tick, int tickMs) {
    std::exception_ptr failure;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer ticker;
    if (tick) {
        QObject::connect(&ticker, &QTimer::timeout, &loop, [&] { tick(); });
        ticker.start(tickMs);
    }
    thread->start();
    // Input goes on too: the window that runs the work keeps its own buttons from starting it
    // again, as it does between its stages.
    loop.exec();
    thread->wait();
    ticker.stop();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace win
