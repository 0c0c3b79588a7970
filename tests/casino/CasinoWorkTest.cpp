// @file The casino work over loopback: paths and bodies, the indicator, result codes and resends, what the answers write, and the master-data queries.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/CasinoWork/CasinoWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "data/master/casino/MCasino.h"
#include "data/master/casino/MCasinoDoubleup.h"
#include "data/master/casino/MCasinoDoubleupRate.h"
#include "data/master/casino/MCasinoFever.h"
#include "data/master/casino/MCasinoFeverTable.h"
#include "data/master/casino/MCasinoGame.h"
#include "data/master/casino/MCasinoSerif.h"
#include "data/master/casino/MCasinoTable.h"
#include "data/master/casino/MPoker.h"
#include "data/master/casino/MPokerHandCorrect.h"
#include "data/master/casino/MPokerHandOdds.h"
#include "data/user/IUserCasinoTable.h"
#include "data/user/IUserMoney.h"
#include "data/user/MyUserData.h"
#include "data/work/CasinoDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/casino/CasinoTestKit.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

// These numbers name the request kinds. The tests hand them to pathOf to get the path a kind is
// sent to, and the step loops use the same values to choose which method to call.
constexpr int kTop = 259;
constexpr int kPokerStart = 260;
constexpr int kPokerResult = 261;
constexpr int kDoubleUpStart = 262;
constexpr int kDoubleUpEnd = 263;
// Matched as a piece of logged text, so any change to the wording the client logs must be repeated
// here, or pumpUntilGivenUp runs through all its rounds.
constexpr const char* kGiveUp = "通信エラーが発生しました。タイトル画面へ戻ります";

// Records each callback in the order it arrives. Errors are kept apart from events, so a request
// that fails once and then succeeds leaves one entry in each list.
struct CasinoAnswers : Work::CasinoWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  Work::ApiCasinoTopParam top;
  void callbackApiCasinoTop(Work::ApiCasinoTopParam param) override {
    events.push_back("top");
    top = std::move(param);
  }
  void callbackApiPokerStart(Work::ApiCasinoPokerStartParam) override { events.push_back("pokerStart"); }
  void callbackApiPokerResult(Work::ApiCasinoPokerResultParam) override { events.push_back("pokerResult"); }
  void callbackApiDoubleUpStart(Work::ApiCasinoDoubleUpStartParam) override { events.push_back("doubleUpStart"); }
  void callbackApiDoubleUpEnd(Work::ApiCasinoDoubleUpEndParam) override { events.push_back("doubleUpEnd"); }
  void callbackApiError(int code, std::string message) override { errors.emplace_back(code, message); }
};

Work::Trump card(int suit, int no) { return Work::Trump { suit, no }; }

// Builds one player table row as JSON, in the shape the answers carry. The fixed text takes 112
// characters and the four ints at most 11 each, so 200 is enough; snprintf would cut a longer row
// without notice, so count again when adding members.
std::string tableRow(int userId, int tableId, int highScore, int totalEarn) {
  char text[200];
  std::snprintf(text, sizeof text,
                "{\"userId\":%d,\"casinoGameTableId\":%d,\"highScore\":%d,\"totalPaid\":0,\"totalEarn\":%d,"
                "\"updateDatetime\":\"\",\"insertDatetime\":\"\"}",
                userId, tableId, highScore, totalEarn);
  return text;
}

