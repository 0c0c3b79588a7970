// @file The intercept manager's raid prefetches: the quest list before 14004/14504, a quest before 14005/14505 and the boss before 14002/14502, what they store, where they lead and their error exit.
#include <algorithm>
#include <cstring>
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/event/MEvent.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/support/MasterRows.h"
#include "data/work/RaidDataWork.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// Two events that differ in raidType: the first leads to the 140xx scenes, the second to the 145xx
// scenes.
constexpr int kEvent = 501;
constexpr int kReverseEvent = 502;
// The kinds of the three prefetches: the list, a single quest and the boss. Each test serves one
// of them and reads it back from getLastApiKind or the send count.
constexpr int kQuestList = 229;
constexpr int kQuestGet = 230;
constexpr int kBossAdvance = 232;

// Builds two raid events with their quests and stories, so that a test needs to keep the current
// quest, serve an answer and change the scene.
class RaidQuestInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    Data::RaidDataWork raid;
    // One struct is reused for both rows, with the id and the type changed before the second
    // store.
    MRaidEvent event;
    event.eventId = kEvent;
    event.raidType = 1;
    raid.setMRaidEvent(event);
    event.eventId = kReverseEvent;
    event.raidType = 2;
    raid.setMRaidEvent(event);
    // Quest 1 shows last, 2 first; 3 is opened by 2, 4 by 1 (whose story is unread).
    addQuest(kEvent, 1, 3, 0);
    addQuest(kEvent, 2, 1, 0);
    addQuest(kEvent, 3, 2, 2);
    addQuest(kEvent, 4, 4, 1);
    addQuest(kReverseEvent, 1, 1, 0);
    // Novel 9002 opens quest 2 and novel 9001 opens quest 1. Since 9002 alone is marked as read,
    // the locked quest 3 (premise 2) may be listed, while the locked quest 4 (premise 1) may not.
    addOpeningStory(kEvent, 2, 9002);
    addOpeningStory(kEvent, 1, 9001);
    Data::OtherDataManager::sharedManager()->getONovelReadData()->insertAlreadyNovel(9002);
  }

  // The character id is derived from the quest id, so that a wrong row shows: quest 3 gives 33.
  // The other figures are the same for each quest and are the ones the quest test expects back.
  static void addQuest(int eventId, int questId, int dispSeq, int premise) {
    MRaidQuest quest;
    quest.eventId = eventId;
    quest.raidQuestId = questId;
    quest.dispSeq = dispSeq;
    quest.premiseRaidQuestId = premise;
    quest.characterId = 30 + questId;
    quest.costumeType = 2;
    quest.poseType = 3;
    quest.vital = 12;
    quest.exp = 7;
    std::snprintf(quest.raidQuestTitle, sizeof quest.raidQuestTitle, "quest %d", questId);
    Data::RaidDataWork().setMRaidQuest(quest);
  }
  static void addOpeningStory(int eventId, int questId, int novelId) {
    MRaidNovel novel;
    novel.eventId = eventId;
    novel.raidQuestId = questId;
    novel.novelId = novelId;
    novel.storySeq = questId;  // one story per quest (the rows are keyed by event, type and sequence)
    Data::RaidDataWork().setMRaidNovel(novel);
  }
  // Keeps the ids the next request is built from. The list tests pass quest 0, as they choose an
  // event but no quest yet.
  static void storeQuest(int eventId, int questId) {
    Data::RaidQuestData quest;
    quest.eventId = eventId;
    quest.raidQuestId = questId;
    Data::GameDataManager::sharedManager()->setRaidQuestGameData(&quest);
  }
  // Reads the kept record into a fresh struct, so a test sees the state at the moment of the call
  // and has to call again after a later change.
  static Data::RaidQuestData stored() {
    Data::RaidQuestData quest;
    Data::GameDataManager::sharedManager()->getRaidQuestGameData(&quest);
    return quest;
  }
  // The running raid event of the game clock (the one the boss-advance request names).
  static void runEvent(int eventId) {
    // The boss request takes its event id from the running event and not from the kept quest, so
    // the table needs a row that is open at the fixture's present time.
    testsupport::createMasterTable<MEvent>();
    const long now = ZelvothTime::sharedTime()->getNowTimeJST();
    MEvent row;
    row.eventId = eventId;
    row.eventType = 5;
    row.enableFlg = 1;
    // The event began an hour ago (3600 seconds) and ends in a day (86400). The public period
    // copies the same bounds, so the event is open by either pair.
    std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", ZelvothTime::getAPIFormat(now - 3600).c_str());
    std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", ZelvothTime::getAPIFormat(now + 86400).c_str());
    std::snprintf(row.publicStartDatetime, sizeof row.publicStartDatetime, "%s", row.startDatetime);
    std::snprintf(row.publicEndDatetime, sizeof row.publicEndDatetime, "%s", row.endDatetime);
    testsupport::insertRow(row);
  }
  // Counts the scene changes recorded for the id. The result stays signed, so it can be compared
  // with plain int literals.
  static long changesTo(int id) {
    const auto& ids = scenes()->getHistory().ids();
    return std::count(ids.begin(), ids.end(), id);
  }
  // The event id is fixed to 501, so these rows fit kEvent; the rescue event's rows are written
  // out by hand.
  static std::string listRow(int questId, bool open, int bosses) {
    return "{\"raidQuestId\":" + std::to_string(questId) + ",\"eventId\":501,\"openFlg\":" + (open ? "true" : "false") +
           ",\"bossSubjugationCount\":" + std::to_string(bosses) + "}";
  }
};

