// @file The raid work over loopback: request bodies, the failure count and its title exit, the raid's statuses, and how answers are stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/Work/RaidWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/master/MDataManager.h"
#include "data/master/raid/MRaidData.h"
#include "data/master/user/MUserData.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserRaidNovel.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/RaidDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCJSONConverter.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/raid/RaidTestSupport.h"
#include "tests/support/MasterRows.h"

namespace raidtest {
namespace {

using apitest::codeReply;
using apitest::keysOf;
using apitest::numberOf;
using apitest::okReply;
using apitest::textOf;
using testsupport::LoopbackReply;
using Work::RaidWork;

// Sends the raid requests through RaidWork to the loopback server and checks both ends: the JSON
// body that arrived, and what the answer did to the delegate, the recorded platform and the shared
// game data. RaidAnswers writes down the callbacks, and answer() pumps the network so that the
// reply is handled. The status decides the path: success is stored and reported, an ended event
// leads to a scene, shown statuses go to the delegate, and repeated failures end at the title.
// This text is the platform entry of that last exit.
constexpr const char* kGiveUp = "retry 2 通信エラーが発生しました。タイトル画面へ戻ります";

// Records the delegate's calls by name, with what the tests look at.
struct RaidAnswers : Work::RaidWorkDelegate {
  std::vector<std::string> events;
  std::vector<std::pair<int, std::string>> errors;
  Work::APIRaidQuestExecuteParam step;
  Work::APIRaidBossExecuteParam battle;
  std::vector<bool> relief;
  void getRaidTopApiCallback() override { events.push_back("top"); }
  void getRaidQuestListApiCallback(Work::APIRaidQuestListParam) override { events.push_back("questList"); }
  void getRaidQuestGetApiCallback(Work::APIRaidQuestGetParam) override { events.push_back("questGet"); }
  void getRaidQuestExecuteApiCallback(Work::APIRaidQuestExecuteParam param) override {
    events.push_back("questExecute");
    step = param;
  }
  void getRaidBossAdvanceApiCallback(Work::APIRaidBossAdvanceParam) override { events.push_back("bossAdvance"); }
  void getRaidBossExecuteApiCallback(Work::APIRaidBossExecuteParam param) override {
    events.push_back("bossExecute");
    battle = param;
  }
  void getRaidReliefrequestSendApiCallback(bool accepted, bool possible, bool guild) override {
    events.push_back("relief");
    relief = { accepted, possible, guild };
  }
  void getRaidBossListApiCallback(Work::APIRaidBossListParam) override { events.push_back("bossList"); }
  void getRaidHistoryListGetApiCallback(Work::APIRaidHistoryListParam) override { events.push_back("historyList"); }
  void getRaidHistoryDetailGetApiCallback(Work::APIRaidHistoryDetailParam) override {
    events.push_back("historyDetail");
  }
  // Errors are kept apart from the events, so an empty event list means that no success callback
  // came, whatever went wrong.
  void RaidWorkRequestErrorCallback(int status, std::string message) override { errors.emplace_back(status, message); }
};

CCArray* ids(std::initializer_list<const char*> values) {
  CCArray* array = CCArray::create();
  for (const char* value : values) array->addObject(CCString::create(value));
  return array;
}

class RaidWorkRequestTest : public RaidTest {
 protected:
  void SetUp() override {
    RaidTest::SetUp();
    m_work.setDelegate(&m_answers);
  }

  void answer(int rounds = 2) {
    pump(rounds);
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  }
  void pumpUntilGivenUp() {
    // Stops after 60 rounds even if the title exit does not come, so a failure shows in the checks
    // and not as a hang.
    for (int round = 0; round < 60 && !gaveUp(); ++round) pump();
  }
  bool gaveUp() const { return std::count(m_platform.begin(), m_platform.end(), kGiveUp) > 0; }
  bool saw(const std::string& entry) const {
    return std::find(m_platform.begin(), m_platform.end(), entry) != m_platform.end();
  }
  void replyTo(int apiType, const std::string& body) { m_server.setReply(pathOf(apiType), LoopbackReply::json(body)); }

