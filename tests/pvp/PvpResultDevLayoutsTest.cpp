// @file The PvP preparation and result read from the development layouts: the scenes and the
// list bind every member, the list shows its rows and the battle log pages through the fixture
// battle.
#include <gtest/gtest.h>

#include <string>

#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpPrepare.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPrepare.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpResult.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/pvp/PvpBattleLogKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

// Loads the PvP result and preparation scenes from the development layouts and uses the log to
// find members that a layout failed to bind. The recorder is shared and its count grows, so a test
// takes the count of the unbound-member message before loading and expects the same number at the
// end, not zero. The record goes into the game data manager before the scene is loaded, since the
// loader is handed no battle.
size_t logLines(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

class PvpResultDevLayoutsTest : public apitest::ApiTest {
 protected:
  // A fatal assertion here keeps the test body from running, so a failed layout export is reported
  // with its name and not as a chain of missing nodes.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    setScene(CCBScenePvpResult::kSceneId);
  }
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }
};

TEST_F(PvpResultDevLayoutsTest, TheResultSceneBindsEveryMemberAndShowsTheLog) {
  Data::PvpGameData record;
  record.battleData = pvptest::fixtureBattle();
  // Cuts the fixture battle down to a plain ranked one. Type 1 with an empty promotion mark gives
  // the list its six rows, without the promotion row, and an empty reward list leaves no win
  // rewards to show.
  record.battleData.pvpBattleType = 1;
  record.battleData.pvpRewardList.clear();
  record.battleData.isCardBelovedUp = false;
  // A terminator in the first element makes the character array an empty string.
  record.battleData.pvpUser.promotionDemotionType[0] = '\0';
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  // Taken before the load, because binding happens while the layouts are read.
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");

  // Null stands for a failed load as well as for a root of another class.
  auto* result = dynamic_cast<CCBScenePvpResult*>(
      Util::loadCustomParts("CCBScenePvpResult", CCBScenePvpResultBuilderLoader::loader()));
  ASSERT_NE(nullptr, result);
  scene()->addChild(result);
  testsupport::advanceFrames(5);
  Zorvik::CCBPartsPvpResultContainer* list = result->getContainer();
  ASSERT_NE(nullptr, list);
  EXPECT_EQ(6, list->getRowCount());
  ASSERT_NE(nullptr, list->getRowPart(0)) << "the win or lose panel";
  // If no log row were found this would stay 0, the win or lose panel, and the cast to the log
  // part below would then fail the test.
  unsigned logRow = 0;
  for (int i = 0; i < list->getRowCount(); ++i) {
    if (list->rowAt(static_cast<unsigned>(i)) == Zorvik::CCBPartsPvpResultContainer::Row::kBattleLog) {
      logRow = static_cast<unsigned>(i);
    }
  }
  // A table view builds cells for the rows in view, and the log is the last row but one, so it has
  // to be scrolled to before its part is fetched.
  list->getTableView()->setContentOffset(list->getTableView()->maxContainerOffset());  // the list's end
  auto* log = dynamic_cast<CCBPartsPvpResultListContainer*>(list->getRowPart(logRow));
  ASSERT_NE(nullptr, log);
  // Opening the second tab brings its parts into the binding check too. The tab is then read from
  // the list, since the list keeps it while the log row is built again.
  log->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_EQ(CCBPartsPvpResultListContainer::kTurnTab, list->getLogTab());
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない")) << "every member found in the layouts";
}

// The preparation takes its battle type from matchingData, so that is the part of the record
// filled here, not battleData.
TEST_F(PvpResultDevLayoutsTest, ThePreparationBindsEveryMember) {
  Data::PvpGameData record;
  record.matchingData.pvpBattleType = 1;
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");
  auto* prepare = dynamic_cast<CCBScenePvpPrepare*>(
      Util::loadCustomParts("CCBScenePvpPrepare", CCBScenePvpPrepareBuilderLoader::loader()));
  ASSERT_NE(nullptr, prepare);
  scene()->addChild(prepare);
  testsupport::advanceFrames(5);
  // Has to hold before the two icon checks, which go through this pointer.
  ASSERT_NE(nullptr, prepare->getPrepare());
  EXPECT_NE(nullptr, prepare->getPrepare()->getUserIcon());
  EXPECT_NE(nullptr, prepare->getPrepare()->getEnemyIcon());
  EXPECT_NE(nullptr, prepare->getBattleStartButton());
  EXPECT_NE(nullptr, prepare->getNormalAttackButton());
  // Compared last, so that members bound during the five frames are counted as well.
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない"));
}

}  // namespace
