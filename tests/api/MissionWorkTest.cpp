// @file The mission service over loopback: what each answer stores, the re-sends and their limit, the queries.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/Work/MissionWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/user/IUserCharacterMission.h"
#include "data/user/IUserCharacterMissionDetail.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMainMissionDetail.h"
#include "data/user/MyUserData.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

// Request kinds that pathOf turns into loopback paths. Replies, bodies and send counts are all
// looked up by them.
constexpr int kAccept = 132;
constexpr int kClear = 133;
constexpr int kStatus = 137;
constexpr int kCharaStatus = 138;

// Records the delegate's calls by name, and what the home manager held at each.
struct MissionAnswers : Work::MissionWorkDelegate {
  std::vector<std::string> events;
  Work::Mission status;
  // Holds the home manager's daily mission id as seen from inside the clear callback; -1 means the
  // callback has not run.
  int dailyIdAtClear { -1 };
  void callbackMissionStatus(Work::Mission mission) override {
    events.push_back("status");
    status = mission;
  }
  void callbackCharaMissionStatus() override { events.push_back("chara"); }
  void callbackMissionAccept() override { events.push_back("accept"); }
  void callbackMissionClear() override {
    events.push_back("clear");
    // Read during the callback because the kept mission is replaced right after it. Reading it
    // once the request is over would show the new id and hide the order.
    dailyIdAtClear = MyPageManager::sharedManager()->getDailyMissionStatus().missionId;
  }
};

// Builds one progress entry as JSON text. The view string goes in unescaped, so it must not
// contain quotes or backslashes.
std::string progressJson(int current, int clear, bool cleared, int conditionId, const char* view) {
  return "{\"currentValue\":" + std::to_string(current) + ",\"clearValue\":" + std::to_string(clear) +
         ",\"viewValue\":\"" + view + "\",\"missionConditionId\":" + std::to_string(conditionId) +
         ",\"clearFlg\":" + (cleared ? "true" : "false") + "}";
}

// Sets just the three fields that decide which mission follows which: the id, the weekday and the
// sequence within that weekday.
MDailyMission daily(int id, int weekday, int seq) {
  MDailyMission row;
  row.dailyMissionId = id;
  row.targetDayOfWeek = weekday;
  row.missionSeq = seq;
  return row;
}

class MissionWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    // The home manager is a singleton that keeps daily missions and notices. It is destroyed here
    // and again in TearDown so that one test's data does not reach the next.
    MyPageManager::destroyInstance();
    testsupport::createMasterTable<IUserMainMission>();
    testsupport::createMasterTable<IUserMainMissionDetail>();
    testsupport::createMasterTable<IUserCharacterMission>();
    testsupport::createMasterTable<IUserCharacterMissionDetail>();
    testsupport::createMasterTable<MMainMission>();
    testsupport::createMasterTable<MMainMissionCondition>();
    testsupport::createMasterTable<MDailyMission>();
    testsupport::createMasterTable<MDailyMissionCondition>();
    testsupport::createMasterTable<MTalkRoom>();
    // In JNI notation (I)V is a method taking one int and returning nothing. Registering it lets
    // the recorder capture the call, whose argument the conversion test reads back.
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "sendLtv", "(I)V");
    m_work.delegate = &m_answers;
  }
  void TearDown() override {
    MyPageManager::destroyInstance();
    apitest::ApiTest::TearDown();
  }
  // Each answer announces data versions the device lacks; the next request is to go straight out.
  void reply(int apiType, const std::string& members) {
    Data::GameDataManager::sharedManager()->clearDownLoadGameData();
    // Stays in place until replaced, so it also answers re-sends. The body is gzipped, which takes
    // the work object through unpacking as well as parsing.
    m_server.setReply(pathOf(apiType), LoopbackReply::gzip(okReply(members)));
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }
  // Stored rows are keyed by the current user's id, so the tests ask for it instead of fixing a
  // number.
  static int me() { return Data::MyUserData::getMyUserId(); }

  // Declared before m_work so that it is destroyed after the work object whose delegate pointer
  // refers to it.
  MissionAnswers m_answers;
  Work::MissionWork m_work;
};