// Fixture for requests answered by the loopback server. It swaps the platform's indicator hooks
// for recorders and listens as the work's delegate; both are undone in TearDown.
class CasinoWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    casinotest::createCasinoTables();
    Network::ClientPlatform& platform = Network::ClientPlatform::get();
    // The platform object is shared by the whole process, so the hooks found here are kept and put
    // back afterwards.
    m_show = platform.showLoadingIndicator;
    m_hide = platform.hideLoadingIndicator;
    // Both lambdas capture this fixture, so they must not stay installed once the test object is
    // gone.
    platform.showLoadingIndicator = [this](bool, bool) { m_indicator.push_back("show"); };
    platform.hideLoadingIndicator = [this] { m_indicator.push_back("hide"); };
    m_work.setDelegate(&m_answers);
  }
  void TearDown() override {
    m_work.setDelegate(nullptr);
    Network::ClientPlatform::get().showLoadingIndicator = m_show;
    Network::ClientPlatform::get().hideLoadingIndicator = m_hide;
    // The manager is a singleton; without this, casino data stored by one test would still be
    // there for the next.
    Data::GameDataManager::sharedManager()->clearAll();
    apitest::ApiTest::TearDown();
  }

  // Counts matching entries, so a test can tell a message logged once from one that was repeated.
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  static int me() { return Data::MyUserData::getMyUserId(); }
  static int chips() { return Work::UserRowStore::cachedMoney().chip; }
  // Expected keys of a request body: those of the default request dictionary, then the request's
  // own. The vectors are compared element by element, so extra must follow the order in which
  // keysOf lists them.
  static std::vector<std::string> commonKeysAnd(std::vector<std::string> extra) {
    std::vector<std::string> keys = keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
        Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
    keys.insert(keys.end(), extra.begin(), extra.end());
    return keys;
  }
  // Several rounds let a resend go out and be answered within one call, which is why the failure
  // tests ask for 3 or 4. The download data is cleared only after the last round.
  void pumpAnswer(int rounds = 1) {
    pump(rounds);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  // Stops as soon as the message is in the log. The limit of 60 rounds turns a message that never
  // comes into a failed expectation instead of an endless loop.
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && logged(kGiveUp) == 0; ++round) pump();
  }
  // Reads a card list back as suit and number pairs, in sent order. A null body, a missing key or
  // a value that is not an array gives an empty list.
  static std::vector<std::pair<double, double>> cardsOf(CCDictionary* body, const char* key) {
    std::vector<std::pair<double, double>> cards;
    auto* list = body ? dynamic_cast<CCArray*>(body->objectForKey(key)) : nullptr;
    for (unsigned index = 0; list && index < list->count(); ++index) {
      auto* entry = dynamic_cast<CCDictionary*>(list->objectAtIndex(index));
      cards.emplace_back(numberOf(entry, "suit"), numberOf(entry, "no"));
    }
    return cards;
  }

  // Declared before the work that points to it: members are destroyed in reverse order, so the
  // delegate outlives m_work.
  CasinoAnswers m_answers;
  Work::CasinoWork m_work;
  std::vector<std::string> m_indicator;

 private:
  std::function<void(bool, bool)> m_show;
  std::function<void()> m_hide;
};

