// @file The home screen on its development layouts: the panel swap, the mission buttons against loopback, the guide, the cached slide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardContainer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageCardSlide.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageMenuContainer.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/mypage/CCBSceneMypage.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MMainMission.h"
#include "data/master/MDataManager.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlButton.h"
#include "tests/mypage/HomeTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace {

using Footer = Zorvik::CCB::Parts::CCBScenePartsFooter;

constexpr int kAccept = 132;
constexpr int kClear = 133;
constexpr int kMainMission = 7;
constexpr int kDailyMission = 55;

class HomeSceneTest : public hometest::HomeTest {
 protected:
  void SetUp() override {
    hometest::HomeTest::SetUp();
    setGuideProgress(100);
    MMainMission main;
    main.mainMissionId = kMainMission;
    main.missionSeq = 7;
    main.beforeNovelId = 700;
    main.afterNovelId = 701;
    testsupport::insertRow(main);
    MDailyMission daily;
    daily.dailyMissionId = kDailyMission;
    daily.targetDayOfWeek = 3;
    daily.missionSeq = 5;
    testsupport::insertRow(daily);
    Data::MDataManager::destroyInstance();
    Work::APIMyPageParam param;
    param.mainMissionInfo = mission(kMainMission, 1, 0, 0, 3);
    param.dailyMissionInfo = mission(kDailyMission, 4, 0, 0, 3);
    MyPageManager::sharedManager()->setMyPageParamForTests(param);
  }
  static void setGuideProgress(int progress) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, progress);
  }
  CCBSceneMypage* open() {
    auto* home = dynamic_cast<CCBSceneMypage*>(Util::loadCustomParts("CCBSceneMypage", CCBSceneMypageBuilderLoader::loader()));
    EXPECT_NE(nullptr, home);
    if (!home) return nullptr;
    scene()->addChild(home);
    testsupport::advanceSeconds(0.5f);
    return home;
  }
  static bool footerOn(CCBSceneMypage* home) {
    CCControlButton* button = home->getFooter()->getFooterButton(Footer::FOOTER_BTN_TYPE_GACHA);
    return button && button->isTouchEnabled();
  }
  testsupport::TouchSimulator m_touches;
};

TEST_F(HomeSceneTest, ATapSwapsThePanelsOnlyWhenTheShownOnesOutHasEnded) {
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  ASSERT_NE(nullptr, home->getMenuContainer()) << "the menu panel comes first";
  EXPECT_TRUE(home->isMenuMode());
  m_touches.tap(CCPoint(160, 300));
  testsupport::advanceFrames(20);  // the double-tap wait has passed; "out" runs
  EXPECT_TRUE(home->isMenuMode()) << "not before the menu's out has ended";
  EXPECT_EQ(nullptr, home->getCardContainer());
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(home->isMenuMode());
  ASSERT_NE(nullptr, home->getCardContainer());

  m_touches.tap(CCPoint(160, 300));
  testsupport::advanceSeconds(0.6f);
  EXPECT_TRUE(home->isMenuMode()) << "the card panel's out brings the menu back";
}

TEST_F(HomeSceneTest, TheMissionButtonsActByStatus) {
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  reply(kAccept, "");
  home->pressedMissionButton(0, mission(kMainMission, 1, 0));
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kAccept)));
  EXPECT_EQ(1, home->getMissionRequestKind());
  Data::NovelGameData novel;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
  EXPECT_EQ(700u, novel.novelId) << "the accepted mission's story before it";
  EXPECT_EQ(1, Data::GameDataManager::sharedManager()->getMissionStoryKind());

  home->pressedMissionButton(1, mission(kMainMission, 1, 1));
  EXPECT_NE(nullptr, popupOfTag(CCBSceneMypage::kMainPopupTag));
  home->pressedDailyMissionButton(1, mission(kDailyMission, 4, 1));
  EXPECT_NE(nullptr, popupOfTag(CCBSceneMypage::kDailyPopupTag));

  reply(kClear, "\"nextMission\":{\"missionId\":56,\"missionType\":4}");
  CCUserDefault::sharedUserDefault()->setIntegerForKey(CCBSceneMypage::kReviewCountKey, 2);
  home->pressedDailyMissionButton(2, mission(kDailyMission, 4, 2));
  pump(2);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kClear)));
  EXPECT_EQ(3, CCUserDefault::sharedUserDefault()->getIntegerForKey(CCBSceneMypage::kReviewCountKey, 0))
      << "the fifth daily mission of the day asks for a review once more";
}

TEST_F(HomeSceneTest, TheGuideOfTheFirstMissionKeepsTheFooterOffOnlyAtItsFirstStep) {
  struct Case {
    int progress;
    bool footer;
  };
  for (const Case& c : { Case { 1, false }, Case { 2, true }, Case { 3, true } }) {
    SCOPED_TRACE(c.progress);
    setGuideProgress(c.progress);
    CCBSceneMypage* home = open();
    ASSERT_NE(nullptr, home);
    EXPECT_NE(nullptr, home->getChildByTag(CCBSceneMypage::kGuideTag));
    EXPECT_EQ(c.footer, footerOn(home));
    home->removeFromParent();
  }
}

TEST_F(HomeSceneTest, ReturningFromTheAcceptStoryShowsTheStartPopupAndNoGuide) {
  setGuideProgress(2);
  Data::GameDataManager::sharedManager()->setMissionStoryKind(1);
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  EXPECT_EQ(nullptr, home->getChildByTag(CCBSceneMypage::kGuideTag));
  EXPECT_NE(nullptr, popupOfTag(CCBSceneMypage::kMainPopupTag));
  EXPECT_EQ(0, Data::GameDataManager::sharedManager()->getMissionStoryKind());
}

TEST_F(HomeSceneTest, ASecondVisitReusesTheCachedSlide) {
  CCBSceneMypage* first = open();
  ASSERT_NE(nullptr, first);
  CCNode* slide = first->getCardSlide();
  ASSERT_NE(nullptr, slide);
  first->removeFromParent();
  testsupport::advanceFrames(1);
  CCBSceneMypage* second = open();
  ASSERT_NE(nullptr, second);
  EXPECT_EQ(slide, second->getCardSlide());
  EXPECT_EQ(static_cast<CCNode*>(second->getCardSlide()), MyPageManager::sharedManager()->getCacheCCBPartsMypageCardSlide());
}

TEST_F(HomeSceneTest, TheDeckUpdateNoticeShowsOnce) {
  MyPageManager::sharedManager()->setDeckUpdatePopupFlag(true);
  setGuideProgress(100);
  CCBSceneMypage* home = open();
  ASSERT_NE(nullptr, home);
  EXPECT_FALSE(MyPageManager::sharedManager()->showDeckUpdatePopup());
  EXPECT_EQ(1u, collect<CCBPartsPopupMaster>(CCDirector::sharedDirector()->getRunningScene()).size());
}

}  // namespace