// Three answers rewrite the same detail row, mission 5 with condition 51, so each case also shows
// that the earlier value is replaced.
TEST_F(MissionWorkTest, TheStatusAnswerStoresTheFirstEntrysProgress) {
  struct Case {
    int current;
    int clear;
    bool cleared;
    int progress;
  };
  // The rate is cut down to a whole percent: 3 of 7 is 42.86 and becomes 42. A cleared entry
  // counts as 100 whatever its values, which the last case shows with the same 3 of 7.
  const Case cases[] = { { 3, 7, false, 42 }, { 0, 7, false, 0 }, { 3, 7, true, 100 } };
  MMainMissionCondition condition;
  condition.mainMissionId = 5;
  condition.mainMissionConditionId = 51;
  // A starting text that differs from the answer's, so the check below can tell a replaced value
  // from an untouched one.
  std::strcpy(condition.value, "old");
  Data::SchoolDataWork().setMMainMissionCondition(condition);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << "/" << c.clear << " cleared " << c.cleared);
    reply(kStatus, "\"missionStatus\":1,\"missionType\":1,\"missionId\":5,\"missionProgressList\":[" +
                       progressJson(c.current, c.clear, c.cleared, 51, "%s,3") + "," +
                       progressJson(1, 1, true, 52, "x") + "]");
    m_work.ApiRequestMissionStatus();
    pump();
    Data::SchoolDataWork school;
    IUserMainMissionDetail detail;
    ASSERT_TRUE(school.getIUserMainMissionDetail(&detail, me(), 5, 51));
    EXPECT_EQ(c.progress, detail.progress);
    EXPECT_EQ(c.cleared ? 1 : 0, detail.clearFlg);
    IUserMainMission row;
    ASSERT_TRUE(school.getIUserMainMission(&row, me(), 5));
    EXPECT_EQ(1, row.statusType);
    MMainMissionCondition stored;
    ASSERT_TRUE(school.getMMainMissionCondition(&stored, 5, 51));
    EXPECT_STREQ("%s,3", stored.value) << "the server's view value replaces the condition's";
    EXPECT_EQ(2u, m_answers.status.missionProgressList.size());
  }
  EXPECT_EQ(std::vector<std::string>(3, "status"), m_answers.events);
  CCDictionary* body = bodyOf(pathOf(kStatus));
  // The user id is sent as text, not as a number, which is why it is compared as a string.
  EXPECT_EQ(std::to_string(me()), apitest::textOf(body, "userId"));
}

// Without a progress entry there is nothing to compute a rate from, so no mission row is written,
// but the screen still needs its callback.
TEST_F(MissionWorkTest, AnEmptyProgressListStoresNoRowsAndStillCallsBack) {
  reply(kStatus, "\"missionStatus\":1,\"missionType\":1,\"missionId\":6,\"missionProgressList\":[]");
  m_work.ApiRequestMissionStatus();
  pump();
  IUserMainMission row;
  EXPECT_FALSE(Data::SchoolDataWork().getIUserMainMission(&row, me(), 6));
  EXPECT_EQ(std::vector<std::string>{ "status" }, m_answers.events);
  EXPECT_EQ(6, m_answers.status.missionId);

  // Here even the mission id is missing. The assertion is only logged and does not stop the
  // handling, so the second callback still comes.
  reply(kStatus, "\"missionStatus\":1");
  m_work.ApiRequestMissionStatus();
  pump();
  EXPECT_EQ(1u, logged("Assert failed: questMission.missionId is invalid value!!!!!"));
  EXPECT_EQ(2u, m_answers.events.size()) << "the answer is still handed on";
}

// The arguments are the mission id and then its type, so 7 and 4 would show up swapped in the body
// if their order were mixed up.
TEST_F(MissionWorkTest, AcceptAndClearBodiesCarryTheMissionAndTheAcceptStoresNothing) {
  reply(kAccept, "");
  m_work.ApiRequestMissionAccept(7, 4);
  pump();
  CCDictionary* body = bodyOf(pathOf(kAccept));
  EXPECT_EQ(4.0, numberOf(body, "missionType"));
  EXPECT_EQ(7.0, numberOf(body, "missionId"));
  EXPECT_EQ(std::vector<std::string>{ "accept" }, m_answers.events);
  // Back at 0 means that the indicator shown for the request was taken down again; a leftover
  // count would keep it on screen.
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());
}

