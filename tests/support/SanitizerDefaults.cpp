// Default options of the sanitizers for every executable of the sanitized test build; the
// environment (ASAN_OPTIONS, UBSAN_OPTIONS, LSAN_OPTIONS) still overrides them.

extern "C" {

// No leak check at exit: LeakSanitizer's tracer now and then crashes (signal 11) while the embedded
// engine's own threads are still running in a process that is ending, which fails a test that
// passed. Memory errors are still caught while the tests run.
const char* __asan_default_options() {
    return "abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1:detect_leaks=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

// What the Firebird client library and its embedded engine keep allocated until the process ends
// (the SRP login's big numbers among it) is theirs, not ours.
const char* __lsan_default_suppressions() {
    return "leak:libfbclient.so\n"
           "leak:libEngine12.so\n"
           "leak:libtommath.so\n";
}
}