TEST_F(CasinoWorkTest, EachRequestGoesToItsPathWithItsBodyAndOnlyTopAndStartShowTheIndicator) {
  // One plain success serves all five paths, since this test looks at what is sent rather than at
  // what the answers write.
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  const std::vector<std::pair<std::string, int>> steps {
    { "top", kTop }, { "pokerStart", kPokerStart }, { "pokerResult", kPokerResult },
    { "doubleUpStart", kDoubleUpStart }, { "doubleUpEnd", kDoubleUpEnd },
  };
  std::vector<size_t> shown;
  for (const auto& step : steps) {
    // The recorder is never emptied, so the growth during one step tells what that request did: 2
    // for a show and a hide, 0 for neither.
    const size_t before = m_indicator.size();
    if (step.second == kTop) m_work.ApiRequestCasinoTop();
    if (step.second == kPokerStart) m_work.ApiRequestPokerStart(7, 2);
    if (step.second == kPokerResult) {
      // Suits and numbers are deliberately unsorted, so a body that reordered the hand or swapped
      // the two fields would not match.
      m_work.ApiRequestPokerResult(7, { card(3, 1), card(1, 13), card(2, 2), card(4, 11), card(1, 5) });
    }
    if (step.second == kDoubleUpStart) m_work.ApiRequestDoubleUpStart(1, 7, card(2, 9));
    if (step.second == kDoubleUpEnd) m_work.ApiRequestDoubleUpEnd(1, 7);
    // Each request is answered before the next one goes out; this ties the indicator count to its
    // step and fixes the order of the events.
    pumpAnswer();
    shown.push_back(m_indicator.size() - before);
  }
  EXPECT_EQ((std::vector<std::string> { "top", "pokerStart", "pokerResult", "doubleUpStart", "doubleUpEnd" }),
            m_answers.events);
  EXPECT_EQ((std::vector<size_t> { 2, 2, 0, 0, 0 }), shown) << "show and hide for the top and the start only";

  EXPECT_EQ("/casino/top/", pathOf(kTop));
  // The top request adds nothing of its own to the common keys.
  EXPECT_EQ(commonKeysAnd({}), keysOf(bodyOf(pathOf(kTop))));
  CCDictionary* start = bodyOf(pathOf(kPokerStart));
  EXPECT_EQ("/casino/poker/start/", pathOf(kPokerStart));
  EXPECT_EQ(commonKeysAnd({ "casinoGameTableId", "doubleupType" }), keysOf(start));
  EXPECT_EQ(7.0, numberOf(start, "casinoGameTableId"));
  EXPECT_EQ(2.0, numberOf(start, "doubleupType"));
  CCDictionary* result = bodyOf(pathOf(kPokerResult));
  EXPECT_EQ("/casino/poker/result/", pathOf(kPokerResult));
  EXPECT_EQ(commonKeysAnd({ "casinoGameTableId", "cardList" }), keysOf(result));
  EXPECT_EQ((std::vector<std::pair<double, double>> { { 3, 1 }, { 1, 13 }, { 2, 2 }, { 4, 11 }, { 1, 5 } }),
            cardsOf(result, "cardList"));
  CCDictionary* doubleUp = bodyOf(pathOf(kDoubleUpStart));
  EXPECT_EQ("/casino/doubleup/start/", pathOf(kDoubleUpStart));
  EXPECT_EQ(commonKeysAnd({ "gameType", "casinoGameTableId", "baseCard" }), keysOf(doubleUp));
  // The base card travels as a nested dictionary, not as two flat members of the body.
  auto* base = dynamic_cast<CCDictionary*>(doubleUp->objectForKey("baseCard"));
  ASSERT_NE(nullptr, base);
  EXPECT_EQ(2.0, numberOf(base, "suit"));
  EXPECT_EQ(9.0, numberOf(base, "no"));
  CCDictionary* end = bodyOf(pathOf(kDoubleUpEnd));
  EXPECT_EQ("/casino/doubleup/end/", pathOf(kDoubleUpEnd));
  EXPECT_EQ(commonKeysAnd({ "gameType", "casinoGameTableId" }), keysOf(end));
  EXPECT_EQ(1.0, numberOf(end, "gameType"));
}

TEST_F(CasinoWorkTest, AFirstRoundBaseCardIsNotSent) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  // A zero in either field is enough to leave the card out: suit 0 with number 5, suit 3 with
  // number 0, and both zero all give a body without baseCard.
  const std::vector<Work::Trump> firstRound { card(0, 5), card(3, 0), card(0, 0) };
  for (size_t index = 0; index < firstRound.size(); ++index) {
    m_work.ApiRequestDoubleUpStart(1, 7, firstRound[index]);
    pumpAnswer();
    // All three requests share one path, so the index picks the body sent in this turn of the
    // loop.
    CCDictionary* body = bodyOf(pathOf(kDoubleUpStart), index);
    ASSERT_NE(nullptr, body) << index;
    EXPECT_EQ(commonKeysAnd({ "gameType", "casinoGameTableId" }), keysOf(body)) << index;
  }
}

