// @file The sanitizer build stops at a float converted to an integer that cannot hold it.
#include <gtest/gtest.h>

namespace {

#if defined(__SANITIZE_ADDRESS__)
TEST(SanitizerDeathTest, FloatToIntegerOverflowStopsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        volatile float huge = 3.48e9f;
        volatile int pixels = static_cast<int>(huge);
        (void)pixels;
      },
      "outside the range of representable values");
}
#endif

}  // namespace