  // Declared before the work that points to it, so it is destroyed after the work.
  RaidAnswers m_answers;
  RaidWork m_work;
};

TEST_F(RaidWorkRequestTest, EveryKindSendsItsArgumentsAndTheAttackKindAsText) {
  // Paths without a reply of their own get this plain success, so all bodies can be checked
  // together at the end.
  m_server.setDefaultReply(LoopbackReply::json(okReply()));
  m_work.ApiRequestQuestList(7);
  answer();
  m_work.ApiRequestQuestGet(7, 3);
  answer();
  // Drops the entries of the two requests before, so anything found after the quest step is its
  // own.
  m_platform.clear();
  m_work.ApiRequestQuestExecute(7, 4);
  answer();
  EXPECT_TRUE(m_platform.empty()) << "a quest step shows no loading indicator";
  m_work.ApiRequestBossAdvance(7, 11);
  answer();
  // The index into this table is also the index of the sent body, so the requests have to go out
  // in this order. The last kind is sent as an empty text and not left out.
  const std::vector<std::pair<Work::eRaidAttackType, const char*>> kinds = {
    { Work::kRaidAttackNormal, "NORMAL" },
    { Work::kRaidAttackFirstTimes, "FIRST_TIMES" },
    { Work::kRaidAttackSuicide, "SUICIDE" },
    { Work::kRaidAttackNone, "" },
  };
  for (const auto& kind : kinds) {
    m_work.ApiRequestBossExecute(7, 12, kind.first, ids({ "u1", "u2" }), ids({ "u3" }));
    answer();
  }
  m_work.ApiRequestReliefrequestSend(7, 13, Work::kRaidRelieAll);
  answer();
  m_work.ApiRequestBossList(8);
  answer();
  m_work.ApiRequestHistoryListGet();
  answer();
  m_work.ApiRequestHistoryDetailGet(14);
  answer();

  EXPECT_EQ(7.0, numberOf(bodyOf(pathOf(RaidWork::kApiQuestList)), "eventId"));
  CCDictionary* get = bodyOf(pathOf(RaidWork::kApiQuestGet));
  EXPECT_EQ(7.0, numberOf(get, "eventId"));
  EXPECT_EQ(3.0, numberOf(get, "raidQuestId"));
  CCDictionary* step = bodyOf(pathOf(RaidWork::kApiQuestExecute));
  EXPECT_EQ(7.0, numberOf(step, "eventId"));
  EXPECT_EQ(4.0, numberOf(step, "raidQuestId"));
  CCDictionary* advance = bodyOf(pathOf(RaidWork::kApiBossAdvance));
  EXPECT_EQ(7.0, numberOf(advance, "eventId"));
  EXPECT_EQ(11.0, numberOf(advance, "raidBattleId"));
  EXPECT_EQ(0u, pathOf(RaidWork::kApiBossExecute).find("/raid/boss/execute"));
  for (size_t index = 0; index < kinds.size(); ++index) {
    CCDictionary* execute = bodyOf(pathOf(RaidWork::kApiBossExecute), index);
    ASSERT_NE(nullptr, execute);
    EXPECT_EQ(kinds[index].second, textOf(execute, "attackType"));
    EXPECT_EQ(12.0, numberOf(execute, "raidBattleId"));
    auto* main = dynamic_cast<CCArray*>(execute->objectForKey("mainUserCardIdList"));
    auto* sub = dynamic_cast<CCArray*>(execute->objectForKey("subUserCardIdList"));
    ASSERT_TRUE(main && sub);
    EXPECT_EQ(2u, main->count());
    EXPECT_EQ("u3", Work::WorkParameter::getStringFromCCObject(sub->objectAtIndex(0), "u"));
  }
  EXPECT_EQ(2u, m_work.getMainUserCardIdList()->count()) << "the work keeps the last execute's ids";
  CCDictionary* relief = bodyOf(pathOf(RaidWork::kApiReliefrequestSend));
  EXPECT_EQ(13.0, numberOf(relief, "raidBattleId"));
  // kRaidRelieAll travels as the number 2, unlike the attack kind, which is sent as text.
  EXPECT_EQ(2.0, numberOf(relief, "raidReliefType"));
  EXPECT_EQ(8.0, numberOf(bodyOf(pathOf(RaidWork::kApiBossList)), "eventId"));
  EXPECT_EQ(14.0, numberOf(bodyOf(pathOf(RaidWork::kApiHistoryDetailGet)), "raidBattleId"));
  // The history list takes no arguments, so its body must have just the keys of the default
  // request; one key more or less fails.
  const std::vector<std::string> common = keysOf(CCJSONConverter::sharedConverter()->dictionaryFrom(
      Network::ApiRequestGenerator::sharedApiGenerator()->createRequestDictionaryForDefault()));
  EXPECT_EQ(common, keysOf(bodyOf(pathOf(RaidWork::kApiHistoryListGet))));
  // The four bossExecute entries in a row are one per attack kind, and the whole list shows that
  // each request was answered once and in order.
  EXPECT_EQ((std::vector<std::string> { "questList", "questGet", "questExecute", "bossAdvance", "bossExecute",
                                        "bossExecute", "bossExecute", "bossExecute", "relief", "bossList",
                                        "historyList", "historyDetail" }),
            m_answers.events);
}

TEST_F(RaidWorkRequestTest, SixFailuresInARowLeadToTheTitleWithTheCountBackAtZero) {
  // An HTTP error and a readable answer with code 1 count alike. Both rounds use the same work
  // object, so the second makes exactly six sends only if the first left the count at zero.
  for (const LoopbackReply& failure : { LoopbackReply::error(500), LoopbackReply::json(codeReply(1)) }) {
    m_server.clearReplies();
    m_server.clearLog();
    m_platform.clear();
    m_server.setReply(pathOf(RaidWork::kApiBossList), failure);
    m_work.ApiRequestBossList(7);
    pumpUntilGivenUp();
    EXPECT_EQ(6u, m_server.sendCount(pathOf(RaidWork::kApiBossList))) << "the request and five re-sends";
    EXPECT_TRUE(gaveUp());
    EXPECT_EQ(0, m_work.getRetryCount());
    EXPECT_TRUE(m_answers.events.empty());
  }
}

TEST_F(RaidWorkRequestTest, TheEndOfTheEventLeadsToTheRaidTopWhilePublicElseToMyPage) {
  // The play time of all three events is over. 40 and 41 stay public for another hour, while 42
  // stopped being public a minute ago. The raid row with raidType 2 belongs to 40 alone, and its
  // exit is 14500 where 41 gets 14000.
  testsupport::insertRow(raidEvent(40, true, -7200, -60, -7200, 3600));  // over, still public
  MRaidEvent rescue {};
  rescue.eventId = 40;
  rescue.raidType = 2;
  testsupport::insertRow(rescue);
  testsupport::insertRow(raidEvent(41, true, -7200, -60, -7200, 3600));
  testsupport::insertRow(raidEvent(42, true, -7200, -120, -7200, -60));  // no longer public
  replyTo(RaidWork::kApiBossList, codeReply(RaidWork::kEventPeriodOver));
  const std::vector<std::pair<int, std::string>> cases = {
    { 40, "error 14500 イベントを終了しました。\nご参加ありがとうございました。" },
    { 41, "error 14000 イベントを終了しました。\nご参加ありがとうございました。" },
    { 42, "error 1000 イベントの開催期間外です。マイページへ戻ります" },
  };
  for (const auto& entry : cases) {
    m_platform.clear();
    // The event is the one named in the request: the same reply leads to three different exits.
    m_work.ApiRequestBossList(entry.first);
    answer();
    EXPECT_TRUE(saw(entry.second)) << entry.first;
  }
  // A work object that never carried an event id goes to My Page.
  RaidWork fresh;
  replyTo(RaidWork::kApiHistoryListGet, codeReply(RaidWork::kEventPeriodOver));
  m_platform.clear();
  fresh.ApiRequestHistoryListGet();
  answer();
  EXPECT_TRUE(saw("error 1000 イベントの開催期間外です。マイページへ戻ります"));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(RaidWork::kApiHistoryListGet))) << "not sent again";
}