TEST_F(CasinoWorkTest, ResultCodesTenThousandTwoAndFiveAreNotResentOthersAre) {
  for (int code : { 10002, 10005 }) {
    m_answers.errors.clear();
    // A standing reply rather than a queued one: an unwanted resend would be answered as well, and
    // would show up in the send count during the four rounds.
    m_server.setReply(pathOf(kPokerStart), LoopbackReply::json(codeReply(code, "\"errorMessage\":\"満席です\"")));
    // Both codes use the same path and its count keeps growing, so the check is on the increase of
    // one.
    const size_t before = m_server.sendCount(pathOf(kPokerStart));
    m_work.ApiRequestPokerStart(7, 2);
    pumpAnswer(4);
    EXPECT_EQ(before + 1, m_server.sendCount(pathOf(kPokerStart))) << code;
    ASSERT_EQ(1u, m_answers.errors.size()) << code;
    EXPECT_EQ(code, m_answers.errors[0].first);
    EXPECT_EQ("満席です", m_answers.errors[0].second);
  }
  m_answers.errors.clear();
  // The queued replies are used up in order, so the first send gets the error and the resend gets
  // the success.
  m_server.queueReply(pathOf(kPokerResult), LoopbackReply::json(codeReply(20399, "\"errorMessage\":\"もう一度\"")));
  m_server.queueReply(pathOf(kPokerResult), LoopbackReply::json(okReply()));
  m_work.ApiRequestPokerResult(7, { card(1, 1), card(1, 2), card(1, 3), card(1, 4), card(1, 5) });
  pumpAnswer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kPokerResult)));
  // The resend must carry the same hand as the first send.
  EXPECT_EQ(cardsOf(bodyOf(pathOf(kPokerResult), 0), "cardList"), cardsOf(bodyOf(pathOf(kPokerResult), 1), "cardList"));
  // The delegate hears of the error even though the request is sent again, and the success then
  // arrives as a normal event.
  ASSERT_EQ(1u, m_answers.errors.size());
  EXPECT_EQ(20399, m_answers.errors[0].first);
  EXPECT_EQ(std::vector<std::string> { "pokerResult" }, m_answers.events);
}

TEST_F(CasinoWorkTest, TransportFailuresResendUntilTheSixthLeadsToTheTitleWithoutLoggingCredentials) {
  // One failure followed by a success: two sends, one event, and the retry count back at 0, so
  // earlier failures do not shorten the next request's allowance.
  m_server.queueReply(pathOf(kDoubleUpEnd), LoopbackReply::error(500));
  m_server.queueReply(pathOf(kDoubleUpEnd), LoopbackReply::json(okReply("\"chipCount\":40")));
  m_work.ApiRequestDoubleUpEnd(1, 7);
  pumpAnswer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(kDoubleUpEnd)));
  EXPECT_EQ(std::vector<std::string> { "doubleUpEnd" }, m_answers.events);
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_GE(logged("CasinoWork"), 1u) << "the error dictionary is written";

  // From here on each send to the top path fails, which drives the count to its limit.
  m_server.setReply(pathOf(kTop), LoopbackReply::error(500));
  ASSERT_TRUE(m_work.ApiRequestCasinoTop());
  pumpUntilGivenUp();
  // These extra rounds come after giving up; a seventh send would have time to go out and break
  // the count of 6.
  pumpAnswer(3);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kTop))) << "the request and five resends; no further one goes out";
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged(kGiveUp));
  // Giving up resets the count too, not only a success.
  EXPECT_EQ(0, m_work.getRetryCount());
  // Checked last, after both failure runs have written to the log.
  EXPECT_FALSE(apitest::leaked("signature-1"));
  EXPECT_FALSE(apitest::leaked("session-1"));
}

