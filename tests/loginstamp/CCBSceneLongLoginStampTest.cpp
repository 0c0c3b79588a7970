// @file The long-login calendar scene on its development layout, driven by taps through the touch dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/loginStamp/CCBPartsLoginStampItem.h"
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStamp.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/loginstamp/LongLoginStampTestKit.h"
#include "tests/loginstamp/StampTestRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/LongLoginStampDevLayouts.h"

namespace {

// A null manager and a null name both come back as an empty string, so a comparison with a
// timeline name never builds a std::string from null.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Tests enter through enterCalendar and then alternate between letting a timeline end and tapping.
// The cells of both pages carry tags 101 to 130: on page one a tag is 100 plus the day, on page
// two 70 plus the day, so day 31 sits at tag 101 and day 60 at 130.
class CCBSceneLongLoginStampTest : public stamptest::LongLoginStampTest {
 protected:
  // The extra 0.1 seconds carries the clock past the end of the timeline instead of exactly onto
  // it.
  static void finish() { testsupport::advanceSeconds(devlayouts::LongLoginStampPoints::kTimelineSeconds + 0.1f); }
  // Lets the opening and the stamp end.
  static void open() {
    // One call per timeline: the first ends "open" and starts "stampIn", the second ends
    // "stampIn", after which the scene takes taps.
    finish();
    finish();
  }
  // The cell's reward picture shows that day's image.
  bool cellShowsDay(CCBSceneLongLoginStamp* scene, int tag, int day) {
    CCBPartsLoginStampItem* cell = scene->getCell(tag);
    // A missing cell or picture counts as not showing the day. The textures are compared by
    // pointer, so both sides must come from the same cached image.
    return cell && cell->getItemSprite()
           && cell->getItemSprite()->getTexture() == texture("day" + std::to_string(day) + ".png");
  }
  static std::string cellTimeline(CCBSceneLongLoginStamp* scene, int tag) {
    CCBPartsLoginStampItem* cell = scene->getCell(tag);
    // The question mark keeps a missing cell apart from a cell that runs no timeline, which gives
    // an empty string.
    return cell ? running(cell->getAnimationManager()) : "?";
  }
};

// Day 30 is the last cell of page one, so the walk goes through the page turn: open, stampIn,
// TodaysBonus, ChangeCalender, NextCalender, PRpanel, then scene 1005.
TEST_F(CCBSceneLongLoginStampTest, DayThirtyTurnsThePageToDaysThirtyOneToSixtyUnstamped) {
  CCBSceneLongLoginStamp* scene = enterCalendar(30);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getCurrentStep(), "open");
  EXPECT_EQ(scene->getShownMessage(), "message 1");
  EXPECT_TRUE(scene->getPageOverlay(1)->isVisible());
  EXPECT_FALSE(scene->getPageOverlay(31)->isVisible());
  EXPECT_TRUE(cellShowsDay(scene, 101, 1));
  // Day 29 already has its stamp while the opening runs; day 30, at tag 130, gets its own only
  // once "stampIn" starts.
  EXPECT_EQ(cellTimeline(scene, 129), "item_is_stamped");
  finish();
  EXPECT_EQ(scene->getCurrentStep(), "stampIn");
  EXPECT_EQ(cellTimeline(scene, 130), "item_is_stamping");
  finish();
  EXPECT_TRUE(scene->isReady());

  tapCalendar();
  EXPECT_EQ(scene->getCurrentStep(), "TodaysBonus");
  EXPECT_EQ(scene->getShownMessage(), "message 2");
  tapCalendar();  // ignored while the timeline runs
  EXPECT_EQ(scene->getCurrentStep(), "TodaysBonus");
  finish();
  tapCalendar();
  EXPECT_EQ(scene->getCurrentStep(), "ChangeCalender");
  EXPECT_EQ(scene->getShownMessage(), "message 3");
  // No tap is needed here: the end of "ChangeCalender" starts "NextCalender" by itself, and the
  // scene is not ready until that one has ended too.
  finish();
  EXPECT_EQ(scene->getCurrentStep(), "NextCalender");
  EXPECT_FALSE(scene->isReady());
  // The same thirty cells are refilled: k = 0 is tag 101 with day 31, k = 29 is tag 130 with day
  // 60.
  for (int k = 0; k < 30; ++k) {
    EXPECT_TRUE(cellShowsDay(scene, 101 + k, 31 + k)) << k;
    EXPECT_EQ(cellTimeline(scene, 101 + k), "item_is_unstamped") << k;
  }
  // Overlays are looked up by the first day of their page, 1 or 31.
  EXPECT_FALSE(scene->getPageOverlay(1)->isVisible());
  EXPECT_TRUE(scene->getPageOverlay(31)->isVisible());
  finish();
  EXPECT_TRUE(scene->isReady());
  tapCalendar();
  EXPECT_EQ(scene->getCurrentStep(), "PRpanel");
  EXPECT_EQ(scene->getShownMessage(), "message 4");
  finish();
  tapCalendar();
  // Comparing the whole list also catches a second or an earlier scene change.
  EXPECT_EQ(m_scenes, std::vector<int>({ 1005 }));
}