TEST_F(RaidQuestInterceptTest, TheListKeepsOpenRowsAndLockedOnesWhoseOpeningStoryWasReadInDisplayOrder) {
  // Quest 0 means that no quest is picked; the list request needs the event alone.
  storeQuest(kEvent, 0);
  m_server.setReply(pathOf(kQuestList), LoopbackReply::json(apitest::okReply(
      "\"raidQuestList\":[" + listRow(1, true, 5) + "," + listRow(2, true, 8) + "," + listRow(3, false, 0) + "," +
      listRow(4, false, 0) + "],\"userRaidNovelList\":[]")));
  ASSERT_TRUE(scenes()->changeScene(14004, false));
  EXPECT_EQ(kQuestList, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(14004));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kQuestList)));
  EXPECT_EQ(1, changesTo(14004));
  const Data::RaidQuestData quest = stored();
  ASSERT_EQ(3u, quest.questList.size());
  // The answer's order 1, 2, 3, 4 becomes 2, 3, 1 by dispSeq (1, 2, 3). Quest 4 is dropped: it is
  // locked, and the story of its premise, quest 1, is unread.
  EXPECT_EQ(2, quest.questList[0].raidQuestId);
  EXPECT_EQ(3, quest.questList[1].raidQuestId);
  EXPECT_EQ(1, quest.questList[2].raidQuestId);
  // The flags and the boss counts run parallel to questList, so they must be sorted and filtered
  // along with it: quest 2 has 8, the locked quest 3 has 0 and quest 1 has 5.
  EXPECT_EQ((std::vector<bool> { true, false, true }), quest.openFlags);
  EXPECT_EQ((std::vector<int> { 8, 0, 5 }), quest.bossCounts);
  EXPECT_EQ(0u, logLinesContaining("the prefetch callRaidQuestList is not built yet"));
}

TEST_F(RaidQuestInterceptTest, ARescueEventsListOpensTheRescueSelectAndAMissingMasterQuestTheQuest) {
  // Event 502 has raidType 2, and its one quest is open in the answer, so the list holds a single
  // row.
  storeQuest(kReverseEvent, 0);
  m_server.setReply(pathOf(kQuestList), LoopbackReply::json(apitest::okReply(
      "\"raidQuestList\":[{\"raidQuestId\":1,\"eventId\":502,\"openFlg\":true}]")));
  ASSERT_TRUE(scenes()->changeScene(14504, false));
  ASSERT_TRUE(landsOn(14504));
  EXPECT_EQ(1u, stored().questList.size());

  // The second half goes back to the first event and adds quest 77, which has no master row. The
  // missing row is logged once and the change goes to 14005 in place of the list.
  storeQuest(kEvent, 0);
  m_server.setReply(pathOf(kQuestList), LoopbackReply::json(apitest::okReply(
      "\"raidQuestList\":[" + listRow(1, true, 0) + "," + listRow(77, true, 0) + "]")));
  ASSERT_TRUE(scenes()->changeScene(14004, false));
  ASSERT_TRUE(landsOn(14005));
  EXPECT_EQ(1u, logLinesContaining("Assert failed: getMRaidQuest参照エラー"));
  EXPECT_EQ(0, changesTo(14004));
}