TEST_F(CasinoWorkTest, ErrorAnswersAndTransportFailuresCountTogetherInARow) {
  // Three error answers and three transport failures alternate. Counted separately, each kind
  // would reach only 3 and the client would not give up; counted together, the sixth failure in a
  // row ends it.
  m_server.queueReply(pathOf(kPokerStart), LoopbackReply::json(codeReply(20399)));
  m_server.queueReply(pathOf(kPokerStart), LoopbackReply::error(500));
  m_server.queueReply(pathOf(kPokerStart), LoopbackReply::json(codeReply(20399)));
  m_server.queueReply(pathOf(kPokerStart), LoopbackReply::error(500));
  m_server.queueReply(pathOf(kPokerStart), LoopbackReply::json(codeReply(20399)));
  m_server.queueReply(pathOf(kPokerStart), LoopbackReply::error(500));
  m_work.ApiRequestPokerStart(7, 2);
  pumpUntilGivenUp();
  pumpAnswer(3);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kPokerStart)));
  EXPECT_EQ(1u, logged(kGiveUp));
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
}

TEST_F(CasinoWorkTest, AnswersWriteThePlayersOwnTableRowsAndOnlyTopStartAndEndSetTheChips) {
  // The player's choice is stored before the top answer arrives. The answer has to fill in the top
  // part and leave these three ids as they are.
  Data::CasinoGameData chosen;
  chosen.casinoId = 3;
  chosen.casinoGameId = 2;
  chosen.casinoGameTableId = 7;
  Data::GameDataManager::sharedManager()->setCasinoGameData(&chosen);

  // The list holds a row of the player and one of another user id. Only the first may be stored,
  // which leaves one row.
  m_server.setReply(pathOf(kTop), LoopbackReply::json(okReply(
      "\"chipCount\":120,\"jackpotList\":[{\"gameType\":1,\"jackpotNum\":5000}],"
      "\"highScoreList\":[{\"gameType\":1,\"iuserCasinoTableList\":[" + tableRow(me(), 7, 300, 900) + "," +
      tableRow(me() + 1, 8, 50, 60) + "]}]")));
  m_work.ApiRequestCasinoTop();
  pumpAnswer();
  EXPECT_EQ(120, chips());
  std::vector<IUserCasinoTable> rows = Data::CasinoDataWork().getIUserCasinoTableListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(me(), rows[0].userId);
  EXPECT_EQ(300, rows[0].highScore);
  Data::CasinoGameData stored;
  // Reads the shared data back into a fresh object, so the values checked come from the manager
  // and not from the local copy.
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getCasinoGameData(&stored));
  EXPECT_EQ(3, stored.casinoId);
  EXPECT_EQ(2, stored.casinoGameId);
  EXPECT_EQ(7, stored.casinoGameTableId);
  ASSERT_EQ(1u, stored.top.jackpotList.size());
  EXPECT_EQ(5000, stored.top.jackpotList[0].jackpotNum);
  EXPECT_EQ(120, stored.top.chipCount);

  // One request with the members of its answer and the chip count the cache must show afterwards.
  struct Step {
    int kind;
    std::string members;
    int chipsAfter;
  };
  // Chips go from 120 to 110 at the poker start, stay there although the next two answers say 500,
  // and become 210 at the double-up end. The double-up start carries a row with another user id
  // for the same table 7, which must not replace the player's.
  const std::vector<Step> steps {
    { kPokerStart, "\"chipCount\":110,\"iUserCasinoTable\":" + tableRow(me(), 7, 300, 910), 110 },
    { kPokerResult, "\"chipCount\":500,\"iUserCasinoTable\":" + tableRow(me(), 7, 400, 920), 110 },
    { kDoubleUpStart, "\"chipCount\":500,\"iUserCasinoTable\":" + tableRow(me() + 1, 7, 1, 1), 110 },
    { kDoubleUpEnd, "\"chipCount\":210,\"iUserCasinoTable\":" + tableRow(me(), 7, 450, 930), 210 },
  };
  for (const Step& step : steps) {
    m_server.setReply(pathOf(step.kind), LoopbackReply::json(okReply(step.members)));
    if (step.kind == kPokerStart) m_work.ApiRequestPokerStart(7, 2);
    if (step.kind == kPokerResult) m_work.ApiRequestPokerResult(7, { card(1, 1) });
    if (step.kind == kDoubleUpStart) m_work.ApiRequestDoubleUpStart(1, 7, card(0, 0));
    if (step.kind == kDoubleUpEnd) m_work.ApiRequestDoubleUpEnd(1, 7);
    pumpAnswer();
    EXPECT_EQ(step.chipsAfter, chips()) << step.kind;
  }
  // The high score went 300, 400, 450 through the player's own rows. The other user's row, with a
  // score of 1, left no trace.
  IUserCasinoTable row;
  ASSERT_TRUE(Data::CasinoDataWork().getIUserCasinoTable(me(), 7, &row));
  EXPECT_EQ(450, row.highScore) << "the double-up start's row was someone else's";
  EXPECT_EQ(930, row.totalEarn);
  // Still one row: later answers update the row of the same user and table instead of adding
  // another.
  EXPECT_EQ(1u, Data::CasinoDataWork().getIUserCasinoTableListAll().size());
}