// After giving up, the retry count and the indicator have to be back at 0, or the next request
// would start with its attempts used up.
TEST_F(MissionWorkTest, TheSixthFailureGoesToTheTitleAndTheNextRequestGoesOutAgain) {
  m_server.setReply(pathOf(kAccept), LoopbackReply::error(500));
  m_work.ApiRequestMissionAccept(7, 1);
  // Ten rounds are more than the six sends need, so a seventh would have time to appear.
  pump(10);
  EXPECT_EQ(6u, m_server.sendCount(pathOf(kAccept))) << "the request and five re-sends";
  EXPECT_EQ(2, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged("SceneManager: error popup [] 通信エラーが発生しました。タイトル画面へ戻ります"));
  EXPECT_EQ(0, m_work.getRetryCount());
  EXPECT_TRUE(m_answers.events.empty());
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());

  // Replaces the standing 500. The next request then takes a single send, which brings the total
  // from 6 to 7.
  reply(kAccept, "");
  m_work.ApiRequestMissionAccept(7, 1);
  pump();
  EXPECT_EQ(7u, m_server.sendCount(pathOf(kAccept)));
  EXPECT_EQ(std::vector<std::string>{ "accept" }, m_answers.events);
}

// The character id has to be remembered between sends, since the re-send builds its body again
// without the caller.
TEST_F(MissionWorkTest, AFailedCharacterRequestIsSentAgainWithTheSameCharacter) {
  m_server.setReply(pathOf(kCharaStatus), LoopbackReply::error(500));
  m_work.ApiRequestCharaMissionStatus(33);
  // One round is enough for the first send to fail. The reply is swapped before the next round, so
  // the re-send meets a good answer.
  pump();
  reply(kCharaStatus, "\"missionList\":[{\"missionStatus\":2,\"missionId\":301,\"missionProgressList\":[" +
                          progressJson(3, 7, false, 9, "") + "]},{\"missionStatus\":0,\"missionId\":302}]");
  pump(3);
  ASSERT_EQ(2u, m_server.sendCount(pathOf(kCharaStatus)));
  // Index 1 is the second body, the one written by the re-send.
  EXPECT_EQ(33.0, numberOf(bodyOf(pathOf(kCharaStatus), 1), "characterId"));
  EXPECT_EQ(std::vector<std::string>{ "chara" }, m_answers.events);
  EXPECT_EQ(0, SceneManager::getInstance()->getIndicatorCount());

  Data::SchoolDataWork school;
  IUserCharacterMissionDetail detail;
  ASSERT_TRUE(school.getIUserCharacterMissionDetail(&detail, me(), 301, 9));
  // The same rounding as for main missions: 3 of 7 gives 42.
  EXPECT_EQ(42, detail.progress);
  IUserCharacterMission row;
  // Mission 302 comes without a progress list and still gets its row. That differs from the main
  // mission's status answer, where an empty list stores none.
  ASSERT_TRUE(school.getIUserCharacterMission(&row, me(), 302));
  EXPECT_EQ(0, row.statusType);
  Data::AlbumGameData album;
  Data::GameDataManager::sharedManager()->getAlbumGameData(&album);
  // The album record keeps the whole answer in its order, so the screen can list both missions.
  ASSERT_EQ(2u, album.missionList.size());
  EXPECT_EQ(301, album.missionList[0].missionId);
}

