#pragma once
// Long work that must not freeze the windows: it runs on a thread of its own while the caller's
// event loop goes on (windows paint, timers fire), and the caller waits for its end.
#include <functional>

namespace win {

// Runs work on a thread of its own and returns once it has ended, rethrowing what it threw. Until
// then the calling thread's events are processed, and tick (when given) is called on the calling
// thread every tickMs. The work must not touch widgets or anything the events may use.
void runAside(const std::function<void()>& work, const std::function<void()>& tick = {}, int tickMs = 250);

} // namespace win
