// @file The one loader of master rows: field kinds, cut texts and missing columns.
#include "data/master/RowFiller.h"

#include <cstring>
#include <string>

#include "Classes/core/ZelvothTime.h"
#include "tests/data/DataTestSupport.h"

namespace {

using Data::RowFiller;

// Fills a sample row, with one field of each kind, from maps of column texts and checks what each
// text becomes. The layout ties each column to its field and names `number` and `code` as the key;
// filled() runs a map through it and hands back the row for the tests to compare. A number is read
// as far as its text is numeric, and a column absent from the map leaves its field zero or empty.
// The cutting of long texts is also tested alone, on a bare buffer.
struct SampleRow {
  int number {};
  float real {};
  double wide {};
  bool flag {};
  unsigned int count {};
  char code[8] {};
  std::string whole;
  int when {};
};

}  // namespace

namespace Data {
template <>
struct MasterRowLayout<SampleRow> {
  static const TableLayout& get() {
    static const TableLayout layout("Sample", {
        field("number", &SampleRow::number),
        field("real", &SampleRow::real),
        field("wide", &SampleRow::wide),
        field("flag", &SampleRow::flag),
        field("count", &SampleRow::count),
        field("code", &SampleRow::code),
        field("whole", &SampleRow::whole),
        gameTimeField("when", &SampleRow::when),
    }, { "number", "code" });
    return layout;
  }
};
}  // namespace Data

namespace {

SampleRow filled(const Data::STRMAP& values) {
  SampleRow row;
  RowFiller::fillFromMap(Data::MasterRowLayout<SampleRow>::get(), values, &row);
  return row;
}

TEST(RowFillerTest, EachKindReadsItsColumn) {
  // The junk after a number is dropped: "-12abc" gives -12 and "12.9" gives 12 in the unsigned
  // field. Any nonzero flag such as "2" is true, and `extra`, which the layout does not name, is
  // passed over.
  const SampleRow row = filled({ { "number", "-12abc" }, { "real", "1.25" }, { "wide", "-0.5" }, { "flag", "2" },
                                 { "count", "12.9" }, { "code", "abc" }, { "whole", std::string(300, 'w') },
                                 { "when", "2020-01-02T03:04:05" }, { "extra", "ignored" } });
  EXPECT_EQ(-12, row.number);
  EXPECT_FLOAT_EQ(1.25f, row.real);
  EXPECT_DOUBLE_EQ(-0.5, row.wide);
  EXPECT_TRUE(row.flag);
  EXPECT_EQ(12u, row.count);
  EXPECT_STREQ("abc", row.code);
  EXPECT_EQ(300u, row.whole.size());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2020-01-02T03:04:05"), row.when);
  EXPECT_EQ("2020-01-02T03:04:05", ZelvothTime::getAPIFormat(row.when));
}

TEST(RowFillerTest, MissingColumnsAndOddTextsGiveZeroes) {
  const SampleRow missing = filled({});
  EXPECT_EQ(0, missing.number);
  EXPECT_EQ(0.0f, missing.real);
  EXPECT_FALSE(missing.flag);
  EXPECT_EQ(0u, missing.count);
  EXPECT_STREQ("", missing.code);
  EXPECT_EQ("", missing.whole);
  EXPECT_EQ(0, missing.when);

  // Out-of-range integers stop at the nearest limit instead of wrapping: 99999999999 becomes
  // 2147483647, and -3 becomes 0 in the unsigned field.
  const SampleRow odd = filled({ { "number", "99999999999" }, { "flag", "0" }, { "count", "-3" }, { "real", "x" } });
  EXPECT_EQ(2147483647, odd.number);
  EXPECT_FALSE(odd.flag);
  EXPECT_EQ(0u, odd.count);
  EXPECT_EQ(0.0f, odd.real);
  EXPECT_EQ(4294967295u, RowFiller::parseUnsigned("5e10"));
}

// Real texts are decimals only, as the story scripts' reals: the C library's hexadecimal,
// infinities and NaN read 0 in every real kind, and a float field holds 0 for a value beyond it.
TEST(RowFillerTest, RealTextsAreReadAsDecimalsOnly) {
  // Leading space is skipped and the exponent counts, so " 2.5e1x" is 2.5 times 10, and the x ends
  // the number.
  const SampleRow decimal = filled({ { "real", " 2.5e1x" }, { "wide", "-.5" }, { "count", "7." } });
  EXPECT_EQ(25.0f, decimal.real);
  EXPECT_EQ(-0.5, decimal.wide);
  EXPECT_EQ(7u, decimal.count);
  // "0x10" stops after its first 0. "1e400" is too large even for a double and gives 0 in the
  // unsigned field too, unlike "5e10", which stops at 4294967295.
  for (const char* text : { "0x10", "inf", "-nan", "1e400" }) {
    const SampleRow odd = filled({ { "real", text }, { "wide", text }, { "count", text } });
    EXPECT_EQ(0.0f, odd.real) << text;
    EXPECT_EQ(0.0, odd.wide) << text;
    EXPECT_EQ(0u, odd.count) << text;
  }
  // A float reaches about 3.4e38 and a double about 1.8e308, so the same text is lost in one field
  // and kept in the other.
  const SampleRow wide = filled({ { "real", "-1e39" }, { "wide", "-1e39" } });
  EXPECT_EQ(0.0f, wide.real) << "beyond a float";
  EXPECT_EQ(-1e39, wide.wide);
}

// A text longer than its field keeps N-1 bytes, less the bytes of a character cut in two.
TEST(RowFillerTest, TextsAreCutOnCharacterBoundaries) {
  struct Case {
    std::string value;
    std::string kept;
  };
  const Case cases[] = {
      { "1234567", "1234567" },
      { "12345678", "1234567" },
      { "123456789012", "1234567" },
      { "12345あ", "12345" },      // the 3-byte character would end at byte 8
      { "1234あ", "1234あ" },       // ends exactly at byte 7
      { "あいう", "あい" },
      { "1é23456", "1é2345" },
      { "", "" },
  };
  for (const Case& c : cases) {
    char field[8];
    // The buffer starts without any terminator, so the comparison below holds only if copyText
    // writes its own.
    std::memset(field, 'z', sizeof field);
    RowFiller::copyText(field, sizeof field, c.value);
    EXPECT_EQ(c.kept, std::string(field)) << c.value;
  }
}

TEST(RowFillerTest, KeysCompareTheirFieldsOnly) {
  const auto& layout = Data::MasterRowLayout<SampleRow>::get();
  SampleRow a = filled({ { "number", "1" }, { "code", "k" }, { "real", "1" } });
  // The rows differ in `real` alone, which is not a key field, so they still count as the same
  // key.
  SampleRow b = filled({ { "number", "1" }, { "code", "k" }, { "real", "2" } });
  EXPECT_TRUE(layout.sameKey(&a, &b));
  // `number` is still equal here: one differing key field is enough to tell the rows apart.
  b.code[0] = 'j';
  EXPECT_FALSE(layout.sameKey(&a, &b));
  EXPECT_EQ("SELECT * FROM Sample", layout.query());
}

}  // namespace
