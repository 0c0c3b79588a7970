// @file Rows read straight from the statement by field kind, compared field by field with rows read through texts.
#include <cstring>
#include <string>
#include <vector>

#include "data/db/MasterDB.h"
#include "data/db/OtherDB.h"
#include "data/local/DeviceTable.h"
#include "data/master/MasterTable.h"
#include "data/master/RowFiller.h"
#include "tests/data/DataTestSupport.h"

namespace {

struct TypedRow {
  int number {};
  float real {};
  double wide {};
  bool flag {};
  unsigned int count {};
  char code[8] {};
  std::string whole;
  int stamp {};
  int absent {};
};

}  // namespace

namespace Data {
template <>
struct MasterRowLayout<TypedRow> {
  static const TableLayout& get() {
    static const TableLayout layout("Typed", {
        field("number", &TypedRow::number),
        field("real", &TypedRow::real),
        field("wide", &TypedRow::wide),
        field("flag", &TypedRow::flag),
        field("count", &TypedRow::count),
        field("code", &TypedRow::code),
        field("whole", &TypedRow::whole),
        gameTimeField("stamp", &TypedRow::stamp),
        field("absent", &TypedRow::absent),
    });
    return layout;
  }
};
}  // namespace Data

namespace {

using TypedRowReadTest = datatest::DataTest;

// Declared types give integer, real and text storage; `count` and `whole` have none, so they
// keep what they are given.
const char* const kCreate =
    "CREATE TABLE Typed (number INTEGER, real REAL, wide REAL, flag INTEGER, count, code TEXT, whole, stamp TEXT)";

// One row each, as SQL values: integers, reals, texts, NULLs and blobs in every column.
const char* const kRows[] = {
    "12, 1.25, -0.5, 1, 7, 'abc', 'whole', '2020-01-02T03:04:05'",
    "-12, -3.5, 2.75, 0, -3, '12345あ', 'あいう', ''",
    "99999999999, 1e20, 1e-5, 2, 5e10, 'あいう', 12.5, NULL",
    "-99999999999, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
    "-2147483649, '1.5x', 'x', '-0', '12.9', '1é23456', '', '2024-03-01T12:34:56'",
    "'99999999999999999999', '  7', ' 8 ', 0.5, 9223372036854775807, '12345678', 'long text', 'not a time'",
    "1.0e20, 2147483648, -1e300, -1, -9223372036854775808, 42, 3.75, 20200102",
    "X'3132', X'33', X'2D34', X'31', X'35', X'41420043', X'4100', X'32'",
    "'  42abc', '', '', '', '', '', NULL, '2020-01-02T03:04:05+09:00'",
};

void expectSameRow(const TypedRow& expected, const TypedRow& actual, const std::string& label) {
  EXPECT_EQ(expected.number, actual.number) << label;
  EXPECT_EQ(0, std::memcmp(&expected.real, &actual.real, sizeof actual.real)) << label << " " << actual.real;
  EXPECT_EQ(0, std::memcmp(&expected.wide, &actual.wide, sizeof actual.wide)) << label << " " << actual.wide;
  EXPECT_EQ(expected.flag, actual.flag) << label;
  EXPECT_EQ(expected.count, actual.count) << label;
  EXPECT_EQ(0, std::memcmp(expected.code, actual.code, sizeof actual.code)) << label << " " << actual.code;
  EXPECT_EQ(expected.whole, actual.whole) << label;
  EXPECT_EQ(expected.stamp, actual.stamp) << label;
  EXPECT_EQ(0, actual.absent) << label;
}

// The text path: every column as text into a map, then filled from the map.
std::vector<TypedRow> readThroughTexts() {
  std::vector<TypedRow> rows;
  for (const Data::STRMAP& values : Data::MasterDB::sharedDB()->getListFromQueryString("SELECT * FROM Typed")) {
    rows.emplace_back();
    Data::RowFiller::fillFromMap(Data::MasterRowLayout<TypedRow>::get(), values, &rows.back());
  }
  return rows;
}

TEST_F(TypedRowReadTest, EveryFieldReadsAsItsTextReads) {
  masterExec(kCreate);
  for (const char* row : kRows) masterExec(std::string("INSERT INTO Typed VALUES (") + row + ")");
  const std::vector<TypedRow> expected = readThroughTexts();
  Data::MasterTable<TypedRow> holder;
  holder.load();
  const std::vector<TypedRow*> loaded = holder.pointers();
  ASSERT_EQ(std::size(kRows), expected.size());
  ASSERT_EQ(expected.size(), loaded.size());
  for (size_t i = 0; i < loaded.size(); ++i) expectSameRow(expected[i], *loaded[i], kRows[i]);

  // A few readings spelled out, so that both paths are not wrong together.
  EXPECT_EQ(2147483647, loaded[2]->number);
  EXPECT_EQ(4294967295u, loaded[2]->count);
  EXPECT_EQ(-2147483647 - 1, loaded[3]->number);
  EXPECT_EQ(1, loaded[6]->number);  // a real's leading digits, "1.0e+20"
  EXPECT_STREQ("12345", loaded[1]->code);
  EXPECT_STREQ("1é2345", loaded[4]->code);
  EXPECT_STREQ("1234567", loaded[5]->code);
  EXPECT_EQ(12, loaded[7]->number);
  EXPECT_EQ(42, loaded[8]->number);
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) ADD_FAILURE() << line;
}