TEST_F(RaidWorkRequestTest, ShownStatusesGoToTheDelegateAndNobodyHearsThemWithoutOne) {
  replyTo(RaidWork::kApiBossList, codeReply(10002, "\"errorMessage\":\"終了しました\""));
  m_work.ApiRequestBossList(7);
  answer();
  ASSERT_EQ(1u, m_answers.errors.size());
  EXPECT_EQ(10002, m_answers.errors[0].first);
  EXPECT_EQ("終了しました", m_answers.errors[0].second);

  // Without a delegate the error ends quietly. Four rounds leave room for a re-send, yet one send
  // is counted, and the platform has seen only the indicator come and go.
  m_work.setDelegate(nullptr);
  m_platform.clear();
  replyTo(RaidWork::kApiBossAdvance, codeReply(20404));
  m_work.ApiRequestBossAdvance(7, 1);
  answer(4);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(RaidWork::kApiBossAdvance)));
  EXPECT_EQ((std::vector<std::string> { "show", "hide" }), m_platform) << "nothing shown";

  // The default slot shows the message and goes to My Page.
  Work::RaidWorkDelegate plain;
  plain.RaidWorkRequestErrorCallback(10002, "終了");
  EXPECT_TRUE(saw("error 1000 終了"));
}

TEST_F(RaidWorkRequestTest, AnUnreadableAnswerIsSentAgainOnlyWhenTheRequestOnlyReads) {
  // Queued replies are given out in order: the first send gets a body that is not JSON, the second
  // a good answer.
  m_server.queueReply(pathOf(RaidWork::kApiQuestList), LoopbackReply::json("<html>busy</html>"));
  m_server.queueReply(pathOf(RaidWork::kApiQuestList), LoopbackReply::json(okReply()));
  m_work.ApiRequestQuestList(7);
  answer(4);
  EXPECT_EQ(2u, m_server.sendCount(pathOf(RaidWork::kApiQuestList)));
  EXPECT_EQ((std::vector<std::string> { "questList" }), m_answers.events);

  // The quest list only reads and may go out twice. Here the six tries do not apply: one
  // unreadable answer leads straight to the title, and the count still ends at zero.
  replyTo(RaidWork::kApiBossExecute, "not json");
  m_work.ApiRequestBossExecute(7, 12, Work::kRaidAttackNormal, ids({ "u1" }), ids({}));
  answer(4);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(RaidWork::kApiBossExecute))) << "the attack may already have run";
  EXPECT_TRUE(gaveUp());
  EXPECT_EQ(0, m_work.getRetryCount());
}

