// @file The wish work over loopback: request bodies, the retries and their title exit, the event's result codes, the top page and the stored bingo.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/WishWork.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/support/MasterRows.h"
#include "tests/wish/WishTestSupport.h"

namespace wishtest {
namespace {

using apitest::codeReply;
using apitest::kindOf;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::WishWork;

// The whole platform log entry written when the wish work gives up and leaves for the title. It is
// compared for equality, so a change to the number or the wording breaks the tests that look for
// it.
constexpr const char* kGiveUp = "retry 2 通信エラーが発生しました。タイトル画面へ戻ります";

// Records the delegate's calls by name, with what the tests look at.
struct WishAnswers : Work::WishWorkDelegate {
  // Names are appended in arrival order, so comparing the whole vector checks the order of the
  // callbacks and also that none came twice.
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  void callbackApiWishTop() override { events.push_back("top"); }
  void callbackApiWishQuestGet(Work::ApiWishQuestGetParam) override { events.push_back("questGet"); }
  void callbackApiWishQuestTreasureExecute(Work::ApiWishQuestTreasureExecuteParam) override {
    events.push_back("treasure");
  }
  void callbackApiWishQuestExecute(Work::ApiWishQuestExecuteParam) override { events.push_back("questExecute"); }
  void callbackApiWishQuestPvpExecute(Work::ApiWishQuestPvpExecuteParam) override { events.push_back("pvp"); }
  void callbackApiWishRouletteGet(Work::ApiWishRouletteGetParam) override { events.push_back("rouletteGet"); }
  void callbackApiWishRouletteExecute(Work::ApiWishRouletteExecuteParam) override {
    events.push_back("rouletteExecute");
  }
  void callbackApiWishChallengeGet(Work::ApiWishChallengeGetParam) override { events.push_back("challengeGet"); }
  void callbackApiWishChallengeExecute(Work::ApiWishChallengeExecuteParam) override {
    events.push_back("challengeExecute");
  }
  void callbackApiWishBingoChallenge(Work::ApiWishBingoChallengeParam) override { events.push_back("bingoChallenge"); }
  void callbackApiWishGuildHistory(Work::ApiWishGuildHistoryParam) override { events.push_back("guildHistory"); }
  void callbackApiRoundResultHistory(Work::ApiRoundResultHistoryParam) override { events.push_back("roundHistory"); }
  void callbackApiRoundMember(Work::ApiRoundMemberParam) override { events.push_back("roundMember"); }
  void callbackApiWishBingoSheetNext(Work::ApiWishBingoSheetNextParam) override { events.push_back("sheetNext"); }
  void callbackApiWishBingoInfoGet(Work::ApiWishBingoInfoGetParam) override { events.push_back("bingoInfo"); }
  // Overridden to keep the code and message for the tests; the inherited version would leave for
  // My Page instead.
  void callbackWishError(int code, std::string message) override { errors.emplace_back(code, message); }
};

// The result of the lookup is dropped, so with no stored record this returns a default-constructed
// one. A test that must tell "no record" from "default values" has to call getWishGameData itself.
Data::WishGameData storedWish() {
  Data::WishGameData wish;
  Data::GameDataManager::sharedManager()->getWishGameData(&wish);
  return wish;
}

// Drives one WishWork against the loopback server: a test sets a reply, sends a request, pumps,
// then looks at the sent bodies, the delegate's records and the platform log.
class WishWorkRequestTest : public WishTest {
 protected:
  void SetUp() override {
    WishTest::SetUp();
    m_work.setDelegate(&m_answers);
  }

  // Two rounds carry one request and its answer. A test that expects one re-send passes 4.
  void answer(int rounds = 2) { pump(rounds); }
  // The limit of 60 rounds turns a give-up that never comes into a failed expectation rather than
  // an endless loop. An older give-up entry in the log would end the loop at once, so the log has
  // to be cleared before a second use within a test.
  void pumpUntilGivenUp() {
    for (int round = 0; round < 60 && !gaveUp(); ++round) pump();
  }
  bool gaveUp() const { return saw(kGiveUp); }
  bool saw(const std::string& entry) const {
    return std::find(m_platform.begin(), m_platform.end(), entry) != m_platform.end();
  }
  // Sets the standing reply for the path, replacing the earlier one. Replies added with queueReply
  // are used up first, one per send.
  void replyTo(int apiType, const std::string& body) { m_server.setReply(pathOf(apiType), LoopbackReply::json(body)); }