// ---- master-data queries ----

class CasinoQueryTest : public CasinoWorkTest {
 protected:
  // The period is given as offsets from the current time, so -100 to 100 is open now, while 50 to
  // 500 has yet to begin.
  static void game(int gameId, int gameType, long from, long to) {
    MCasinoGame row;
    row.casinoGameId = gameId;
    row.gameType = gameType;
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", ZelvothTime::getAPIFormat(now() + from).c_str());
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ZelvothTime::getAPIFormat(now() + to).c_str());
    testsupport::insertRow(row);
  }
  static void table(int gameId, int tableId, int bet) {
    MCasinoTable row;
    row.casinoGameId = gameId;
    row.casinoGameTableId = tableId;
    row.betNum = bet;
    testsupport::insertRow(row);
  }
  // Inserts straight into the store without going through an answer, which is how rows of other
  // users get there for the queries to skip.
  static void userTable(int userId, int tableId, int highScore, int totalEarn) {
    IUserCasinoTable row;
    row.userId = userId;
    row.casinoGameTableId = tableId;
    row.highScore = highScore;
    row.totalEarn = totalEarn;
    testsupport::insertRow(row);
  }
  static void serif(int internalNumber, int displayType, int characterId, int casinoId, const char* text) {
    MCasinoSerif row;
    row.internalNumber = internalNumber;
    row.casinoDispType = displayType;
    row.characterId = characterId;
    row.casinoId = casinoId;
    std::snprintf(row.serif, sizeof row.serif, "%s", text);
    testsupport::insertRow(row);
  }
};

TEST_F(CasinoQueryTest, TablesOfAGameCarryTheGameKindAndThePlayersCappedHighScore) {
  game(1, 1, -100, 100);
  table(1, 11, 10);
  // A table of another game placed between the two wanted ones, so the result shows both the
  // filter and the order.
  table(2, 21, 99);
  table(1, 12, 50);
  // The stored 123,456,789 is above the cap and must come back as 99,999,999.
  userTable(me(), 11, 123456789, 0);
  userTable(me() + 1, 12, 777, 0);
  std::vector<Work::CasinoBetCellInfo> cells = Work::CasinoWork::getCasinoTableList(1);
  ASSERT_EQ(2u, cells.size());
  EXPECT_EQ(11, cells[0].casinoGameTableId);
  EXPECT_EQ(1, cells[0].gameType);
  EXPECT_EQ(10, cells[0].betNum);
  EXPECT_EQ(99999999, cells[0].highScore);
  EXPECT_EQ(12, cells[1].casinoGameTableId);
  EXPECT_EQ(0, cells[1].highScore) << "another player's row is not the player's score";
  // Table 21 exists for game 2, but without a game row the list stays empty.
  EXPECT_TRUE(Work::CasinoWork::getCasinoTableList(2).empty()) << "no game row";
}