TEST_F(CCBSceneLongLoginStampTest, DayThirtyOneStampsTheFirstCellOfPageTwo) {
  CCBSceneLongLoginStamp* scene = enterCalendar(31);
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->getPageOverlay(1)->isVisible());
  EXPECT_TRUE(scene->getPageOverlay(31)->isVisible());
  EXPECT_TRUE(cellShowsDay(scene, 101, 31));
  EXPECT_TRUE(cellShowsDay(scene, 130, 60));
  finish();
  EXPECT_EQ(cellTimeline(scene, 101), "item_is_stamping");
  // Days 1 to 30 were stamped on the other page, so no cell here may start out as stamped.
  for (int tag = 102; tag <= 130; ++tag) EXPECT_NE(cellTimeline(scene, tag), "item_is_stamped") << tag;
  EXPECT_EQ(scene->getTodayItem()->getTexture(), texture("day31.png"));
  EXPECT_EQ(scene->getNextItem()->getTexture(), texture("day32.png"));
}

// With a reward still to come, "NextBonus" runs between today's bonus and the panel. Each step
// must end before the next tap, because a tap during a timeline is ignored.
TEST_F(CCBSceneLongLoginStampTest, DayFiftyNineShowsRewardSixtyNextAndLeavesForTheInfoScene) {
  CCBSceneLongLoginStamp* scene = enterCalendar(59);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->getNextItem()->getTexture(), texture("day60.png"));
  open();
  for (const char* step : { "TodaysBonus", "NextBonus", "PRpanel" }) {
    tapCalendar();
    EXPECT_EQ(scene->getCurrentStep(), step);
    finish();
  }
  tapCalendar();
  EXPECT_EQ(m_scenes, std::vector<int>({ 1005 }));
}

// On the last day the second tap goes straight from today's bonus to "PRpanel", and the third
// leaves for 1000 instead of 1005.
TEST_F(CCBSceneLongLoginStampTest, DaySixtyHasNoNextRewardAndGoesHome) {
  CCBSceneLongLoginStamp* scene = enterCalendar(60);
  ASSERT_NE(scene, nullptr);
  CCTexture2D* before = scene->getNextItem()->getTexture();
  EXPECT_EQ(scene->getTodayItem()->getTexture(), texture("day60.png"));
  EXPECT_EQ(scene->getNextItem()->getTexture(), before);
  open();
  tapCalendar();
  finish();
  tapCalendar();
  EXPECT_EQ(scene->getCurrentStep(), "PRpanel");
  finish();
  tapCalendar();
  EXPECT_EQ(m_scenes, std::vector<int>({ 1000 }));
}

TEST_F(CCBSceneLongLoginStampTest, ACardOfFortyRewardDaysNeverReadsPastItsRewards) {
  CCBSceneLongLoginStamp* scene = enterCalendar(40, 40);
  ASSERT_NE(scene, nullptr);
  // Page two starts at day 31, so forty rewards fill tags 101 to 110; tag 111 would be day 41,
  // which the card does not have.
  EXPECT_TRUE(cellShowsDay(scene, 110, 40));
  EXPECT_FALSE(cellShowsDay(scene, 111, 41));
  // Tags 111 to 130 are twenty cells without a reward, and the expected count is one more than
  // that. The number is exact, so a change in how often a missing reward is asked for shows up
  // here.
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("Assert failed: !!"), 21u);
}

// The home answer carries no cards at all, so the arrival is played by hand here instead of
// through enterCalendar.
TEST_F(CCBSceneLongLoginStampTest, WithoutALongLoginCardTheSceneStaysEmptyAndTheSkipButtonLeaves) {
  stamptest::addCard(kCardId, 1);
  m_server.setReply("/mypage/top2/", testsupport::LoopbackReply::json(stamptest::homeAnswer({})));
  MyPageManager::sharedManager()->upDateScene();
  pump(4);
  // Drops what the arrival itself recorded, so that the last check sees only the change made by
  // the skip button.
  m_scenes.clear();
  CCDirector::sharedDirector()->getRunningScene()->removeChildByTag(SceneManager::kTagTouchGuard, true);
  CCBSceneLongLoginStamp* scene = CCBSceneLongLoginStamp::createFromCCB();
  ASSERT_NE(scene, nullptr);
  CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining(CCBSceneLongLoginStamp::kNoCardMessage), 1u);
  EXPECT_EQ(scene->getCurrentStep(), "");
  tapCalendar();
  // The step stays empty after a tap on the calendar: without a card there is no sequence to move
  // on.
  EXPECT_EQ(scene->getCurrentStep(), "");
  testsupport::TouchSimulator().tap(
      CCPoint(devlayouts::LongLoginStampPoints::kSkipX, devlayouts::LongLoginStampPoints::kSkipY));
  EXPECT_EQ(m_scenes, std::vector<int>({ 1000 }));
}

}  // namespace