  // Declared before m_work so that it is destroyed after it: the work holds a pointer to this
  // delegate.
  WishAnswers m_answers;
  WishWork m_work;
};

TEST_F(WishWorkRequestTest, EveryKindSendsItsPathAndItsArgumentsAsNumbersAndLists) {
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  // The top page is HTML, and a JSON answer to it would be sent again, so the default reply does
  // not suit this path.
  m_server.setReply(pathOf(WishWork::kApiWishTop), LoopbackReply::html("<html>top</html>"));
  const std::vector<Work::ExecutionWishChallenge> challenges = { { 3, 2 }, { 8, 1 } };
  m_work.ApiRequestWishTop();
  // Each request is answered before the next one is sent, which is what makes the order of the
  // names checked at the end predictable.
  answer();
  m_work.ApiRequestWishQuestGet(7);
  answer();
  m_work.ApiRequestWishQuestTreasureExecute(7, 2);
  answer();
  m_work.ApiRequestWishQuestExecute(7);
  answer();
  m_work.ApiRequestWishQuestPvpExecute(7, 55, 1, { { 4, 2 }, { 5, 1 } });
  answer();
  // A second battle with nothing consumed. Its body is read further down at index 1 of the same
  // path.
  m_work.ApiRequestWishQuestPvpExecute(7, 56, 2, {});
  answer();
  m_work.ApiRequestWishRouletteGet(7);
  answer();
  m_work.ApiRequestWishRouletteExecute(7, 4);
  answer();
  m_work.ApiRequestWishChallengeGet(7);
  answer();
  m_work.ApiRequestWishChallengeExecute(7, &challenges);
  answer();
  m_work.ApiRequestWishBingoChallenge();
  answer();
  m_work.ApiRequestWishGuildHistory(7, 20);
  answer();
  m_work.ApiRequestWishBingoSheetNext(7);
  answer();
  m_work.ApiRequestWishBingoInfoGet(7);
  answer();
  m_work.ApiRequestRoundResultHistory(7);
  answer();
  m_work.ApiRequestRoundMember(7);
  answer();

  const std::vector<std::pair<int, const char*>> paths = {
    { 296, "/wish/top" }, { 297, "/wish/quest/get" }, { 298, "/wish/quest/treasure/execute" },
    { 299, "/wish/quest/execute" }, { 300, "/wish/pvp/execute" }, { 301, "/wish/roulette/get" },
    { 302, "/wish/roulette/execute" }, { 303, "/wish/challenge/get" }, { 304, "/wish/challenge/execute" },
    { 305, "/wish/bingo/challenge" }, { 306, "/wish/guild/history" }, { 307, "/wish/bingo/sheet/next" },
    { 308, "/wish/bingo/info/get" }, { 309, "/event/round/history/list" }, { 310, "/event/round/member/list" },
  };
  for (const auto& path : paths) {
    // A position of 0 means the path starts with the expected text; anything that follows it is
    // not checked.
    EXPECT_EQ(0u, pathOf(path.first).find(path.second)) << path.first;
    EXPECT_LE(1u, m_server.sendCount(pathOf(path.first))) << path.second;
  }
  // Kinds 296 and 305 are left out: the top page is not examined for a body here, and the bingo
  // challenge takes no event id, which is checked separately below.
  for (int kind : { 297, 298, 299, 300, 301, 302, 303, 304, 306, 307, 308, 309, 310 }) {
    CCDictionary* body = bodyOf(pathOf(kind));
    ASSERT_NE(nullptr, body) << kind;
    // The kind is checked apart from the value, so that an id sent as a string cannot pass for a
    // number.
    EXPECT_EQ("number", kindOf(body->objectForKey("eventId"))) << kind;
    EXPECT_EQ(7.0, numberOf(body, "eventId")) << kind;
  }
  EXPECT_EQ("absent", kindOf(bodyOf(pathOf(305))->objectForKey("eventId")));
  EXPECT_EQ(2.0, numberOf(bodyOf(pathOf(298)), "wishTreasureExecuteType"));
  EXPECT_EQ(4.0, numberOf(bodyOf(pathOf(302)), "selectedNumber"));
  EXPECT_EQ(20.0, numberOf(bodyOf(pathOf(306)), "offset"));
  CCDictionary* battle = bodyOf(pathOf(300));
  EXPECT_EQ(55.0, numberOf(battle, "targetUserId"));
  EXPECT_EQ(1.0, numberOf(battle, "wishPvpExecuteType"));
  auto* used = dynamic_cast<CCArray*>(battle->objectForKey("consumedItemList"));
  ASSERT_NE(nullptr, used);
  ASSERT_EQ(2u, used->count());
  auto* first = dynamic_cast<CCDictionary*>(used->objectAtIndex(0));
  ASSERT_NE(nullptr, first);
  EXPECT_EQ(4.0, numberOf(first, "itemId"));
  EXPECT_EQ(2.0, numberOf(first, "useCount"));
  auto* none = dynamic_cast<CCArray*>(bodyOf(pathOf(300), 1)->objectForKey("consumedItemList"));
  ASSERT_NE(nullptr, none) << "an empty list is sent as an empty array";
  EXPECT_EQ(0u, none->count());
  auto* list = dynamic_cast<CCArray*>(bodyOf(pathOf(304))->objectForKey("executionWishChallengeList"));
  ASSERT_NE(nullptr, list);
  ASSERT_EQ(2u, list->count());
  auto* second = dynamic_cast<CCDictionary*>(list->objectAtIndex(1));
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(8.0, numberOf(second, "challengeId"));
  EXPECT_EQ(1.0, numberOf(second, "count"));
  EXPECT_EQ((std::vector<std::string> { "top", "questGet", "treasure", "questExecute", "pvp", "pvp", "rouletteGet",
                                        "rouletteExecute", "challengeGet", "challengeExecute", "bingoChallenge",
                                        "guildHistory", "sheetNext", "bingoInfo", "roundHistory", "roundMember" }),
            m_answers.events);
  // The fallback passed in is true, so reading false proves that the key was really written and is
  // not just absent.
  EXPECT_FALSE(CCUserDefault::sharedUserDefault()->getBoolForKey(WishWork::kQuestExecuteDoneKey, true));
  EXPECT_EQ(0, m_work.getRequestType()) << "the arguments are forgotten after an answer";
}

TEST_F(WishWorkRequestTest, ARetrySendsTheSameRequestAndTheSeventhAttemptLeavesForTheTitle) {
  m_server.setReply(pathOf(WishWork::kApiWishBingoInfoGet), LoopbackReply::error(500));
  m_work.ApiRequestWishBingoInfoGet(9);
  pumpUntilGivenUp();
  const std::string path = pathOf(WishWork::kApiWishBingoInfoGet);
  EXPECT_EQ(0u, path.find("/wish/bingo/info/get"));
  // Six sends in all: the first attempt plus five re-sends. The next failure step sends nothing
  // and leaves for the title instead.
  ASSERT_EQ(6u, m_server.sendCount(path)) << "the first attempt and five re-sends";
  for (size_t index = 0; index < 6; ++index) EXPECT_EQ(9.0, numberOf(bodyOf(path, index), "eventId")) << index;
  EXPECT_TRUE(gaveUp());
  // Giving up resets the counter and calls no delegate method, so a screen waiting on its callback
  // gets none; the title exit is the sole outcome.
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_TRUE(m_answers.events.empty());

  // The counter is back at 0: the next request goes out and is answered.
  m_platform.clear();
  // Replaces the standing error 500, so the seventh send on this path, 6 + 1, is the one that
  // succeeds.
  replyTo(WishWork::kApiWishBingoInfoGet, okReply());
  m_work.ApiRequestWishBingoInfoGet(9);
  answer();
  EXPECT_EQ(7u, m_server.sendCount(path));
  EXPECT_EQ((std::vector<std::string> { "bingoInfo" }), m_answers.events);
  EXPECT_FALSE(gaveUp());
}

TEST_F(WishWorkRequestTest, AnUnreadableAnswerIsSentAgainOnlyWhenTheRequestOnlyReads) {
  // Two queued replies for two sends: the unreadable one first, then a good one. Four rounds cover
  // both trips, and the delegate hears a single answer.
  m_server.queueReply(pathOf(WishWork::kApiWishBingoInfoGet), LoopbackReply::badJson());
  m_server.queueReply(pathOf(WishWork::kApiWishBingoInfoGet), LoopbackReply::json(okReply()));
  m_work.ApiRequestWishBingoInfoGet(9);
  answer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(WishWork::kApiWishBingoInfoGet)));
  EXPECT_EQ((std::vector<std::string> { "bingoInfo" }), m_answers.events);
  EXPECT_FALSE(gaveUp());

