// @file The long-login info scene on its development layout: the stacked views, the tabs and the decide button.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/ccb/parts/common/CCBPartsTwoTabs.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampCell.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampNext.h"
#include "Classes/ccb/parts/longloginStamp/CCBPartsLongLoginStampPickup.h"
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStampInfo.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/stampcard/MStampcardReward.h"
#include "data/user/IUserStampcard.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCScrollView.h"
#include "tests/loginstamp/LongLoginStampTestKit.h"
#include "tests/loginstamp/StampTestRows.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/LongLoginStampDevLayouts.h"

namespace {

using Points = devlayouts::LongLoginStampPoints;

// Fills the tables with a 60-day card through addRecord, puts the info scene into the running
// scene with enterInfo, then checks its views by the number, kind and spacing of their children.
// The rows have to be written first, because the header and the featured view are already there
// when the scene has been created. The list view comes later, on the first switch to its tab. The
// flags given to addRecord decide which parts a view holds, so each set of flags has its own
// expected list of gaps.
class CCBSceneLongLoginStampInfoTest : public stamptest::LongLoginStampTest {
 protected:
  // The player's long-login record on `day` of a card of 60 days; days 10 and 20 are featured.
  void addRecord(int day, bool featured, bool pickup, bool withNotice) {
    // The same type, 6, stands in the card, the player's record and the detail rows below, so a
    // change to one has to be made to all.
    stamptest::addCard(kCardId, 6);
    for (int d = 1; d <= 60; ++d) {
      MStampcardReward row;
      row.stampcardId = kCardId;
      row.dayCount = d;
      // The conditional takes the whole && expression as its condition, so without `featured` no
      // day is marked.
      row.featureType = featured && (d == 10 || d == 20) ? 1 : 0;
      std::snprintf(row.description, sizeof row.description, "day %d", d);
      testsupport::insertRow(row);
      stamptest::addRewardDetail(kCardId, d, 1, 11, 0);
    }
    IUserStampcard record;
    // The record is tied to the current player's id, so it stands for this player's own progress.
    record.userId = Work::MyUserWork::getUserId();
    record.stampcardId = kCardId;
    record.stampcardType = 6;
    record.dayCount = day;
    testsupport::insertRow(record);
    if (pickup) {
      // The pickup is made up of card 501 and evolution step 1. The detail rows hold both as text
      // and for `day` alone, so they belong to the day being entered.
      stamptest::addCardEvolution(501, 1, "");
      stamptest::addDetail(6, day, CCBSceneLongLoginStampInfo::kInfoPickupCard, 1, "501");
      stamptest::addDetail(6, day, CCBSceneLongLoginStampInfo::kInfoPickupStep, 1, "1");
    }
    if (withNotice) stamptest::addDetail(6, day, CCBSceneLongLoginStampInfo::kInfoNotice, 1, "注意¥n二行目");
  }

  CCBSceneLongLoginStampInfo* enterInfo() {
    CCBSceneLongLoginStampInfo* scene = CCBSceneLongLoginStampInfo::createFromCCB();
    EXPECT_NE(scene, nullptr);
    if (scene) CCDirector::sharedDirector()->getRunningScene()->addChild(scene);
    return scene;
  }

