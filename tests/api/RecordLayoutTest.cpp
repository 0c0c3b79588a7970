// @file The described-record reader and row copy: nested lists, absent values, clamps, renamed and uncopied fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/RecordReader.h"
#include "Classes/Work/RecordRowCopy.h"
#include "data/user/IUserStatus.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"

namespace {

// The name buffer holds 7 bytes of text and a terminating zero. The nested-list test depends on
// that size when it decodes a 9-byte name.
struct Prize {
  int rewardId { 0 };
  char name[8] {};
};

// A record of every kind the reader knows, made for this test.
struct Board {
  int level { 0 };
  int points { 0 };
  // Starts at 0, so the -1 expected after decoding a reply without this key shows that the reader
  // writes absent numbers instead of skipping them.
  int badgeId { 0 };
  int exp { 0 };
  int maxVital { 0 };
  int userId { 0 };
  unsigned int serial { 0 };
  float rate { 0.0f };
  bool open { false };
  std::string title;
  char profileMessage[512] {};
  Prize first;
  std::vector<Prize> prizes;
};

}  // namespace

namespace Work {

// The specialisation must stand in namespace Work and ahead of the code that reads a Prize,
// because Board's layout describes nested Prize records.
template <>
struct ReplyRecordLayout<Prize> {
  static const RecordLayout& get() {
    // A function-local static is built on the first call, and later calls return a reference to
    // the same object.
    static const RecordLayout layout("Prize", {
        field("rewardId", &Prize::rewardId),
        field("name", &Prize::name),
    });
    return layout;
  }
};

template <>
struct ReplyRecordLayout<Board> {
  static const RecordLayout& get() {
    // The first argument is the key looked up in the JSON. For exp that key is "experience", while
    // named("exp") gives the name used to find the field in a row.
    static const RecordLayout layout("Board", {
        field("level", &Board::level),
        field("points", &Board::points).absentAs(0).clampedTo(0, 100),
        field("badgeId", &Board::badgeId),
        field("experience", &Board::exp).named("exp"),
        field("maxVital", &Board::maxVital).notCopied(),
        field("userId", &Board::userId),
        field("serial", &Board::serial),
        field("rate", &Board::rate),
        field("open", &Board::open),
        field("title", &Board::title),
        field("profileMessage", &Board::profileMessage),
        recordField("first", &Board::first),
        recordListField("prizes", &Board::prizes),
    });
    return layout;
  }
};

}  // namespace Work

namespace {

class RecordLayoutTest : public ::testing::Test {
 protected:
  // Clears the recorded log after each test, so a later countContaining does not count messages
  // left by an earlier one.
  void TearDown() override {
    CCAutoreleasePool::getInstance()->clear();
    engine::LogRecorder::getInstance()->clear();
  }

