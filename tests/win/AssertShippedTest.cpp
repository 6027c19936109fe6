// The assertion macro as the shipped program has it (built with NDEBUG): a failed condition is
// written to stderr and its action runs, the program goes on.
#ifdef NDEBUG
#include "platform/Assert.h"
#else
#define NDEBUG
#include "platform/Assert.h"
#undef NDEBUG
#endif

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

int positiveOrMinusOne(int value) {
    ORVENIX_ASSERT(value > 0, return -1);
    return value;
}

void throwsWhenEmpty(const char* text) {
    ORVENIX_ASSERT(text != nullptr && *text != '\0', throw std::invalid_argument("empty"));
}

} // namespace

TEST(ShippedAssert, AFailedConditionIsWrittenToStderrAndItsActionRuns) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(positiveOrMinusOne(0), -1);
    EXPECT_EQ(positiveOrMinusOne(5), 5);
    EXPECT_THROW(throwsWhenEmpty(""), std::invalid_argument);
    EXPECT_NO_THROW(throwsWhenEmpty("x"));
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("ORVENIX_ASSERT failed: \"value > 0\""), std::string::npos) << written;
    EXPECT_NE(written.find("AssertShippedTest.cpp:17"), std::string::npos) << written;
    EXPECT_NE(written.find("\"text != nullptr && *text != '\\0'\""), std::string::npos) << written;
}
