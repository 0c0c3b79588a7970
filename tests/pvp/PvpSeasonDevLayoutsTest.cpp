// @file The season parts read from the development layouts: every member bound, the ranking
// panel showing its rows and the versus panel settling.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingCell.h"
#include "Classes/ccb/parts/pvpSeason/ranking/CCBPartsPvpSeasonRankingList.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepare.h"
#include "Classes/ccb/parts/pvpSeason/prapare/CCBPartsPvpSeasonPrepareStatus.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

size_t logLines(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

class PvpSeasonDevLayoutsTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  }
  void TearDown() override {
    Data::GameDataManager::clearAll();
    apitest::ApiTest::TearDown();
  }
};

TEST_F(PvpSeasonDevLayoutsTest, TheRankingPanelAndTheVersusPanelBindEveryMember) {
  Data::PvpGameData record;
  for (int i = 0; i < 3; ++i) {
    Work::SeasonPvpRankingUser row;
    row.rankingUser.userId = 100 + i;
    row.rankingUser.rank = i + 1;
    record.seasonRankingData.seasonPvpTopRankingUserList.push_back(row);
  }
  Data::GameDataManager::sharedManager()->setPvpGameData(&record);
  const size_t bindings = logLines("function:onAssignCCBMemberVariable");
  const size_t missing = logLines("CCBメンバ変数がバインドされていない");

  CCBPartsPvpSeasonRankingList* list = CCBPartsPvpSeasonRankingList::createFromCCB();
  ASSERT_NE(nullptr, list);
  scene()->addChild(list);
  testsupport::advanceFrames(70);
  ASSERT_NE(nullptr, list->getTabs());
  ASSERT_NE(nullptr, list->getCellAt(0));
  EXPECT_EQ(100, list->getCellAt(0)->getUserId());

  Work::PvpTargetUser target;
  target.userId = 777;
  target.ratingCount = 10;
  CCBPartsPvpSeasonPrepare* panel = CCBPartsPvpSeasonPrepare::createFromCCB();
  ASSERT_NE(nullptr, panel);
  panel->setTargetUser(target);
  scene()->addChild(panel);
  testsupport::advanceFrames(60);
  ASSERT_NE(nullptr, panel->getTargetStatus());
  EXPECT_STREQ("10", panel->getTargetStatus()->getCrownLabel()->getString());
  EXPECT_NE(nullptr, panel->getVs());
  EXPECT_NE(nullptr, panel->getBattleStart());
  EXPECT_EQ(bindings, logLines("function:onAssignCCBMemberVariable"));
  EXPECT_EQ(missing, logLines("CCBメンバ変数がバインドされていない"));
}

}  // namespace
