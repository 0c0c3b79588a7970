// @file The checked filling of layout formats: only the expected conversions are filled.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Classes/core/LayoutFormat.h"

namespace appshelltest {
namespace {

using Argument = LayoutFormat::Argument;

// Feeds LayoutFormat::fill a table of formats with arguments and expected texts; when a conversion
// does not match the arguments, the whole format comes back as it was, not partly filled.
Argument n(long value) { return LayoutFormat::number(value); }
Argument t(const std::string& value) { return LayoutFormat::text(value); }

struct FillCase {
  const char* format;
  std::vector<Argument> arguments;
  const char* expected;
};

// Spare arguments do not block filling: "%s only" with two arguments uses the first. A missing one
// does, so "%d and %d" with one number keeps even its first %d.
TEST(LayoutFormat, FillsOnlyTheExpectedConversionsInOrder) {
  const std::vector<FillCase> cases = {
      { "勝利 %d 回", { n(5) }, "勝利 5 回" },
      { "%sを%d個作る", { t("杖"), n(3) }, "杖を3個作る" },
      { "100%% %d", { n(7) }, "100% 7" },
      { "[%03d|%-3s]", { n(7), t("a") }, "[007|a  ]" },
      { "plain text", { n(1) }, "plain text" },
      { "%s only", { t("x"), n(2) }, "x only" },
      // Not filled: a conversion the arguments do not expect, or one too many.
      { "%n%d", { n(1) }, "%n%d" },
      { "%d and %d", { n(1) }, "%d and %d" },
      { "%d", { t("text") }, "%d" },
      { "%s", { n(4) }, "%s" },
      { "%x", { n(4) }, "%x" },
      { "%.3d", { n(4) }, "%.3d" },
      { "%ld", { n(4) }, "%ld" },
      { "%999d", { n(4) }, "%999d" },
      { "ends with %", { n(4) }, "ends with %" },
      { "%s", {}, "%s" },
  };
  for (const FillCase& item : cases) {
    EXPECT_EQ(item.expected, LayoutFormat::fill(item.format, item.arguments)) << item.format;
  }
}

// The expected text has 602 characters, 600 from the name and 2 from ":9", so a shorter fixed
// buffer inside fill would show up here.
TEST(LayoutFormat, LongTextsAreNotCut) {
  const std::string name(600, 'n');
  EXPECT_EQ(name + ":9", LayoutFormat::fill("%s:%d", { t(name), n(9) }));
}

}  // namespace
}  // namespace appshelltest
