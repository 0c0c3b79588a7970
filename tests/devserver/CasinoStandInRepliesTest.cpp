// @file The stand-in server's casino replies, read as the game reads them: the game start names the casino tables, whose rows hold one dealer, one open poker game with two tables and its lines, and the five casino answers decode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/CasinoRecords.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoGame.h"
#include "data/master/casino/MCasinoSerif.h"
#include "data/master/casino/MCasinoTable.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "tests/devserver/StandInRepliesKit.h"

namespace {

const std::string kMain = GAME_DEV_SERVER_REPLIES;

// Binds the shared reply helpers to the single main folder, so the tests give only a path or a row
// type.
class CasinoStandInRepliesTest : public ::testing::Test {
 protected:
  // Objects left in the autorelease pool go away here, so a pointer to a reply should not be kept
  // beyond its test.
  void TearDown() override { CCAutoreleasePool::getInstance()->clear(); }

  static CCDictionary* replyOf(const char* path, const std::string& body = "{}") {
    return standin::replyOf({ kMain }, path, body);
  }
  static std::string textOf(CCObject* value) { return standin::textOf(value); }
  template <class Row>
  static std::vector<Row> masterRows() {
    return standin::masterRows<Row>({ kMain });
  }
};

TEST_F(CasinoStandInRepliesTest, TheGameStartNamesTheCasinoTablesAndTheirRowsMakeOneOpenPokerGame) {
  CCDictionary* start = replyOf("/data/gamestart/get2/");
  ASSERT_NE(nullptr, start);
  // A missing or wrongly typed list becomes null. The loop then adds nothing, and each table name
  // below fails its own check instead of the test crashing.
  auto* names = dynamic_cast<CCArray*>(start->objectForKey("masterNameSet"));
  std::vector<std::string> listed;
  for (unsigned i = 0; names && i < names->count(); ++i) listed.push_back(textOf(names->objectAtIndex(i)));
  for (const char* table : { "MCasino", "MCasinoGame", "MCasinoTable", "MCasinoSerif" }) {
    EXPECT_NE(listed.end(), std::find(listed.begin(), listed.end(), table)) << table;
  }

  const std::vector<MCasino> dealers = masterRows<MCasino>();
  // The row counts are asserted, not just expected, because the lines after them index the first
  // row.
  ASSERT_EQ(1u, dealers.size());
  EXPECT_EQ(1, dealers[0].casinoId);
  const std::vector<MCasinoGame> games = masterRows<MCasinoGame>();
  ASSERT_EQ(1u, games.size());
  EXPECT_EQ(1, games[0].gameType);
  // A fixed moment stands for now, so the open period does not depend on the day the tests run.
  // Both ends may equal it.
  const long served = ZelvothTime::getTimeFromAPIFormatJST("2026-12-30T12:00:00");
  EXPECT_LE(ZelvothTime::getTimeFromAPIFormatJST(games[0].startDatetime), served);
  EXPECT_GE(ZelvothTime::getTimeFromAPIFormatJST(games[0].endDatetime), served) << "open at the stand-in's time";
  const std::vector<MCasinoTable> tables = masterRows<MCasinoTable>();
  ASSERT_EQ(2u, tables.size());
  // A table whose casinoGameId names another game would not belong to the open one, so both must
  // carry the id of the single game row.
  for (const MCasinoTable& table : tables) EXPECT_EQ(games[0].casinoGameId, table.casinoGameId);
  const std::vector<MCasinoSerif> lines = masterRows<MCasinoSerif>();
  ASSERT_GE(lines.size(), 2u);
  // Lines are tied to the dealer by characterId, not by casinoId.
  for (const MCasinoSerif& line : lines) EXPECT_EQ(dealers[0].characterId, line.characterId);
}

TEST_F(CasinoStandInRepliesTest, TheCasinoAnswersDecode) {
  Work::ApiCasinoTopParam top;
  Work::WorkParameter::getApiCasinoTopParamFromCCDictionary(replyOf("/casino/top/"), &top);
  EXPECT_GT(top.chipCount, 0);
  Work::ApiCasinoPokerStartParam deal;
  Work::WorkParameter::getApiCasinoPokerStartParamFromCCDictionary(replyOf("/casino/poker/start/"), &deal);
  // One deal carries ten cards in a single list.
  EXPECT_EQ(10u, deal.cardList.size());
  Work::ApiCasinoPokerResultParam result;
  Work::WorkParameter::getApiCasinoPokerResultParamFromCCDictionary(replyOf("/casino/poker/result/"), &result);
  EXPECT_EQ(ZelvothCommon::ThreeCard, result.handType);
  // The three of a kind must also pay: with no chips won there would be nothing to take into the
  // double-up, and the two answers that follow would not fit this one.
  EXPECT_GT(result.winChipCount, 0) << "a won hand offers the double-up";
  Work::ApiCasinoDoubleUpStartParam round;
  Work::WorkParameter::getApiCasinoDoubleUpStartParamFromCCDictionary(replyOf("/casino/doubleup/start/"), &round);
  EXPECT_EQ(1, round.doubleupResult.gameType);
  // Both cards need a number above zero, so an answer with only one of them filled in fails.
  EXPECT_GT(round.doubleupResult.highCard.no, 0);
  EXPECT_GT(round.doubleupResult.lowCard.no, 0);
  Work::ApiCasinoDoubleUpEndParam end;
  Work::WorkParameter::getApiCasinoDoubleUpEndParamFromCCDictionary(replyOf("/casino/doubleup/end/"), &end);
  EXPECT_GT(end.chipCount, 0);
}

}  // namespace