  // A quest step changes state on the server, so repeating it after an unreadable answer could run
  // it twice. The work goes straight to the title after one send. The standing reply would also
  // spoil a second send, so a wrong retry shows up in the send count.
  m_server.setReply(pathOf(WishWork::kApiWishQuestExecute), LoopbackReply::badJson());
  m_work.ApiRequestWishQuestExecute(9);
  answer(4);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(WishWork::kApiWishQuestExecute))) << "the step may already have run";
  EXPECT_TRUE(gaveUp());
  EXPECT_EQ(0, m_work.getRetryCount());
  // Still the one "bingoInfo" from the first half; the failed quest step added nothing.
  EXPECT_EQ(1u, m_answers.events.size());
}

TEST_F(WishWorkRequestTest, TheEventsCodesLeadToTheTopHomeOrTheDelegate) {
  testsupport::insertRow(wishEvent(40, true, -7200, -60, -7200, 3600));  // over, still public
  testsupport::insertRow(wishEvent(42, true, -7200, -120, -7200, -60));  // no longer public
  struct Case {
    int eventId;
    std::string reply;
    std::string exit;
  };
  // The result code chooses the message and the event's public period chooses the exit. Event 40
  // stopped play 60 seconds ago but stays public for another hour, so it leaves with 15000; event
  // 42 is past both periods and leaves with 1000. Code 10005 uses fixed texts that differ by exit,
  // while 29014 shows the server's errorMessage in both.
  const std::vector<Case> cases = {
    { 40, codeReply(10005), "error 15000 イベントを終了しました。\nご参加ありがとうございました。" },
    { 42, codeReply(10005), "error 1000 イベントの開催期間外です。マイページへ戻ります" },
    { 40, codeReply(29014, "\"errorMessage\":\"終わりました\""), "error 15000 終わりました" },
    { 42, codeReply(29014, "\"errorMessage\":\"終わりました\""), "error 1000 終わりました" },
  };
  for (const Case& entry : cases) {
    // Cleared per case so that an exit logged by an earlier case cannot satisfy this one.
    m_platform.clear();
    replyTo(WishWork::kApiWishQuestGet, entry.reply);
    m_work.ApiRequestWishQuestGet(entry.eventId);
    answer();
    EXPECT_TRUE(saw(entry.exit)) << entry.exit;
  }
  // These codes are handled entirely inside the work: the delegate gets neither the normal
  // callback nor the error one.
  EXPECT_TRUE(m_answers.events.empty());
  EXPECT_TRUE(m_answers.errors.empty());

  // These codes go to callbackWishError with the server's message and do not reach the normal
  // callback. One call per code gives the 4 errors counted below.
  for (int code : { 29100, 22307, 29001, 29200 }) {
    replyTo(WishWork::kApiWishQuestGet, codeReply(code, "\"errorMessage\":\"だめ\""));
    m_work.ApiRequestWishQuestGet(40);
    answer();
  }
  ASSERT_EQ(4u, m_answers.errors.size());
  EXPECT_EQ(29100, m_answers.errors[0].first);
  EXPECT_EQ("だめ", m_answers.errors[0].second);
  EXPECT_TRUE(m_answers.events.empty());

  replyTo(WishWork::kApiWishQuestGet, codeReply(29201, "\"bingoInfo\":{\"bingoSheetCount\":2}"));
  m_work.ApiRequestWishQuestGet(40);
  answer();
  EXPECT_EQ((std::vector<std::string> { "questGet" }), m_answers.events) << "29201 passes as a success";
  EXPECT_EQ(4u, m_answers.errors.size());

  // Without a delegate the answer is still stored.
  m_work.setDelegate(nullptr);
  // The count 6 differs from the 2 sent just before, so finding 6 in the record proves that this
  // answer was stored.
  replyTo(WishWork::kApiWishQuestGet, okReply("\"bingoInfo\":{\"bingoSheetCount\":6}"));
  m_work.ApiRequestWishQuestGet(40);
  answer();
  EXPECT_EQ(6, storedWish().currentBingo.bingoSheetCount);

  // The default error slot leaves for My Page with the message.
  m_platform.clear();
  // Called directly on a plain delegate, because WishAnswers overrides this method and so hides
  // the inherited behaviour.
  Work::WishWorkDelegate plain;
  plain.callbackWishError(29100, "だめ");
  EXPECT_TRUE(saw("error 1000 だめ"));
}