TEST_F(RaidWorkRequestTest, TheTopPageIsStoredAndAJsonAnswerIsItsError) {
  setDeckPoint(0);
  // The page comes through the JSON reply helper here and is still stored as the page, so the body
  // is what matters.
  m_server.setReply(pathOf(RaidWork::kApiTop), LoopbackReply::json("<html><body>raid</body></html>"));
  m_work.ApiRequestTop();
  answer();
  EXPECT_EQ("<html><body>raid</body></html>", Data::GameDataManager::sharedManager()->raidGameData().topHtml);
  EXPECT_EQ((std::vector<std::string> { "top" }), m_answers.events);

  m_answers.events.clear();
  m_platform.clear();
  // A JSON answer with an error status gives touches back and calls the error callback, but not
  // the page callback.
  replyTo(RaidWork::kApiTop, codeReply(10002, "\"errorMessage\":\"x\""));
  m_work.ApiRequestTop();
  answer();
  EXPECT_TRUE(saw("touch on"));
  EXPECT_TRUE(m_answers.events.empty());
  EXPECT_EQ(1u, m_answers.errors.size());
  m_answers.errors.clear();
  // JSON with a success status is neither a page nor an error. Both lists are emptied before the
  // request, so that they show whether either callback ran.
  replyTo(RaidWork::kApiTop, okReply());
  m_work.ApiRequestTop();
  answer();
  EXPECT_TRUE(m_answers.events.empty() && m_answers.errors.empty()) << "a JSON answer calls nothing";
}

TEST_F(RaidWorkRequestTest, TheReliefAnswerReadsAMissingKeyAsFalse) {
  // The status type 1 is read as accepted and the possible flag as sent; no guild flag is in the
  // answer, so the third value comes out false.
  replyTo(RaidWork::kApiReliefrequestSend, okReply("\"raidReliefStatusType\":1,\"reliefPossibleFlg\":true"));
  m_work.ApiRequestReliefrequestSend(7, 1, Work::kRaidRelieGuild);
  answer();
  EXPECT_EQ((std::vector<bool> { true, true, false }), m_answers.relief);
}