  // The gaps of a view from its top edge down: above the first child, between neighbours and
  // below the last one.
  static std::vector<float> gaps(CCNode* view) {
    // The children have to be stored from top to bottom, as they are not sorted here; n children
    // give n + 1 gaps.
    std::vector<CCNode*> children;
    for (unsigned int i = 0; i < view->getChildrenCount(); ++i) {
      children.push_back(static_cast<CCNode*>(view->getChildren()->objectAtIndex(i)));
    }
    std::vector<float> result;
    float above = view->getContentSize().height;
    for (CCNode* child : children) {
      // A child's position is taken as its lower edge. In a view 100 high, a child at y 60 that is
      // 35 high leaves a gap of 100 - 95 = 5, and the next gap is measured down from 60.
      const float top = child->getPosition().y + child->getContentSize().height;
      result.push_back(above - top);
      above = child->getPosition().y;
    }
    result.push_back(above);
    return result;
  }
};

template <typename T>
size_t countOf(CCNode* view) {
  size_t count = 0;
  for (unsigned int i = 0; i < view->getChildrenCount(); ++i) {
    // The cast also counts types derived from T. An empty view never gets here, so its child array
    // is not touched and the result is 0.
    if (dynamic_cast<T*>(static_cast<CCNode*>(view->getChildren()->objectAtIndex(i)))) ++count;
  }
  return count;
}

TEST_F(CCBSceneLongLoginStampInfoTest, TheHeaderAndFeaturedViewsKeepTheirGaps) {
  addRecord(12, true, true, true);
  CCBSceneLongLoginStampInfo* scene = enterInfo();
  ASSERT_NE(scene, nullptr);
  CCNode* header = scene->getHeaderView();
  ASSERT_NE(header, nullptr);
  // Title, 10, next-reward panel, 10, tabs.
  ASSERT_EQ(header->getChildrenCount(), 3u);
  // The floats are compared exactly, so the heights in the development layouts have to add up
  // without rounding.
  EXPECT_EQ(gaps(header), std::vector<float>({ 0, 10, 10, 0 }));
  EXPECT_EQ(countOf<CCBPartsLongLoginStampNext>(header), 1u);
  EXPECT_EQ(countOf<CCBPartsTwoTabs>(header), 1u);

  CCNode* featured = scene->getFeatureView();
  ASSERT_NE(featured, nullptr);
  // 5, title, 5, pickup, 10, top, two days, bottom, 10, notice, 10.
  ASSERT_EQ(featured->getChildrenCount(), 7u);
  EXPECT_EQ(gaps(featured), std::vector<float>({ 5, 5, 10, 0, 0, 0, 10, 10 }));
  EXPECT_EQ(countOf<CCBPartsLongLoginStampPickup>(featured), 1u);
  // The top and bottom edges are cells as well, so two featured days make four.
  EXPECT_EQ(countOf<CCBPartsLongLoginStampCell>(featured), 4u);
  EXPECT_TRUE(featured->isVisible());
  // Entering builds the featured view alone; the list waits for its tab.
  EXPECT_EQ(scene->getListView(), nullptr);
  EXPECT_TRUE(scene->isReady());
}

TEST_F(CCBSceneLongLoginStampInfoTest, TheListTabLoadsOnceAfterATenthOfASecondAndTapsWaitForIt) {
  addRecord(12, true, false, false);
  CCBSceneLongLoginStampInfo* scene = enterInfo();
  ASSERT_NE(scene, nullptr);
  // The count at the start is kept so that the checks ask for one indicator more, and later none
  // more, whatever was showing before.
  const int indicators = SceneManager::getInstance()->getIndicatorCount();
  scene->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_EQ(SceneManager::getInstance()->getIndicatorCount(), indicators + 1);
  EXPECT_EQ(scene->getListView(), nullptr);
  EXPECT_FALSE(scene->isReady());
  scene->tabClicked(CCBPartsTwoTabs::kTabFirst);  // ignored while not ready
  EXPECT_EQ(scene->getCurrentTab(), CCBPartsTwoTabs::kTabSecond);
  // 0.05 s is short of the tenth of a second, and 0.06 s more makes 0.11 s, just past it.
  testsupport::advanceSeconds(0.05f);
  EXPECT_EQ(scene->getListView(), nullptr);
  testsupport::advanceSeconds(0.06f);
  ASSERT_NE(scene->getListView(), nullptr);
  EXPECT_EQ(SceneManager::getInstance()->getIndicatorCount(), indicators);
  EXPECT_TRUE(scene->isReady());
  EXPECT_TRUE(scene->getListView()->isVisible());
  EXPECT_FALSE(scene->getFeatureView()->isVisible());
  // 5, top, 60 days, bottom, 10, no notice, 10.
  EXPECT_EQ(scene->getListView()->getChildrenCount(), 62u);
  // The header sits right above the list, the whole at the scroll view's top.
  const float listHeight = scene->getListView()->getContentSize().height;
  EXPECT_FLOAT_EQ(scene->getHeaderView()->getPosition().y, listHeight);
  const float total = listHeight + scene->getHeaderView()->getContentSize().height;
  EXPECT_FLOAT_EQ(scene->getScrollView()->getContentSize().height, total);
  // An offset of view height minus content height brings the top into view: a 1000-high content in
  // a 400-high view would sit at -600.
  EXPECT_FLOAT_EQ(scene->getScrollView()->getContentOffset().y, Points::kScrollHeight - total);

  // Later switches are immediate; a tap on the current tab changes nothing.
  CCNode* list = scene->getListView();
  scene->tabClicked(CCBPartsTwoTabs::kTabFirst);
  EXPECT_TRUE(scene->isReady());
  EXPECT_TRUE(scene->getFeatureView()->isVisible());
  EXPECT_FALSE(list->isVisible());
  scene->tabClicked(CCBPartsTwoTabs::kTabSecond);
  // The indicator count checked below stays level too, as nothing is loaded again.
  EXPECT_EQ(scene->getListView(), list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(SceneManager::getInstance()->getIndicatorCount(), indicators);
  scene->tabClicked(CCBPartsTwoTabs::kTabSecond);
  EXPECT_TRUE(scene->isReady());
  EXPECT_EQ(scene->getTabs()->getCurrentTab(), CCBPartsTwoTabs::kTabSecond);
}

TEST_F(CCBSceneLongLoginStampInfoTest, DaySixtyWithoutFeaturesShowsTitleAndNoticeAndTheButtonGoesHome) {
  // Day 60 is the card's last, so no next reward is left for the header to announce.
  addRecord(60, false, false, true);
  CCBSceneLongLoginStampInfo* scene = enterInfo();
  ASSERT_NE(scene, nullptr);
  // Title, 10, the tabs: no next-reward panel.
  ASSERT_EQ(scene->getHeaderView()->getChildrenCount(), 2u);
  EXPECT_EQ(gaps(scene->getHeaderView()), std::vector<float>({ 0, 10, 0 }));
  EXPECT_EQ(countOf<CCBPartsLongLoginStampNext>(scene->getHeaderView()), 0u);
  // 5, title, 5, notice, 10.
  ASSERT_EQ(scene->getFeatureView()->getChildrenCount(), 2u);
  EXPECT_EQ(gaps(scene->getFeatureView()), std::vector<float>({ 5, 5, 10 }));
  // Ids recorded earlier are dropped, so the single 1000 below comes from the button.
  m_scenes.clear();
  testsupport::TouchSimulator().tap(CCPoint(Points::kDecideX, Points::kDecideY));
  EXPECT_EQ(m_scenes, std::vector<int>({ 1000 }));
}

}  // namespace