// Shows that the event belongs to mission 10 alone, and that clearing a main mission also settles
// the first one.
TEST_F(MissionWorkTest, ClearingMainMissionTenSendsTheConversionEvent) {
  IUserMainMission first;
  first.mainMissionId = 1;
  first.userId = me();
  // Mission 1 starts in status 2. Clearing mission 10 must lift it to 3, though the request does
  // not name it.
  first.statusType = 2;
  Data::SchoolDataWork().setIUserMainMission(first);
  reply(kClear, "\"nextMission\":{\"missionId\":11}");
  // The second argument is the mission type. In these tests 1 writes main mission rows, 2 the
  // album's cleared mission, and 4 the home manager's daily mission.
  m_work.ApiRequestMissionClear(10, 1);
  pump();
  const auto sent = m_java.recorder().callsTo("sendLtv");
  ASSERT_EQ(1u, sent.size());
  EXPECT_EQ(7361, sent[0].arguments[0].asInt());
  Data::SchoolDataWork school;
  IUserMainMission row;
  // No row for mission 10 was seeded, so the clear has to create it, already in status 3.
  ASSERT_TRUE(school.getIUserMainMission(&row, me(), 10));
  EXPECT_EQ(3, row.statusType);
  ASSERT_TRUE(school.getIUserMainMission(&row, me(), 1));
  EXPECT_EQ(3, row.statusType) << "the first mission's collected reward counts as cleared";

  reply(kClear, "");
  m_work.ApiRequestMissionClear(9, 1);
  pump();
  // Still 1: clearing mission 9 adds no second event.
  EXPECT_EQ(1u, m_java.recorder().callsTo("sendLtv").size());
  EXPECT_EQ((std::vector<std::string>{ "clear", "clear" }), m_answers.events);
}

// The callback has to see the mission just cleared, and only afterwards does the next one take its
// place, so a screen can still show what was finished.
TEST_F(MissionWorkTest, ADailyClearReplacesTheNoticesAndAfterTheCallbackTheKeptMission) {
  Work::APIMyPageParam param;
  // Mission 40 is put into the home manager first, so the id seen in the callback can be told from
  // the 41 in the answer.
  param.dailyMissionInfo.missionId = 40;
  MyPageManager::sharedManager()->setMyPageParamForTests(param);
  reply(kClear, "\"nextMission\":{\"missionStatus\":0,\"missionType\":4,\"missionId\":41,\"missionProgressList\":[" +
                    progressJson(0, 3, false, 4, "3") + "]},\"newArrivals\":[{\"arrivalsType\":\"GIFT\",\"count\":2}]");
  m_work.ApiRequestMissionClear(40, 4);
  pump();
  EXPECT_EQ(40, m_answers.dailyIdAtClear);
  const Work::Mission kept = MyPageManager::sharedManager()->getDailyMissionStatus();
  EXPECT_EQ(41, kept.missionId);
  EXPECT_EQ(4, kept.missionType);
  ASSERT_EQ(1u, kept.missionProgressList.size());
  EXPECT_EQ(3, kept.missionProgressList[0].clearValue);
  const auto notices = MyPageManager::sharedManager()->getNewArrivalsList();
  // Checked with ASSERT because the lines below index the first notice, which must not happen on
  // an empty list.
  ASSERT_FALSE(notices.empty());
  EXPECT_STREQ("GIFT", notices[0].arrivalsType);
  EXPECT_EQ(2, notices[0].count);
}

// Type 2 marks a character mission. Its id is kept in the album record even though the answer
// carries no members.
TEST_F(MissionWorkTest, ACharacterClearIsRememberedInTheAlbumRecord) {
  reply(kClear, "");
  m_work.ApiRequestMissionClear(305, 2);
  pump();
  Data::AlbumGameData album;
  Data::GameDataManager::sharedManager()->getAlbumGameData(&album);
  EXPECT_EQ(305, album.clearedStoryMissionId);
}

// A result code from the server is handled apart from a transport failure: the popup shows the
// server's own title and message, and the accept callback is left out.
TEST_F(MissionWorkTest, AServerErrorGoesHomeWithTheServersTexts) {
  m_server.setReply(pathOf(kAccept),
                    LoopbackReply::gzip(codeReply(20001, "\"errorTitle\":\"受付終了\",\"errorMessage\":\"終わりました\"")));
  m_work.ApiRequestMissionAccept(7, 1);
  pump();
  EXPECT_EQ(1000, SceneManager::getInstance()->getErrorNextSceneId());
  EXPECT_EQ(1u, logged("SceneManager: error popup [受付終了] 終わりました"));
  EXPECT_TRUE(m_answers.events.empty());
}

