// @file The quest work object against a loopback server: request bodies, statuses and failures, the execute answer's cache writes, versions and the name tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Classes/Work/QuestWork.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ClientPlatform.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/IUserTalk.h"
#include "data/user/TUserQuestCardReward.h"
#include "data/work/CardDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/QuestDataWork.h"
#include "data/work/TalkDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::okReply;
using testsupport::LoopbackReply;

// Answers in this file repeat the number as "userId":501 in their JSON, so the two have to change
// together.
constexpr int kPlayer = 501;  // the fixture's registered player

// What the work object told its listener, in order.
struct Listener : Work::QuestWorkCallBack {
  std::vector<std::string> events;
  // Shared by both error slots: the last error code or response status. It is not cleared with
  // events, so read it only after checking which event came.
  int code { 0 };
  void onData(CCDictionary*) { events.push_back("data"); }
  void onError(int errorCode, CCDictionary*) {
    events.push_back("error");
    code = errorCode;
  }
  void onErrorResponse(int status) {
    events.push_back("errorResponse");
    code = status;
  }
};

class QuestWorkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    setScene(150);  // the story scene: requests go out without the data-version gate
    testsupport::createMasterTable<IUserQuest>();
    testsupport::createMasterTable<TUserQuestCardReward>();
    testsupport::createMasterTable<IUserCard>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<IUserStatus>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserTalk>();
    testsupport::createMasterTable<MConfig>();
    // The hook belongs to a platform object that outlives the test, and its replacement captures
    // this fixture. TearDown puts the saved one back before the fixture goes away.
    m_savedErrorChange = Network::ClientPlatform::get().changeSceneForError;
    Network::ClientPlatform::get().changeSceneForError = [this](const std::string& message, int sceneId,
                                                                const std::string&) {
      // Scene and message are joined into one string, such as "1000|公開期間外", so that a single
      // comparison checks both.
      m_errorChanges.push_back(std::to_string(sceneId) + "|" + message);
    };
    m_work.SetCallback(&m_listener, Work::questwork_data_selector(&Listener::onData),
                       Work::questwork_error_selector(&Listener::onError),
                       Work::questwork_errorresponse_selector(&Listener::onErrorResponse));
  }
  void TearDown() override {
    Network::ClientPlatform::get().changeSceneForError = m_savedErrorChange;
    Work::TalkWork::destroyInstance();
    apitest::ApiTest::TearDown();
  }
  // Pumps until the listener or the scene hook has been told something, and gives up after 400
  // rounds. An entry left from an earlier request ends the wait at once, so both lists must be
  // emptied before waiting for another answer.
  bool heard() {
    for (int round = 0; round < 400 && m_listener.events.empty() && m_errorChanges.empty(); ++round) pump();
    return !m_listener.events.empty() || !m_errorChanges.empty();
  }
  // Sends one execution for chapter 3, type 1, area 2 and waits for its outcome. members are
  // placed in the reply as they are. The events are not cleared here, so a second call in a test
  // needs that done first.
  void execute(const std::string& members) {
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute), LoopbackReply::json(okReply(members)));
    m_work.ApiRequestQuestExecute(3, 1, 2);
    ASSERT_TRUE(heard());
  }
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  // Declared before m_work, which calls back into it: members are destroyed in reverse order, so
  // the listener outlives the work object.
  Listener m_listener;
  Work::QuestWork m_work;
  std::vector<std::string> m_errorChanges;
  std::function<void(const std::string&, int, const std::string&)> m_savedErrorChange;
};