TEST_F(WishWorkRequestTest, TheTopPageIsStoredAndShownAndAJsonAnswerIsRetried) {
  m_server.setReply(pathOf(WishWork::kApiWishTop), LoopbackReply::html("<html><body>wish</body></html>"));
  m_work.ApiRequestWishTop();
  answer();
  EXPECT_EQ("<html><body>wish</body></html>", Data::GameDataManager::sharedManager()->getHtmlString());
  EXPECT_EQ((std::vector<std::string> { "top" }), m_answers.events);

  m_answers.events.clear();
  m_platform.clear();
  // The JSON answer is queued first and the page second. The JSON carries code 1 and a message,
  // but on this path it counts as a wrong kind of answer: the request is sent again and the
  // message never reaches the delegate.
  m_server.queueReply(pathOf(WishWork::kApiWishTop), LoopbackReply::json(codeReply(1, "\"errorMessage\":\"x\"")));
  m_server.queueReply(pathOf(WishWork::kApiWishTop), LoopbackReply::html("<html>second</html>"));
  m_work.ApiRequestWishTop();
  answer(4);
  EXPECT_TRUE(saw("touch on"));
  // One send from the first half of the test, then the send that drew JSON and its re-send.
  EXPECT_EQ(3u, m_server.sendCount(pathOf(WishWork::kApiWishTop))) << "the JSON answer was sent again";
  EXPECT_EQ("<html>second</html>", Data::GameDataManager::sharedManager()->getHtmlString());
  EXPECT_EQ((std::vector<std::string> { "top" }), m_answers.events);
  EXPECT_TRUE(m_answers.errors.empty());
}