TEST_F(MissionWorkTest, TheNextDailyMissionIsTheNextSequenceOfTheWeekday) {
  // Mission 201 has sequence 4 but belongs to weekday 3. A search that ignored the weekday would
  // wrongly return it after 103.
  for (const MDailyMission& row : { daily(101, 2, 1), daily(102, 2, 2), daily(103, 2, 3), daily(201, 3, 4) }) {
    testsupport::insertRow(row);
  }
  EXPECT_EQ(102, m_work.getNextDailyMission(101));
  EXPECT_EQ(103, m_work.getNextDailyMission(102));
  EXPECT_EQ(0, m_work.getNextDailyMission(103)) << "no fourth mission on that weekday";
  // An id without a master row gives 0, the same result as the end of the day's missions.
  EXPECT_EQ(0, m_work.getNextDailyMission(999));
}

// The badge needs a mission of the shown chapter with a progress entry, and then either a cleared
// first entry or a mission not yet accepted.
TEST_F(MissionWorkTest, TheStoryBadgeFollowsTheStoredMainMission) {
  MMainMission row;
  row.mainMissionId = 8;
  // Ties mission 8 to chapter 3, which is what makes the case with chapter 4 come out without a
  // badge.
  row.questChapterId = 3;
  testsupport::insertRow(row);
  struct Case {
    const char* name;
    int chapter;
    int missionId;
    bool hasProgress;
    bool cleared;
    int status;
    bool badge;
  };
  // The first three cases have status 0, which alone would ask for a badge, so each shows one
  // condition that holds it back. The last three vary the status and the cleared flag.
  const Case cases[] = {
    { "no mission", 3, 0, true, true, 0, false },
    { "another chapter's mission", 4, 8, true, true, 0, false },
    { "no progress entries", 3, 8, false, false, 0, false },
    { "a cleared first entry", 3, 8, true, true, 2, true },
    { "not accepted yet", 3, 8, true, false, 0, true },
    { "accepted", 3, 8, true, false, 1, false },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made anew for each case so that progress entries from an earlier one do not pile up.
    Data::MissionGameData held;
    held.missionId = 8;
    held.missionStatus = c.status;
    if (c.hasProgress) {
      Work::MissionProgress progress;
      progress.clearFlg = c.cleared;
      held.missionProgressList.push_back(progress);
    }
    Data::GameDataManager::sharedManager()->setMissionGameData(&held);
    EXPECT_EQ(c.badge, m_work.storyBadge(c.chapter, c.missionId));
  }
}

// The delimiter is a full-width space. Index 0 gives the text before the first one, and index 1
// all that follows, including later delimiters. If there is none, index 1 gives an empty text and
// logs an assertion.
TEST_F(MissionWorkTest, TheTextIsSplitAtTheFirstDelimiter) {
  EXPECT_EQ("第1章", Work::MissionWork::getSplitedString("第1章　はじめて　の日", "　", 0));
  EXPECT_EQ("はじめて　の日", Work::MissionWork::getSplitedString("第1章　はじめて　の日", "　", 1));
  EXPECT_EQ("", Work::MissionWork::getSplitedString("区切りなし", "　", 1));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("Assert failed: 区切り文字が見つかりませんでした。"));
}

using Work::MissionRules;