TEST_F(QuestWorkTest, TheResourceAndStartCarryTheChapterAloneAndTheExecuteAllThree) {
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestResource), LoopbackReply::json(okReply()));
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestStart), LoopbackReply::json(okReply()));
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute), LoopbackReply::json(okReply()));
  m_work.ApiRequestQuestResouce(12);
  ASSERT_TRUE(heard());
  m_work.ApiRequestQuestStart(13);
  // Clearing after the request is sent loses nothing, since the answer is delivered while heard()
  // pumps. It removes the event of the request before.
  m_listener.events.clear();
  ASSERT_TRUE(heard());
  m_work.ApiRequestQuestExecute(14, 2, 5);
  m_listener.events.clear();
  ASSERT_TRUE(heard());

  for (int kind : { Work::QuestWork::kApiQuestResource, Work::QuestWork::kApiQuestStart }) {
    CCDictionary* body = bodyOf(pathOf(kind));
    ASSERT_NE(nullptr, body) << kind;
    // The members must be missing from the body altogether; a zero would not pass.
    EXPECT_EQ("absent", apitest::kindOf(body->objectForKey("chapterType"))) << kind;
    EXPECT_EQ("absent", apitest::kindOf(body->objectForKey("questAreaId"))) << kind;
  }
  EXPECT_EQ(12, apitest::numberOf(bodyOf(pathOf(Work::QuestWork::kApiQuestResource)), "chapterId"));
  EXPECT_EQ(13, apitest::numberOf(bodyOf(pathOf(Work::QuestWork::kApiQuestStart)), "chapterId"));
  CCDictionary* execute = bodyOf(pathOf(Work::QuestWork::kApiQuestExecute));
  EXPECT_EQ(14, apitest::numberOf(execute, "chapterId"));
  EXPECT_EQ(2, apitest::numberOf(execute, "chapterType"));
  EXPECT_EQ(5, apitest::numberOf(execute, "questAreaId"));
  // Just the resource request records its chapter: the later start with 13 and execution with 14
  // leave the 12 in place.
  EXPECT_EQ(12u, m_work.getLastChapterId());
}

TEST_F(QuestWorkTest, QuestStatusesGoHomeAndOtherStatusesReachTheErrorResponseSlot) {
  // These three statuses bypass the listener and lead to scene 1000 with the server's own message.
  // 21204, the next number, is the counterexample below.
  for (int status : { 21201, 21202, 21203 }) {
    SCOPED_TRACE(status);
    // Both lists are emptied because heard() returns on an entry in either of them.
    m_errorChanges.clear();
    m_listener.events.clear();
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestStart),
                      LoopbackReply::json(codeReply(status, "\"errorMessage\":\"公開期間外\"")));
    m_work.ApiRequestQuestStart(1);
    ASSERT_TRUE(heard());
    EXPECT_EQ(std::vector<std::string>{ "1000|公開期間外" }, m_errorChanges);
    EXPECT_TRUE(m_listener.events.empty());
  }
  m_errorChanges.clear();
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestStart), LoopbackReply::json(codeReply(21204)));
  m_work.ApiRequestQuestStart(1);
  ASSERT_TRUE(heard());
  EXPECT_EQ(std::vector<std::string>{ "errorResponse" }, m_listener.events);
  EXPECT_EQ(21204, m_listener.code);
  EXPECT_TRUE(m_errorChanges.empty());
}

TEST_F(QuestWorkTest, FailuresAndUnreadableAnswersReachTheErrorSlot) {
  struct Case {
    const char* name;
    LoopbackReply reply;
    // True where a reply arrived but could not be used as an answer. The list "[1,2]" is valid
    // JSON, yet it counts as unreadable because an answer must be an object.
    bool unreadable;
  };
  const Case cases[] = {
    { "dropped connection", LoopbackReply::dropped(), false },
    { "not JSON", LoopbackReply::badJson(), true },
    { "a JSON list", LoopbackReply::json("[1,2]"), true },
    { "empty body", LoopbackReply::json(""), true },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_listener.events.clear();
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestResource), c.reply);
    m_work.ApiRequestQuestResouce(1);
    ASSERT_TRUE(heard());
    EXPECT_EQ(std::vector<std::string>{ "error" }, m_listener.events);
    // A dropped connection reaches the same slot but with a code of its own, which is left
    // unchecked here.
    if (c.unreadable) {
      EXPECT_EQ(Work::QuestWork::kUnreadableAnswer, m_listener.code);
    }
  }
}

