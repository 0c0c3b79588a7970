// @file The guard lines: the message, the place it was written, the value handed back.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Calls the guard functions that log an assert or error line and hand a value back, then reads the
// lines from the shared LogRecorder. The recorder is cleared before and after each test, because
// the checks count lines.
class LogGuardTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::LogRecorder::getInstance()->clear(); }
  void TearDown() override { engine::LogRecorder::getInstance()->clear(); }

  static std::vector<std::string> lines(engine::LogLevel level) {
    return engine::LogRecorder::getInstance()->lines(level);
  }
};

// Stands in for a lookup with a guard clause. The logged place must name this function, not the
// test that calls it.
const int* guardedLookup(bool present) {
  static const int kValue = 7;
  if (!present) return engine::assertFailedReturn(nullptr, engine::formatLine("no value for key %d", 12));
  return &kValue;
}

TEST_F(LogGuardTest, AnAssertLineNamesTheMessageThenThePlaceAndHandsTheValueBack) {
  EXPECT_EQ(nullptr, guardedLookup(false));
  ASSERT_EQ(1u, engine::LogRecorder::getInstance()->assertions().size());
  const std::string line = engine::LogRecorder::getInstance()->assertions().front();
  // Position 0 means that the line starts with this text. The line number is left open so that
  // edits above do not break the check.
  EXPECT_EQ(0u, line.find("Assert failed: no value for key 12 (tests/base/LogGuardTest.cpp function:guardedLookup line:"))
      << line;
  EXPECT_NE(nullptr, guardedLookup(true));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->assertions().size());
}

TEST_F(LogGuardTest, AnErrorLineIsAtErrorPriorityAndTheVoidFormsLogTheSame) {
  EXPECT_EQ(-1, engine::errorLineReturn(-1, "the file is truncated"));
  engine::errorLine("second");
  engine::assertFailed("third");
  const std::vector<std::string> errors = lines(engine::LogLevel::Error);
  // Two, not three: the assertFailed line is not recorded at Error level.
  ASSERT_EQ(2u, errors.size());
  EXPECT_EQ(0u, errors[0].find("the file is truncated (tests/base/LogGuardTest.cpp function:TestBody line:")) << errors[0];
  EXPECT_EQ(0u, errors[1].find("second (tests/base/")) << errors[1];
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: third (tests/base/"));
}

}  // namespace