TEST_F(CasinoQueryTest, BaseBetOfATableAndOneWithAnAssertionWithoutItsRow) {
  table(1, 11, 30);
  EXPECT_EQ(30, Work::CasinoWork::getBaseBet(1, 11));
  EXPECT_EQ(0u, logged("Assert failed: MCasinoTableが見つからない"));
  // Both ids must match: here the table is unknown, and in the next call the table number exists
  // but under another game. Each miss returns 1 and logs one assertion, hence the count of 2
  // below.
  EXPECT_EQ(1, Work::CasinoWork::getBaseBet(1, 12));
  EXPECT_EQ(1, Work::CasinoWork::getBaseBet(2, 11));
  EXPECT_EQ(2u, logged("Assert failed: MCasinoTableが見つからない"));
}

TEST_F(CasinoQueryTest, TotalsAreThePlayersGroupedAndTheWinningsCapped) {
  // With no rows at all, both texts are a plain 0 rather than empty.
  EXPECT_EQ("0", Work::CasinoWork::getTotalChip());
  EXPECT_EQ("0", Work::CasinoWork::getAllHighScore());
  // The winnings add up to 1,200,000,000 and are cut to 999,999,999. The high score is the larger
  // of 1,500 and 123,456, not their sum, and the other user's 9,999,999 is left out.
  userTable(me(), 11, 1500, 600000000);
  userTable(me(), 12, 123456, 600000000);
  userTable(me() + 1, 13, 9999999, 5);
  EXPECT_EQ("999,999,999", Work::CasinoWork::getTotalChip());
  EXPECT_EQ("123,456", Work::CasinoWork::getAllHighScore());
}

TEST_F(CasinoQueryTest, DealerLinesGoByInternalNumberFilteredByDisplayTypeAndCharacter) {
  // Inserted in the order 3, 1, 2, 4, so a result in insertion order would fail.
  serif(3, 1, 10, 1, "三");
  serif(1, 1, 10, 2, "一");
  serif(2, 2, 10, 1, "二");
  serif(4, 1, 20, 1, "四");
  using ZelvothCommon::CasinoDisplayTypeGameList;
  EXPECT_EQ((std::vector<std::string> { "一", "三" }), Work::CasinoWork::getCasinoSerif(1, CasinoDisplayTypeGameList, 10))
      << "the casino id narrows nothing";
  // Character 0 switches the character filter off, which lets the line of character 20 in; the
  // display type still keeps out the second line.
  EXPECT_EQ((std::vector<std::string> { "一", "三", "四" }),
            Work::CasinoWork::getCasinoSerif(1, CasinoDisplayTypeGameList, 0));
  // No line belongs to casino 5, yet one is found, because the casino id plays no part in the
  // query.
  EXPECT_EQ((std::vector<std::string> { "二" }),
            Work::CasinoWork::getCasinoSerif(5, ZelvothCommon::CasinoDisplayTypeTableList, 10));
}

TEST_F(CasinoQueryTest, OpenGamesByTheirPeriodAndDealersByCasino) {
  // Game 1 is open, 2 starts later, 3 has already ended, and 4 has a narrow period around the
  // current time, so 1 and 4 remain. The differing game type of 4 does not matter.
  game(1, 1, -100, 100);
  game(2, 1, 50, 500);
  game(3, 1, -500, -1);
  game(4, 2, -1, 1);
  std::vector<int> open;
  for (const MCasinoGame& row : Work::CasinoWork::getCasinoGameEnableList()) open.push_back(row.casinoGameId);
  EXPECT_EQ((std::vector<int> { 1, 4 }), open);

  int internalNumber = 0;
  // Casino 1 comes twice, each time with a new internal number, so its two rows stay distinct and
  // its list has two entries against one for casino 2.
  for (int casinoId : { 1, 2, 1 }) {
    MCasino row;
    row.casinoId = casinoId;
    row.internalNumber = ++internalNumber;
    row.characterId = 10 * casinoId;
    testsupport::insertRow(row);
  }
  EXPECT_EQ(2u, Work::CasinoWork::getMCasinoList(1).size());
  EXPECT_EQ(1u, Work::CasinoWork::getMCasinoList(2).size());
  EXPECT_TRUE(Work::CasinoWork::getMCasinoList(3).empty());
}

}  // namespace