TEST_F(QuestWorkTest, OnlyALevelUpOrABpDropChangesTheOffencePoints) {
  struct Case {
    const char* sets;
    int expected;
  };
  const Case cases[] = {
    { "{\"setType\":\"NORMAL_SET\"},{\"setType\":\"EVENT_DROP\",\"dropRewardType\":\"NORMAL_COIN\"}", 7 },
    { "{\"setType\":\"NORMAL_SET\"},{\"setType\":\"EVENT_LV_UP\"}", 3 },
    { "{\"setType\":\"EVENT_DROP\",\"dropRewardType\":\"NORMAL_BP\"}", 3 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sets);
    // Starts from 7 so that it differs from the 3 in the answer: the value afterwards tells
    // whether userPvp was taken over (3) or ignored (7).
    Data::GameDataManager::sharedManager()->setPvpBp(7);
    // execute() waits for a new event, so the "data" of the previous case has to go first.
    m_listener.events.clear();
    execute(std::string("\"questResult\":{\"normalResult\":{\"setCount\":2,\"setList\":[") + c.sets +
            "]},\"userInfo\":{\"userPvp\":{\"remainingOffensePoint\":3,"
            "\"offensePointMaxRecoveryDate\":\"2020-01-01T12:00:00\"}}}");
    EXPECT_EQ(c.expected, Data::GameDataManager::sharedManager()->getPvpBp());
    EXPECT_EQ(std::vector<std::string>{ "data" }, m_listener.events);
  }
}

TEST_F(QuestWorkTest, TheUserRowsOfAnExecuteAnswerReachTheCache) {
  // Seeds a row with two known values. The answer names just the level, so 4 must become 6 while
  // the 30 lines stay; storing the answer as a whole new row would lose them.
  IUserStatus status = Work::UserRowStore::cachedStatus();
  status.level = 4;
  status.deckFrontMaxLines = 30;
  Work::UserRowStore::storeStatus(status);
  execute("\"questResult\":{\"userInfo\":{"
          "\"userQuest\":{\"chapterId\":3,\"currentQuestAreaId\":5,\"clearCount\":2,\"tapCount\":9},"
          "\"userStatus\":{\"level\":6},"
          "\"userCard\":[{\"userCardId\":\"uc-1\",\"cardId\":40,\"offense\":120}],"
          "\"userConsumeItem\":[{\"itemId\":2,\"count\":8}],"
          "\"tuserQuestCardRewardList\":[{\"chapterId\":3,\"questCardVarietyId\":11}]}}");
  Data::QuestDataWork quests;
  IUserQuest quest;
  ASSERT_TRUE(quests.getIUserQuest(3, &quest));
  EXPECT_EQ(5, quest.currentQuestAreaId);
  EXPECT_EQ(2, quest.clearCount);
  EXPECT_EQ(9, quest.tapCount);
  EXPECT_EQ(6, Work::UserRowStore::cachedStatus().level);
  EXPECT_EQ(30, Work::UserRowStore::cachedStatus().deckFrontMaxLines) << "the rest of the row is kept";
  IUserCard card;
  ASSERT_TRUE(Data::CardDataWork().getIUserCard(&card, "uc-1"));
  EXPECT_EQ(120, card.offense);
  EXPECT_EQ(8, Work::UserRowStore::cachedConsumeItem(2).count);
  // The item in the answer has no userId; the player's own id is filled in when the row is stored.
  EXPECT_EQ(kPlayer, Work::UserRowStore::cachedConsumeItem(2).userId);
  TUserQuestCardReward reward;
  EXPECT_TRUE(quests.getTUserQuestCardReward(3, 11, &reward));
  EXPECT_TRUE(Work::QuestWork::hasQusetItem());
}

TEST_F(QuestWorkTest, ABondUpOfAnUncachedCardStillResetsTheTalksAndReleasedTalksAreAlwaysAdded) {
  MConfig config;
  // The version a talk reset writes to the user defaults. Finding this 3 there afterwards shows
  // that the reset ran.
  std::snprintf(config.configKeyType, sizeof config.configKeyType, "%s", "TALK_MAINTENANCE_VERSION");
  std::snprintf(config.value, sizeof config.value, "%s", "3");
  Data::CommonDataWork::setMConfig(config);
  // The rise names a card that is not in the cache. Its figures are dropped without creating a
  // row, but the talk reset and the released talk are still handled.
  execute("\"questResult\":{\"isCardBelovedUp\":true,"
          "\"cardBelovedUpResult\":{\"userCardId\":\"not-cached\",\"afterOffense\":999},"
          "\"releaseIUserTalkList\":[{\"userId\":501,\"talkRoomId\":4,\"talkId\":1}]}");
  IUserCard card;
  EXPECT_FALSE(Data::CardDataWork().getIUserCard(&card, "not-cached")) << "no card is made";
  EXPECT_EQ(3, CCUserDefault::sharedUserDefault()->getIntegerForKey(Work::TalkWork::kMaintenanceVersionKey, 0));
  // The talk released by this same answer is still present once the reset is done.
  ASSERT_EQ(1u, Data::TalkDataWork().getIUserTalkListAll().size());

  // Without a bond-up the talks are added all the same.
  m_listener.events.clear();
  execute("\"questResult\":{\"releaseIUserTalkList\":[{\"userId\":501,\"talkRoomId\":4,\"talkId\":2}]}");
  // One talk from the first answer and one from this: without a rise the earlier talk is kept.
  EXPECT_EQ(2u, Data::TalkDataWork().getIUserTalkListAll().size());
}