// These rules need no tables or server, so the test runs without the fixture.
TEST(MissionRulesTest, RatesChaptersTemplatesAndRewardLines) {
  EXPECT_EQ(42, MissionRules::progressRate(3, 7));
  EXPECT_EQ(100, MissionRules::progressRate(7, 7));
  EXPECT_EQ(0, MissionRules::progressRate(0, 7));
  // A clear value of 0 gives 0 instead of dividing by it.
  EXPECT_EQ(0, MissionRules::progressRate(3, 0));

  struct Chapter {
    int seq;
    int chapter;
    int number;
  };
  // Chapters hold ten missions and numbering starts at 1. Sequence 23 is chapter 3, number 3,
  // while 30 is still chapter 3, number 10, not number 0 of chapter 4. Dividing without first
  // subtracting 1 would get 10 and 30 wrong.
  for (const Chapter& c : { Chapter { 23, 3, 3 }, Chapter { 30, 3, 10 }, Chapter { 1, 1, 1 }, Chapter { 10, 1, 10 } }) {
    SCOPED_TRACE(c.seq);
    EXPECT_EQ(c.chapter, MissionRules::chapterOf(c.seq).chapter);
    EXPECT_EQ(c.number, MissionRules::chapterOf(c.seq).number);
  }

  EXPECT_EQ("%sを3回", MissionRules::conditionText("%sを%s回", { "%s", "3" })) << "an inserted %s is not filled again";
  // Parameters beyond the number of marks are ignored.
  EXPECT_EQ("AとB", MissionRules::conditionText("%sと%s", { "A", "B", "C" }));
  EXPECT_EQ("Aと%s", MissionRules::conditionText("%sと%s", { "A" })) << "a missing parameter leaves the mark";

  // Lines are 10 apart and centred on 28: two sit at 33 and 23, three at 38, 28 and 18. For line i
  // of n this is 28 + 5 * (n - 1) - 10 * i.
  EXPECT_FLOAT_EQ(28, MissionRules::rewardLineY(0, 1));
  EXPECT_FLOAT_EQ(33, MissionRules::rewardLineY(0, 2));
  EXPECT_FLOAT_EQ(23, MissionRules::rewardLineY(1, 2));
  EXPECT_FLOAT_EQ(38, MissionRules::rewardLineY(0, 3));
  EXPECT_FLOAT_EQ(18, MissionRules::rewardLineY(2, 3));
}

TEST_F(MissionWorkTest, AnAchievedDailyMissionAdvancesToTheNextWithConditions) {
  // Weekday 2: missions of sequence 1, 2 (no conditions) and 3; weekday 3 holds sequence 4.
  for (const MDailyMission& row : { daily(101, 2, 1), daily(102, 2, 2), daily(103, 2, 3), daily(201, 3, 4) }) {
    testsupport::insertRow(row);
  }
  // Mission 102 is left out on purpose, so it has no conditions. The condition ids are ten times
  // the mission id, which makes 103's condition 1030.
  for (int id : { 101, 103, 201 }) {
    MDailyMissionCondition condition;
    condition.dailyMissionId = id;
    condition.dailyMissionConditionId = id * 10;
    std::snprintf(condition.value, sizeof(condition.value), "%d", id);
    testsupport::insertRow(condition);
  }
  Work::Mission current;
  current.missionId = 101;
  current.missionType = 4;
  // Status 2 is what lets the mission advance; the last check uses 1 to show that it stays put.
  current.missionStatus = 2;
  const Work::Mission next = MissionRules::advanceDailyMission(current);
  EXPECT_EQ(103, next.missionId) << "the mission without conditions is skipped";
  EXPECT_EQ(0, next.missionStatus);
  EXPECT_EQ(4, next.missionType);
  ASSERT_EQ(1u, next.missionProgressList.size());
  EXPECT_EQ(1030, next.missionProgressList[0].missionConditionId);
  // The view value is taken from the condition's text, and the new entry starts uncleared.
  EXPECT_STREQ("103", next.missionProgressList[0].viewValue);
  EXPECT_FALSE(next.missionProgressList[0].clearFlg);

  // 103 is the last of weekday 2. Mission 201 has the next sequence number but another weekday, so
  // the id stays and the status becomes 3.
  current.missionId = 103;
  const Work::Mission last = MissionRules::advanceDailyMission(current);
  EXPECT_EQ(103, last.missionId);
  EXPECT_EQ(3, last.missionStatus) << "nothing follows: every mission of the day is cleared";
  current.missionStatus = 1;
  EXPECT_EQ(1, MissionRules::advanceDailyMission(current).missionStatus) << "only a collected reward advances";
}

}  // namespace