TEST_F(RaidQuestInterceptTest, TheQuestFillsTheWalksFiguresFromTheAnswerTheMasterRowAndThePlayer) {
  // Quest 3 is chosen because its character id, 33, differs from those of the other quests, so a
  // mix-up of master rows would fail the test.
  storeQuest(kEvent, 3);
  m_server.setReply(pathOf(kQuestGet), LoopbackReply::json(apitest::okReply(
      "\"raidQuestId\":3,\"eventId\":501,\"maxVital\":80,\"feverModeEndDatetime\":\"2026/12/31 13:00:00\","
      "\"raidBossJoinFlg\":true,\"pvpOffensePoint\":4,\"raidPoint\":2")));
  ASSERT_TRUE(scenes()->changeScene(14005, false));
  EXPECT_EQ(kQuestGet, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(14005));
  EXPECT_EQ(1, changesTo(14005));
  CCDictionary* body = bodyOf(pathOf(kQuestGet));
  ASSERT_NE(nullptr, body);
  // The request's ids come from the kept quest, not from the scene id.
  EXPECT_EQ(3, apitest::numberOf(body, "raidQuestId"));
  EXPECT_EQ(kEvent, apitest::numberOf(body, "eventId"));
  const Data::RaidQuestData quest = stored();
  EXPECT_EQ(kEvent, quest.eventId);
  EXPECT_EQ(3, quest.raidQuestId);
  // These five figures are not in the answer; they come from the master row that addQuest wrote
  // for quest 3.
  EXPECT_EQ(33, quest.characterId);
  EXPECT_EQ(2, quest.costumeType);
  EXPECT_EQ(3, quest.poseType);
  EXPECT_EQ(12, quest.vitalCost);
  EXPECT_EQ(7, quest.expPerStep);
  // From here on the figures come from the answer. Some change their name on the way:
  // pvpOffensePoint 4 is kept as battlePoint.
  EXPECT_EQ(80, quest.maxVital);
  // The record holds the fever end as an int, so the parsed time is narrowed before comparing. The
  // answer writes this date with slashes and a space, and the parser has to take that form too.
  EXPECT_EQ(static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST("2026/12/31 13:00:00")), quest.feverEndTime);
  EXPECT_TRUE(quest.raidBossJoinFlg);
  EXPECT_EQ(4, quest.battlePoint);
  EXPECT_EQ(2, quest.raidPoint);
}

TEST_F(RaidQuestInterceptTest, ARescueQuestOpensTheRescueWalk) {
  // The kept event decides between the two walks, so event 502 has to be stored before the change.
  storeQuest(kReverseEvent, 1);
  m_server.setReply(pathOf(kQuestGet), LoopbackReply::json(apitest::okReply("\"raidQuestId\":1,\"eventId\":502")));
  ASSERT_TRUE(scenes()->changeScene(14505, false));
  ASSERT_TRUE(landsOn(14505));
  EXPECT_EQ(502, stored().eventId);
}