TEST_F(QuestWorkTest, AResourceAnswerRecordsAPendingVersionOnlyForANewerOne) {
  ODLQuestVer stored;
  stored.chapterId = 6;
  stored.version = 4;
  // Version 4 is what the client already has for chapter 6. An answer of 4 therefore leaves
  // nothing pending (chapter 0), and 5 records chapter 6 with version 5.
  Data::OtherDataManager::sharedManager()->getOResouceData()->setODLQuestVer(stored);
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestResource), LoopbackReply::json(okReply("\"resourceVersion\":4")));
  m_work.ApiRequestQuestResouce(6);
  ASSERT_TRUE(heard());
  EXPECT_EQ(0u, m_work.getPendingChapterId());

  m_listener.events.clear();
  m_server.setReply(pathOf(Work::QuestWork::kApiQuestResource), LoopbackReply::json(okReply("\"resourceVersion\":5")));
  m_work.ApiRequestQuestResouce(6);
  ASSERT_TRUE(heard());
  EXPECT_EQ(6u, m_work.getPendingChapterId());
  EXPECT_EQ(5, m_work.getPendingResourceVersion());
  EXPECT_TRUE(Work::QuestWork::isResouceVersionUp(7, 1)) << "no row";
  // An older version, 3 against the stored 4, is no update, whereas chapter 7 counts as one at
  // version 1 because nothing is stored for it.
  EXPECT_FALSE(Work::QuestWork::isResouceVersionUp(6, 3));
}

TEST_F(QuestWorkTest, UnknownNamesFallBackWithOneAssertionLine) {
  struct Case {
    // The five lookups are static and share this signature, so one loop can test them through a
    // plain function pointer.
    int (*lookUp)(const char*);
    const char* known;
    int knownId;
    const char* assertion;
    // Set and effect types fall back to 1, the other three lookups to 0.
    int fallback;
  };
  const Case cases[] = {
    { &Work::QuestWork::getSetTypeId, "EVENT_GACHA", 7, "不正なセットタイプ名", 1 },
    { &Work::QuestWork::getEffectTypeId, "MAX", 3, "不正な攻撃タイプ名", 1 },
    { &Work::QuestWork::getDropRewardTypeId, "CARD_BELOVED_POINT", 10, "不正なドロップ報酬タイプ名", 0 },
    { &Work::QuestWork::getBattleResultType, "CONTINUE", 3, "想定外の戦闘結果タイプ名", 0 },
    { &Work::QuestWork::getTurnType, "BOSS", 2, "想定外のターンタイプ名", 0 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.assertion);
    EXPECT_EQ(c.knownId, c.lookUp(c.known));
    // Taken after the known name was looked up, and as a difference because the log also holds
    // lines from before. The second count asks for the "Assert failed: " prefix too, so the one
    // new line must be an assertion.
    const size_t before = logged(c.assertion);
    EXPECT_EQ(c.fallback, c.lookUp("UNKNOWN"));
    EXPECT_EQ(before + 1, logged(std::string("Assert failed: ") + c.assertion));
  }
}

TEST_F(QuestWorkTest, TheErrorMessageNamesTheOutOfPeriodCode) {
  // The code stands in the first line, followed by a blank line and the text. 22308 has a text of
  // its own, while -1 gets the general one for an unexpected error.
  EXPECT_EQ("エラー：22308\n\n公開期間外です。\nマイページに戻ります。", Work::QuestWork::getApiErrorMessage(22308));
  EXPECT_EQ("エラー：-1\n\n予期せぬエラーが発生しました。\nマイページに戻ります。", Work::QuestWork::getApiErrorMessage(-1));
}

}  // namespace
