// @file The intercept manager's dice pre-call: the board before 26003, the novel the board asks for first, and the error exit home.
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/dicegame/MDicegameEvent.h"
#include "data/master/dicegame/MDicegameMass.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "tests/intercept/InterceptTestKit.h"
#include "tests/support/EventRows.h"
#include "tests/support/MasterRows.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// Runs changes to the dice board, scene 26003, against a loopback server and checks what happens
// before the screen opens. The change requests the board for the running event and stores the
// answer in GameDataManager. The answer then decides whether 26003 opens, a novel plays first in
// scene 150, or an error popup leads home. SetUp supplies the master rows for event 7 and novel
// 880, and TearDown clears the shared game data so that nothing carries over.
constexpr int kMapGet = 271;
// Members without the outer braces, so that a test can append more of them, such as the novel,
// before okReply wraps the whole.
constexpr const char* kBoard =
    "\"userDicegameMass\":{\"eventId\":7,\"currentMapId\":3,\"currentMassId\":12},"
    "\"raiseCardInfoList\":[{\"cardId\":900,\"evolutionFlg\":0}]";

class DiceInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    testsupport::createMasterTable<MEvent>();
    testsupport::createMasterTable<MDicegameNovel>();
    // Answers move the game clock to their own time: the period spans it.
    constexpr long kYears = 20L * 365 * 24 * 3600;
    testsupport::insertRow(testsupport::eventRow(7, 9, true, -kYears, kYears, -kYears, kYears));
    // The board screen that opens reads its event's row; without it the board leaves for the top.
    testsupport::createMasterTable<MDicegameEvent>();
    testsupport::createMasterTable<MDicegameMass>();
    MDicegameEvent event {};
    event.eventId = 7;
    testsupport::insertRow(event);
    // The answer in the novel test names the same event, storyType and storySeq and so leads to
    // 880. With storyType 3 no row matches.
    MDicegameNovel novel;
    novel.novelId = 880;
    novel.eventId = 7;
    novel.storyType = 1;
    novel.storySeq = 1;
    testsupport::insertRow(novel);
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    InterceptTest::TearDown();
  }
  // A missing board fails the test but does not stop it: the caller gets a default record.
  static Data::DiceGameData stored() {
    Data::DiceGameData dice;
    EXPECT_TRUE(Data::GameDataManager::sharedManager()->getDiceGameData(&dice));
    return dice;
  }
};

TEST_F(DiceInterceptTest, TheBoardIsFetchedForTheRunningEventBeforeTheDiceGameOpens) {
  m_server.setReply(pathOf(kMapGet), LoopbackReply::json(apitest::okReply(kBoard)));
  ASSERT_TRUE(scenes()->changeScene(26003, false));
  ASSERT_TRUE(landsOn(26003));
  ASSERT_EQ(1u, m_server.sendCount("/dicegame/map/get/"));
  // The test passes no event id, so the 7 has to come from the rows of SetUp.
  EXPECT_EQ(7.0, apitest::numberOf(bodyOf(pathOf(kMapGet)), "eventId"));
  EXPECT_EQ(12, stored().mapGet.userDicegameMass.currentMassId);
  EXPECT_EQ(0u, logLinesContaining("is not built yet"));
}

TEST_F(DiceInterceptTest, ABoardAskingForANovelPlaysItFirstAndComesBackToTheBoard) {
  m_server.setReply(pathOf(kMapGet), LoopbackReply::json(apitest::okReply(
      std::string(kBoard) + ",\"novel\":{\"storyType\":1,\"storySeq\":1,\"eventId\":7}")));
  ASSERT_TRUE(scenes()->changeScene(26003, false));
  Data::NovelGameData novel;
  // The wait ends when the novel record is stored, not on an arrival. The history names scene 150
  // by then.
  ASSERT_TRUE(runUntil([&] { return Data::GameDataManager::sharedManager()->getNovelGameData(&novel); }));
  const auto& ids = scenes()->getHistory().ids();
  ASSERT_FALSE(ids.empty());
  EXPECT_EQ(150, ids.back());
  EXPECT_EQ(880u, novel.novelId);
  EXPECT_EQ(26003, novel.fromSceneId);
  EXPECT_EQ(26003, novel.nextSceneId);
  EXPECT_EQ(12, stored().mapGet.userDicegameMass.currentMassId) << "the board is already stored";

  // A novel without its master row opens the board.
  Data::GameDataManager::sharedManager()->clearNovelGameData();
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(kMapGet), LoopbackReply::json(apitest::okReply(
      std::string(kBoard) + ",\"novel\":{\"storyType\":3,\"storySeq\":1,\"eventId\":7}")));
  // Starts the second change from home again, with the first one's scene out of the way.
  runBasicScene(1000);
  ASSERT_TRUE(scenes()->changeScene(26003, false));
  ASSERT_TRUE(landsOn(26003));
  // The record was cleared above, so one found here could only come from the second answer.
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
}

TEST_F(DiceInterceptTest, ADiceErrorShowsTheServersTextAndGoesHome) {
  m_server.setReply(pathOf(kMapGet),
                    LoopbackReply::json(apitest::codeReply(26103, "\"errorMessage\":\"イベントは終了しました\"")));
  scenes()->changeScene(26003, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  // At least one line, as the text may be logged more than once.
  EXPECT_LE(1u, logLinesContaining("イベントは終了しました"));
  // The popup comes up without the board having opened. Home is reached through the button.
  EXPECT_NE(26003, runningSceneId());
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(1000, runningSceneId());
  // Closing the popup does not send the request again.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kMapGet)));
}

}  // namespace
}  // namespace intercepttest