// The device database's tables are read the same way: the same rows stored in other.db load
// into a device table field for field as they read through texts.
TEST_F(TypedRowReadTest, ADeviceTableReadsEveryFieldAsItsTextReads) {
  ASSERT_EQ(1, Data::OtherDB::execQueryString(kCreate));
  for (const char* row : kRows) {
    ASSERT_EQ(1, Data::OtherDB::execQueryString(std::string("INSERT INTO Typed VALUES (") + row + ")"));
  }
  std::vector<TypedRow> expected;
  for (const Data::STRMAP& values : Data::OtherDB::getListFromQueryString("SELECT * FROM Typed")) {
    expected.emplace_back();
    Data::RowFiller::fillFromMap(Data::MasterRowLayout<TypedRow>::get(), values, &expected.back());
  }
  Data::DeviceTable<TypedRow> table(kCreate, Data::NumberText::Signed);
  table.load();
  const std::vector<TypedRow*> loaded = table.pointers();
  ASSERT_EQ(std::size(kRows), expected.size());
  ASSERT_EQ(expected.size(), loaded.size());
  for (size_t i = 0; i < loaded.size(); ++i) expectSameRow(expected[i], *loaded[i], kRows[i]);
  EXPECT_EQ(2147483647, loaded[2]->number);
  EXPECT_STREQ("1é2345", loaded[4]->code);
  for (const auto& line : engine::LogRecorder::getInstance()->assertions()) ADD_FAILURE() << line;
}

// A column whose name comes twice keeps the last one, as the row map does.
struct SecondNumberLayout {
  static const Data::TableLayout& get() {
    static const Data::TableLayout layout("Typed", { Data::field("number", &TypedRow::number) }, {},
                                          "SELECT number, number * 2 AS number FROM Typed");
    return layout;
  }
};

TEST_F(TypedRowReadTest, ARepeatedColumnNameReadsItsLastColumn) {
  masterExec(kCreate);
  masterExec("INSERT INTO Typed (number) VALUES (21)");
  Data::MasterTable<TypedRow, SecondNumberLayout> holder;
  holder.load();
  ASSERT_EQ(1u, holder.size());
  EXPECT_EQ(42, holder.pointers()[0]->number);
}

// A real is read as stored, where its text keeps only 15 significant digits.
TEST_F(TypedRowReadTest, ARealKeepsItsStoredDigits) {
  masterExec(kCreate);
  masterExec("INSERT INTO Typed (wide, count) VALUES (0.1 + 0.2, 2.9999999999999996)");
  Data::MasterTable<TypedRow> holder;
  holder.load();
  ASSERT_EQ(1u, holder.size());
  EXPECT_EQ(0.1 + 0.2, holder.pointers()[0]->wide);
  EXPECT_EQ(2u, holder.pointers()[0]->count);
  EXPECT_EQ(0.3, readThroughTexts()[0].wide);
}

TEST_F(TypedRowReadTest, AMissingTableLoadsNothingWithALoggedError) {
  Data::MasterTable<TypedRow> holder;
  holder.load();
  EXPECT_TRUE(holder.empty());
  EXPECT_EQ(1u, assertionsContaining("no such table: Typed"));
}

}  // namespace
