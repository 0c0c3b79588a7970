// @file Value formatting of the databases: texts of numbers, escaped literals, downloaded cells.
#include "data/db/DBUtil.h"

#include "data/db/MasterDB.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"
#include "tests/data/DataTestSupport.h"

namespace {

using Data::DBUtil;

// Pins down the texts DBUtil produces for database values, and how it reads a table's columns. A
// table of cases sends engine objects through the formatter for downloaded cells, where the column
// name decides whether a real keeps its fraction: 0.15 stays "0.15" under rate but becomes "0"
// under rateX or without a column. The other tests cover plain numbers, quote doubling and, on a
// real master database, table descriptions.
TEST(DBUtilTest, DownloadedCellsBecomeTheirTexts) {
  CCString text("テキスト, 'x'");
  CCDouble rate(0.15);
  CCFloat floatRate(0.15f);
  CCDouble big(1234567.0);
  CCDouble positive(2.7);
  CCDouble negative(-2.7);
  CCInteger integer(-42);
  CCDouble huge(1e30);
  CCBool yes(true);
  CCBool no(false);
  CCArray other;
  struct Case {
    const CCObject* value;
    const char* column;
    const char* expected;
  };
  const Case cases[] = {
      { &rate, "rate", "0.15" },
      { &floatRate, "rate", "0.15" },
      { &big, "dropRate", "1.23457e+06" },
      { &positive, "cardId", "2" },
      { &negative, "cardId", "-2" },
      { &rate, nullptr, "0" },
      { &integer, "effectValue", "-42" },
      { &integer, "cardId", "-42" },
      { &huge, "cardId", "9223372036854775807" },
      { &yes, "rate", "1" },
      { &no, nullptr, "0" },
      { &text, "rate", "テキスト, 'x'" },
      { &other, "cardId", "" },
      { nullptr, "cardId", "" },
      // Only the real-valued columns of the list, compared whole.
      { &rate, "rateX", "0" },
      { &rate, "skillEffectValue", "0.15" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, DBUtil::ccObjectToCcStringForAsync(c.value, c.column))
        << (c.column ? c.column : "(no column)") << " -> " << c.expected;
  }
  EXPECT_EQ("2", DBUtil::ccObjectToCcStringForQuery(&positive));
  // The query form stops at the largest 32-bit integer, while the downloaded form above stops at
  // the 64-bit one for the same 1e30.
  EXPECT_EQ("2147483647", DBUtil::ccObjectToCcStringForQuery(&huge));
  EXPECT_EQ("1", DBUtil::ccObjectToCcStringForQuery(&yes));
  EXPECT_EQ("", DBUtil::ccObjectToCcStringForQuery(&other));
}

TEST(DBUtilTest, NumbersAndLiterals) {
  EXPECT_EQ("1", DBUtil::stringFromBool(true));
  EXPECT_EQ("0", DBUtil::stringFromBool(false));
  EXPECT_EQ("4294967295", DBUtil::stringFromInt(4294967295u));
  EXPECT_EQ("18446744073709551615", DBUtil::stringFromLong(18446744073709551615ul));
  // Six significant digits are kept, so 15000000 on the next line turns to exponent form.
  EXPECT_EQ("0.333333", DBUtil::stringFromFloat(1.0f / 3.0f));
  EXPECT_EQ("1.5e+07", DBUtil::stringFromFloat(15000000.0f));
  EXPECT_EQ("it''s ''here''", DBUtil::sqlEscape("it's 'here'"));
}

class DescribeTableTest : public datatest::DataTest {};

TEST_F(DescribeTableTest, ListsTheColumnsInTableOrder) {
  masterExec("CREATE TABLE MCard (cardId INTEGER, name TEXT, rate REAL)");
  EXPECT_EQ((std::vector<std::string> { "cardId", "name", "rate" }), DBUtil::describeTable("MCard"));
  EXPECT_TRUE(DBUtil::describeTable("Missing").empty());
  // The refused name must never run as SQL: one log line shows the refusal, and the last check
  // still finds all three columns.
  EXPECT_TRUE(DBUtil::describeTable("MCard); DROP TABLE MCard; --").empty());
  EXPECT_EQ(1u, assertionsContaining("SQL name refused"));
  EXPECT_EQ(3u, DBUtil::describeTable("MCard").size());
}

}  // namespace