TEST_F(WishWorkRequestTest, TheFirstBingoIsNoChangeOfSheetAndALaterCountKeepsTheFormerState) {
  // A roulette update does not create the record; it needs one that a bingo update has already
  // stored. The same call is repeated at the end, where it does take effect.
  WishWork::updateWishRoulette(Work::RouletteInfo { 5, 1 });
  Data::WishGameData none;
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->getWishGameData(&none)) << "no record, no roulette";

  Work::BingoInfo third;
  third.bingoSheetCount = 3;
  third.currentBingoSheetId = 30;
  // With no earlier sheet to compare against, the first bingo fills both the previous and the
  // current side. A count of 3 is therefore not mistaken for a change from nothing.
  WishWork::updateWishBingo(third);
  Data::WishGameData wish = storedWish();
  EXPECT_FALSE(wish.sheetChangedFlg);
  EXPECT_EQ(30, wish.previousBingo.currentBingoSheetId);
  EXPECT_EQ(30, wish.currentBingo.currentBingoSheetId);

  // Storing the same count again is not a change of sheet, so repeated answers do not raise the
  // flag.
  WishWork::updateWishBingo(third);
  EXPECT_FALSE(storedWish().sheetChangedFlg);

  Work::BingoInfo fourth;
  fourth.bingoSheetCount = 4;
  fourth.currentBingoSheetId = 40;
  // Going from count 3 to 4 raises the flag and moves the former current state, sheet 30, to the
  // previous side before sheet 40 takes its place.
  WishWork::updateWishBingo(fourth);
  wish = storedWish();
  EXPECT_TRUE(wish.sheetChangedFlg);
  EXPECT_EQ(3, wish.previousBingo.bingoSheetCount);
  EXPECT_EQ(30, wish.previousBingo.currentBingoSheetId);
  EXPECT_EQ(40, wish.currentBingo.currentBingoSheetId);

  WishWork::updateWishRoulette(Work::RouletteInfo { 5, 1 });
  EXPECT_EQ(1, storedWish().rouletteInfo.storedCount);
}

}  // namespace
}  // namespace wishtest