  // Each call starts from a fresh Board, so a value in the result comes from this JSON, the absent
  // rule or the member's initialiser.
  static Board decode(const std::string& json) {
    Board board;
    Work::readRecord(CCJSONConverter::sharedConverter()->dictionaryFrom(json.c_str()), &board);
    return board;
  }
};

TEST_F(RecordLayoutTest, NestedListAndAbsentFieldsDecodeByTheDescription) {
  engine::LogRecorder::getInstance()->clear();
  // The kinds are mixed on purpose: numbers sent as text, a number sent for the text title, and a
  // bare 5 among the prize records.
  const Board board = decode(
      "{\"level\":\"12\",\"serial\":\"4000000000\",\"rate\":0.25,\"open\":\"1\",\"title\":7,"
      "\"first\":{\"rewardId\":9},"
      "\"prizes\":[{\"rewardId\":3,\"name\":\"\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\"},5,{\"rewardId\":\"4\"}]}");
  EXPECT_EQ(12, board.level);
  EXPECT_EQ(0, board.points) << "absent, with its own absent value";
  EXPECT_EQ(-1, board.badgeId) << "absent, the primitive's default";
  EXPECT_EQ(4000000000u, board.serial);
  EXPECT_FLOAT_EQ(0.25f, board.rate);
  EXPECT_TRUE(board.open);
  EXPECT_EQ("7", board.title);
  EXPECT_EQ(9, board.first.rewardId);
  EXPECT_STREQ("", board.first.name);
  // Stops the test on a wrong size, since the lines below index both elements.
  ASSERT_EQ(2u, board.prizes.size()) << "the element that is no record is skipped";
  EXPECT_EQ(3, board.prizes[0].rewardId);
  // The text is three characters of 3 bytes each. Two take 6 bytes, and the single byte left of
  // the 7 cannot hold a third, so it is dropped whole.
  EXPECT_STREQ("\xE3\x81\x82\xE3\x81\x84", board.prizes[0].name) << "cut to 7 bytes on a character boundary";
  EXPECT_EQ(4, board.prizes[1].rewardId);
  EXPECT_STREQ("", board.prizes[1].name);
  // The index counts positions in the JSON array. The record after the skipped element was at
  // position 2 there but lands at prizes[1].
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Board.prizes: element 1 is not a record"));
}

// An explicit -1 equals the default that an absent badgeId gets, yet here it is clamped to 0 like
// any value below the range.
TEST_F(RecordLayoutTest, ClampsApplyAfterTheAbsentRule) {
  const struct {
    const char* json;
    int points;
  } cases[] = {
    { "{\"points\":150}", 100 },
    { "{\"points\":-5}", 0 },
    { "{\"points\":-1}", 0 },
    { "{\"points\":null}", 0 },
    { "{\"points\":\"42\"}", 42 },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.json);
    EXPECT_EQ(test.points, decode(test.json).points);
  }
}

TEST_F(RecordLayoutTest, ListsAndNestedRecordsKeepWhatTheyHoldUnlessTheReplyHasThem) {
  Board board;
  board.prizes.push_back({ 1, "old" });
  board.first.rewardId = 5;
  // Each key holds the wrong kind, an object for the list and an array for the record, so both
  // members keep their contents.
  Work::readRecord(CCJSONConverter::sharedConverter()->dictionaryFrom("{\"prizes\":{},\"first\":[]}"), &board);
  ASSERT_EQ(1u, board.prizes.size());
  EXPECT_EQ(5, board.first.rewardId);
  Work::readRecord(CCJSONConverter::sharedConverter()->dictionaryFrom("{\"prizes\":[]}"), &board);
  EXPECT_TRUE(board.prizes.empty()) << "an empty array is an empty list";
  // A null dictionary or a null target must simply return; these calls pass by not crashing.
  Work::readRecord(nullptr, &board);
  Work::readRecord<Board>(CCJSONConverter::sharedConverter()->dictionaryFrom("{}"), nullptr);
}

TEST_F(RecordLayoutTest, CopyIntoARowMatchesFieldsByNameAndKeepsTheRowsOwn) {
  // maxVital is sent as 120 so that a wrong copy would show against the row's 50. The
  // 600-character message is cut to 511 by the 512-byte buffer.
  Board board = decode("{\"level\":30,\"badgeId\":4,\"experience\":77,\"maxVital\":120,\"userId\":501,"
                       "\"profileMessage\":\"" + std::string(600, 'p') + "\"}");
  IUserStatus row;
  row.deckFrontMaxLines = 3;
  row.maxVital = 50;
  row.kizunaPoint = 8;
  Work::copyRecordIntoRow(&row, &board);
  EXPECT_EQ(30, row.level);
  EXPECT_EQ(4, row.badgeId);
  EXPECT_EQ(77, row.exp) << "a renamed field matches the row by its name";
  EXPECT_EQ(50, row.maxVital) << "a field marked uncopied leaves the row's";
  EXPECT_EQ(3, row.deckFrontMaxLines) << "the row's own field stays";
  EXPECT_EQ(8, row.kizunaPoint) << "a column the record lacks stays";
  EXPECT_EQ(511u, std::string(row.profileMessage).size());

  // The template arguments are spelled out because nullptr gives the compiler no type to deduce.
  // The level checked afterwards must still be 30.
  Work::copyRecordIntoRow<IUserStatus, Board>(&row, nullptr);
  Work::copyRecordIntoRow<IUserStatus, Board>(nullptr, &board);
  EXPECT_EQ(30, row.level);
}

}  // namespace
