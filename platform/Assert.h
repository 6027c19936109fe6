#pragma once

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

// ORVENIX_ASSERT(cond, action): a condition the program relies on. A build with assertions on
// (no NDEBUG, as the tests are built) stops at once when it fails; the shipped program writes the
// condition to stderr and runs `action` (return a value, throw) to carry on as safely as it can:
//     ORVENIX_ASSERT(dm != nullptr, return false);
namespace orvenix::detail {

inline void reportFailedAssertion(const char* condition, const char* file, int line) {
    std::fprintf(stderr, "ORVENIX_ASSERT failed: \"%s\" in %s:%d\n", condition, file, line);
    std::fflush(stderr);
}

} // namespace orvenix::detail

// Decided where the macro is used, so that units built with and without NDEBUG share one
// definition of everything above.
#ifdef NDEBUG
#define ORVENIX_ASSERT_STOP() static_cast<void>(0)
#else
#define ORVENIX_ASSERT_STOP() std::abort()
#endif

#define ORVENIX_ASSERT(cond, action)                                                                         \
    if (Q_LIKELY(cond)) {                                                                                    \
    } else {                                                                                                 \
        ::orvenix::detail::reportFailedAssertion(#cond, __FILE__, __LINE__);                                 \
        ORVENIX_ASSERT_STOP();                                                                               \
        action;                                                                                              \
    }                                                                                                        \
    do {                                                                                                     \
    } while (false)