TEST_F(RaidQuestInterceptTest, AnErrorAnswerLeavesThroughTheErrorPopup) {
  storeQuest(kEvent, 1);
  m_server.setReply(pathOf(kQuestGet), LoopbackReply::json(apitest::codeReply(10002, "\"errorMessage\":\"開催期間外です\"")));
  scenes()->changeScene(14005, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  // The error keeps the walk closed while the popup waits; the tap is what leads to scene 2.
  EXPECT_NE(14005, runningSceneId());
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(2, runningSceneId());
}

TEST_F(RaidQuestInterceptTest, TheBossAdvanceLandsWholeInTheRaidBlockAndOpensThePreparationOnce) {
  runEvent(kEvent);
  // The battle id is read from the raid block when the request is built, so it must be set before
  // the change. It comes back below as the body's raidBattleId, 9001.
  Data::GameDataManager::sharedManager()->raidGameData().raidBattleId = 9001;
  // The key raidPontRecoveryDatetime is spelled this way in the parsed answer; correcting it here
  // would leave the recovery date unread.
  m_server.setReply(pathOf(kBossAdvance), LoopbackReply::json(apitest::okReply(
      "\"findUserFlg\":true,\"firstTimesFlg\":true,\"raidPoint\":4,\"bossId\":12,\"remainHp\":800,"
      "\"raidPontRecoveryDatetime\":\"2026/12/31 15:30:00\",\"reliefPossibleFlg\":true,"
      "\"battleJoinUserList\":[{\"userId\":1},{\"userId\":2}],"
      "\"raidEventInfo\":{\"appearsBossNotAttackFlg\":true}")));
  ASSERT_TRUE(scenes()->changeScene(14002, false));
  EXPECT_EQ(kBossAdvance, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(14002));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kBossAdvance)));
  EXPECT_EQ(1, changesTo(14002));
  CCDictionary* body = bodyOf(pathOf(kBossAdvance));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kEvent, apitest::numberOf(body, "eventId"));
  EXPECT_EQ(9001, apitest::numberOf(body, "raidBattleId"));
  // Reads the block in place by reference. The fields checked span flags, numbers, a list and a
  // nested object, so a partly stored answer shows up.
  const Work::APIRaidBossAdvanceParam& advance = Data::GameDataManager::sharedManager()->raidGameData().bossAdvance;
  EXPECT_TRUE(advance.findUserFlg);
  EXPECT_TRUE(advance.firstTimesFlg);
  EXPECT_EQ(4, advance.raidPoint);
  EXPECT_EQ(12, advance.bossId);
  EXPECT_EQ(800, advance.remainHp);
  EXPECT_TRUE(advance.reliefPossibleFlg);
  EXPECT_EQ(2u, advance.battleJoinUserList.size());
  EXPECT_TRUE(advance.raidEventInfo.appearsBossNotAttackFlg);
  // The recovery date is kept apart from the raid block, as the unparsed text, under its own user
  // default.
  EXPECT_EQ("2026/12/31 15:30:00", CCUserDefault::sharedUserDefault()->getStringForKey("RPRecoverDate"));
  EXPECT_EQ(0u, logLinesContaining("the prefetch callRaidPreparationRequest is not built yet"));
}

TEST_F(RaidQuestInterceptTest, ARescueEventsBossOpensTheRescuePreparation) {
  // No battle id is set here: the event's type alone has to choose the rescue scene.
  runEvent(kReverseEvent);
  m_server.setReply(pathOf(kBossAdvance), LoopbackReply::json(apitest::okReply("\"raidPoint\":1")));
  ASSERT_TRUE(scenes()->changeScene(14502, false));
  ASSERT_TRUE(landsOn(14502));
  EXPECT_EQ(1, changesTo(14502));
  // Shows that the change did not pass through the normal preparation scene first.
  EXPECT_EQ(0, changesTo(14002));
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->raidGameData().bossAdvance.raidPoint);
}

TEST_F(RaidQuestInterceptTest, ARefusedBossAdvanceLeavesThroughTheErrorPopup) {
  runEvent(kEvent);
  m_server.setReply(pathOf(kBossAdvance), LoopbackReply::json(apitest::codeReply(10002, "\"errorMessage\":\"逃げられました\"")));
  scenes()->changeScene(14002, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  EXPECT_NE(14002, runningSceneId());
  // The history is checked as well as the running scene, so a change that was recorded but had not
  // yet entered would also be caught.
  EXPECT_EQ(0, changesTo(14002));
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(2, runningSceneId());
}

}  // namespace
}  // namespace intercepttest
