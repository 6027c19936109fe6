// Default options of the sanitizers for every executable of the sanitized test build; the
// environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides them.
#include <cstdio>
#include <cstdlib>

extern "C" {

// The leak check stays off by default (ASAN_OPTIONS=detect_leaks=1 turns it on for a run): its
// tracer still crashes (signal 11) now and then at exit, also in a test that never opened a
// database, which fails a test that passed.
// The strict string check reports a false alarm in libcurl, which the suppressions file names.
const char* __asan_default_options() {
    return "abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:detect_leaks=0:"
           "suppressions=" ORVENIX_ADDRESS_SUPPRESSIONS;
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// What Qt, the Firebird client library and its embedded engine keep allocated until the process
// ends is theirs, not ours: the file names them.
const char* __lsan_default_options() {
    return "suppressions=" ORVENIX_LEAK_SUPPRESSIONS;
}

// Present in the executables that link the Firebird client library, null in the others.
int fb_shutdown(unsigned int timeout, const int reason) __attribute__((weak));
}

namespace {

// The leak check at exit stops every thread to scan its memory; with the embedded engine's threads
// still running and ending beside it, it now and then crashed. The engine is stopped first: this
// handler is registered after the leak check's own, so it runs before it.
void stopEngineBeforeLeakCheck() {
    constexpr int appStopped = -3; // fb_shutrsn_app_stopped
    if (fb_shutdown && fb_shutdown(60000, appStopped) != 0)
        std::fputs("The Firebird engine did not stop within 60 s before the leak check\n", stderr);
}

[[maybe_unused]] const int stopEngineRegistered = std::atexit(stopEngineBeforeLeakCheck);

} // namespace
