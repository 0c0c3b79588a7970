// @file The development raid event on the road home: the download scene over the stand-in's replies fills the raid tables, and the home answer's boss makes the badge's mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "platform/FeatureServices.h"
#include "tests/mypage/StandInRoadKit.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/RaidDevLayouts.h"

namespace {

class RaidRoadTest : public roadtest::StandInRoadTest {
 protected:
  RaidRoadTest() : StandInRoadTest(300) {}
  void SetUp() override {
    StandInRoadTest::SetUp();
    testsupport::advanceFrames(1);
  }
  void TearDown() override {
    if (m_scene) m_scene->removeFromParent();
    m_scene = nullptr;
    FeatureServices::get().reset();
    StandInRoadTest::TearDown();
  }
  bool sent(const std::string& path) const {
    const auto& requests = m_server.requests();
    return std::any_of(requests.begin(), requests.end(), [&](const auto& request) { return request.path == path; });
  }

  CCBSceneDownloading* m_scene { nullptr };
};

TEST_F(RaidRoadTest, TheRoadHomeBringsTheDevelopmentEventAndANewBoss) {
  m_scene = dynamic_cast<CCBSceneDownloading*>(
      Util::loadCustomParts("CCBSceneDownloading", CCBSceneDownloadingBuilderLoader::loader()));
  ASSERT_NE(nullptr, m_scene);
  CCDirector::sharedDirector()->getRunningScene()->addChild(m_scene);
  ASSERT_TRUE(runUntil([] { return SceneManager::getInstance()->getNextSceneId() == 1000; }));
  EXPECT_EQ(devlayouts::RaidDevEvent::kEventId, Work::RaidWork::getRaidEventId());
  EXPECT_TRUE(Work::RaidWork::isEnableRaidEvent());
  EXPECT_FALSE(Work::RaidWork::isRaidReverseEvent(devlayouts::RaidDevEvent::kEventId));
  EXPECT_EQ(1, rowCount("MRaidQuest"));
  EXPECT_EQ(1, rowCount("MRaidBoss"));

  // The home answer hands its raid block over.
  ASSERT_TRUE(runUntil([this] { return sent("/mypage/top2/") && Data::GameDataManager::sharedManager()->isRaidBossAppear(); }));
  const Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  EXPECT_EQ(devlayouts::RaidDevEvent::kBossId, data->getRaidBossID());
  EXPECT_EQ(CCBPartsRaidNoticeBtn::eMODE_NEW_BOSS,
            CCBPartsRaidNoticeBtn::modeFor(data->isRaidBossAppear(), data->isRaidNewBoss(), data->isRaidReliefRequest(),
                                           data->isRaidNewReliefRequest()));
}

}  // namespace