TEST_F(RaidWorkRequestTest, AQuestStepStoresItsPointsStatusAndOnlyTheRowsItCarried) {
  MUserLevel level {};
  level.level = 12;
  level.maxVital = 80;
  Data::MDataManager::sharedManager()->getMUserData()->setMUserLevel(level);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  struct Case {
    const char* members;
    int bp;
  };
  // The points are stored when the answer carries them with LEVEL_UP, or with CARD_REWARD and
  // reward type 16. With type 15 the 2 that was sent is ignored, and without the key nothing is
  // written, so both leave the 9 set before the request.
  const std::vector<Case> cases = {
    { "\"resultType\":\"LEVEL_UP\",\"pvpOffensePoint\":3", 3 },
    { "\"resultType\":\"CARD_REWARD\",\"getRewardType\":16,\"pvpOffensePoint\":4", 4 },
    { "\"resultType\":\"CARD_REWARD\",\"getRewardType\":15,\"pvpOffensePoint\":2", 9 },
    { "\"resultType\":\"LEVEL_UP\"", 9 },
  };
  for (const Case& entry : cases) {
    data->setPvpBp(9);
    replyTo(RaidWork::kApiQuestExecute, okReply(entry.members));
    m_work.ApiRequestQuestExecute(7, 1);
    answer();
    EXPECT_EQ(entry.bp, data->getPvpBp()) << entry.members;
  }

  // This answer carries status values and a card but no character. maxVital arrives as 95 and is
  // stored as 80, because the master row for level 12 limits it; exp and coin are stored as sent.
  replyTo(RaidWork::kApiQuestExecute,
          okReply("\"resultType\":\"NORMAL\",\"level\":12,\"maxVital\":95,\"exp\":30,\"coin\":700,"
                  "\"encountBossAttribute\":2,\"raidEventInfo\":{\"appearsBossId\":5},"
                  "\"userCard\":{\"userCardId\":\"77\",\"cardId\":300,\"offense\":10}"));
  m_work.ApiRequestQuestExecute(7, 1);
  answer();
  const IUserStatus status = Work::UserRowStore::cachedStatus();
  EXPECT_EQ(80, status.maxVital) << "the level's cap";
  EXPECT_EQ(30, status.exp);
  EXPECT_EQ(700, Work::UserRowStore::cachedMoney().coin);
  IUserCard card;
  ASSERT_TRUE(Data::CardDataWork().getIUserCard(&card, "77"));
  EXPECT_EQ(300, card.cardId);
  EXPECT_TRUE(m_answers.step.hasUserCard);
  EXPECT_FALSE(m_answers.step.hasUserCharacter);
  // An absent character leaves id 0 in the param, so hasUserCharacter has to be asked before the
  // struct is used. Storing it anyway would make a row with id 0, which the lookup below rules
  // out.
  EXPECT_EQ(0, m_answers.step.userCharacter.characterId);
  IUserCharacter character;
  EXPECT_FALSE(Data::CharacterDataWork().getIUserCharacter(&character, 0, 0)) << "an absent character is not written";
  EXPECT_EQ(2, data->raidGameData().encountBossAttribute);
  EXPECT_TRUE(data->isRaidBossAppear());
}

TEST_F(RaidWorkRequestTest, ABossExecuteMarksAFullAttackStoresItsStoryAndTheRecoveryTime) {
  // The reply has no full-attack flag; the param has it set after a request of the kind
  // kRaidAttackSuicide. The story row is found by event id, type and sequence together: 7, 2 and
  // 3.
  replyTo(RaidWork::kApiBossExecute,
          okReply("\"novelPlayFlg\":true,\"userRaidNovel\":{\"eventId\":7,\"storyType\":2,\"storySeq\":3},"
                  "\"raidPontRecoveryDatetime\":\"2020-01-01T12:00:00\",\"thisTimeDamage\":1234"));
  m_work.ApiRequestBossExecute(7, 12, Work::kRaidAttackSuicide, ids({ "u1" }), ids({}));
  answer();
  ASSERT_EQ((std::vector<std::string> { "bossExecute" }), m_answers.events);
  EXPECT_TRUE(m_answers.battle.fullAttackFlg);
  IUserRaidNovel novel;
  EXPECT_TRUE(Data::RaidDataWork().getIUserRaidNovel(7, 2, 3, &novel));
  // The recovery time is kept in the user defaults as the same text that the answer carried.
  EXPECT_EQ("2020-01-01T12:00:00", CCUserDefault::sharedUserDefault()->getStringForKey("RPRecoverDate", ""));

  // Both stored answers come back whole from the raid block.
  Data::RaidGameData& raid = Data::GameDataManager::sharedManager()->raidGameData();
  // Filled by hand and then copied, so the checks show that a copy of the block takes the nested
  // answers with it, flag included.
  raid.bossExecute = m_answers.battle;
  raid.bossAdvance.bossId = 44;
  const Data::RaidGameData copy = raid;
  EXPECT_EQ(1234, copy.bossExecute.thisTimeDamage);
  EXPECT_TRUE(copy.bossExecute.fullAttackFlg);
  EXPECT_EQ(44, copy.bossAdvance.bossId);
}

}  // namespace
}  // namespace raidtest
