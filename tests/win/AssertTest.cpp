// The assertion macro in the tests' own build: a failed condition stops the program at once.
#include "platform/Assert.h"

#include <gtest/gtest.h>

namespace {

int positiveOrMinusOne(int value) {
    ORVENIX_ASSERT(value > 0, return -1);
    return value;
}

} // namespace

TEST(AssertDeathTest, AFailedConditionAbortsWithTheConditionAndItsPlace) {
#ifdef NDEBUG
    GTEST_SKIP() << "built without assertions";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(positiveOrMinusOne(3), 3);
    EXPECT_DEATH(positiveOrMinusOne(0), "ORVENIX_ASSERT failed: \"value > 0\" in .*AssertTest\\.cpp:9");
}
