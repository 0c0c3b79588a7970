// @file The popup contents after a PvP event battle: points and the next-reward line, the medal
// row (only while an event is open), the badge reward and the point label panel.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Classes/ccb/parts/container/CCBPartsCellGetMedal.h"
#include "Classes/ccb/parts/container/CCBPartsContainerPvpEvent.h"
#include "Classes/ccb/parts/container/CCBPartsContainerPvpEventReward.h"
#include "Classes/ccb/parts/container/CCBPartsContainerRewardBadgeGet.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/event/MEventItem.h"
#include "data/master/user/MBadge.h"
#include "data/master/user/MUserData.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/pvp/PvpTopPartsKit.h"

namespace pvptest {
namespace {

using popupstest::layouts::label;
using popupstest::layouts::sprite;
using testsupport::LayoutNode;

// Formats a time relative to the current JST clock, so the event rows do not depend on the date of
// the run. A negative offset gives a moment in the past.
std::string at(long offset) { return ZelvothTime::getAPIFormat(ZelvothTime::sharedTime()->getNowTimeJST() + offset); }

// SetUp writes the medal cell and the points popup and creates the event item table without rows.
// The badge and point panel tests write their own layouts, as they use other parts.
class PvpEventResultContainersTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    createTable(Data::MasterRowLayout<MEventItem>::get());
    LayoutNode medal(CCBPartsCellGetMedal::kLayout);
    // The cell width of 60 is what the medal row's spacing and centring are worked out from.
    medal.contentSize(60, 40).child(sprite("ccbSpriteMedal_")).child(label("ccbLabelCount_"));
    writeLayout(CCBPartsCellGetMedal::kLayout, medal);
    LayoutNode root(CCBPartsContainerPvpEvent::kLayout);
    root.contentSize(270, 200)
        .child(memberNode("CCNode", "ccbNodeMedal_", 135, 40))
        .child(label("ccbAddPoint_"))
        .child(label("ccbBeforePoint_"))
        .child(label("ccbTotalPoint_"))
        .child(memberNode("CCNode", "ccbNodeNext_"))
        .child(label("ccbLabelNext_"));
    writeLayout(CCBPartsContainerPvpEvent::kLayout, root);
  }
  // Makes a fresh part on every call, so one test can compare parts opened under different
  // conditions. It may return null, which the test has to assert.
  CCBPartsContainerPvpEvent* open() {
    CCBPartsContainerPvpEvent* part = CCBPartsContainerPvpEvent::createFromCCB();
    if (part) scene()->addChild(part);
    return part;
  }
  // Gives items 500, 501 and 502 with counts of 2, 3 and 4. The counts differ from the positions,
  // so a cell showing its index would be noticed.
  static std::vector<Work::PvpBoxMedal> medals() {
    std::vector<Work::PvpBoxMedal> list(3);
    for (size_t i = 0; i < list.size(); ++i) {
      list[i].itemId = 500 + static_cast<int>(i);
      list[i].count = static_cast<int>(i) + 2;
    }
    return list;
  }
};

TEST_F(PvpEventResultContainersTest, PointsShowBeforeAfterAndTheNextRewardLine) {
  struct Case {
    int added, total, next;
    const char* addText;
    const char* before;
    const char* nextText;
  };
  // The points before the battle are not passed in but derived: a total of 120 less 20 added gives
  // 100. A distance of zero or below means that no reward is left, so -4 reads the same as 0,
  // while 1 is the smallest value that shows a distance.
  const Case cases[] = {
    { 20, 120, 0, "対抗戦pt 20 獲得！", "100", "全ての報酬を獲得しました！" },
    { 20, 120, -4, "対抗戦pt 20 獲得！", "100", "全ての報酬を獲得しました！" },
    { 20, 120, 30, "対抗戦pt 20 獲得！", "100", "次の報酬まで30pt" },
    { 0, 7, 1, "対抗戦pt 0 獲得！", "7", "次の報酬まで1pt" },
  };
  for (const Case& c : cases) {
    CCBPartsContainerPvpEvent* part = open();
    ASSERT_NE(nullptr, part);
    part->setData(c.added, c.total, c.next);
    EXPECT_STREQ(c.addText, part->getAddPointLabel()->getString()) << c.next;
    EXPECT_STREQ(c.before, part->getBeforePointLabel()->getString()) << c.next;
    EXPECT_EQ(std::to_string(c.total), part->getTotalPointLabel()->getString()) << c.next;
    EXPECT_STREQ(c.nextText, part->getNextLabel()->getString()) << c.next;
  }
}

TEST_F(PvpEventResultContainersTest, MedalsAreLaidInACentredRowOnlyWhileAnEventIsOpen) {
  CCBPartsContainerPvpEvent* closed = open();
  ASSERT_NE(nullptr, closed);
  // The same list is given here without an event and again below with one, so the open event is
  // what makes the difference. Without it the node neither gets children nor moves.
  closed->setMedalList(medals());
  EXPECT_EQ(0u, closed->getMedalNode()->getChildrenCount()) << "no PvP event open";
  EXPECT_FLOAT_EQ(135, closed->getMedalNode()->getPositionX());

  addPvpEvent(at(-3600));
  writeImage("medal_500.png", 8, 8);
  // Only item 500 gets a row. Items 501 and 502 have none, yet their cells must still appear with
  // their counts.
  insertRow("MEventItem", { { "eventId", "31" }, { "itemId", "500" }, { "imgPath", "medal_500.png" } });
  CCBPartsContainerPvpEvent* part = open();
  ASSERT_NE(nullptr, part);
  part->setMedalList(medals());
  CCNode* row = part->getMedalNode();
  ASSERT_EQ(3u, row->getChildrenCount());
  for (unsigned i = 0; i < 3; ++i) {
    auto* cell = dynamic_cast<CCBPartsCellGetMedal*>(row->getChildren()->objectAtIndex(i));
    ASSERT_NE(nullptr, cell);
    EXPECT_FLOAT_EQ(60.0f * i, cell->getPositionX()) << i;
    EXPECT_EQ("×" + std::to_string(i + 2), cell->getCountLabel()->getString()) << i;
  }
  auto* first = dynamic_cast<CCBPartsCellGetMedal*>(row->getChildren()->objectAtIndex(0));
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("medal_500.png"), first->getMedalSprite()->getTexture())
      << "the event's item row gives the medal's image";
  // Three cells of 60 make 180 points, and half of that is taken from the node's x: 135 - 90 = 45.
  EXPECT_FLOAT_EQ(135 - 90, row->getPositionX()) << "moved left by half of the three cells' widths";
}

TEST_F(PvpEventResultContainersTest, TheBadgeRewardShowsItsTitlePointsNameAndImage) {
  LayoutNode root(CCBPartsContainerRewardBadgeGet::kLayout);
  root.contentSize(270, 150)
      .child(label("ccbLabelTitle_"))
      .child(sprite("ccbSpriteBadge_"))
      .child(label("ccbLabelPoint_"))
      .child(label("ccbLabelName_"));
  writeLayout(CCBPartsContainerRewardBadgeGet::kLayout, root);
  MBadge badge;
  badge.badgeId = 7;
  std::strcpy(badge.badgeName, "皆勤賞");
  std::strcpy(badge.badgeImagePath, "badge_7.png");
  // The reward below carries just an id and the points. The name and image come from this badge in
  // the user data, whose id 7 matches rewardId, so it has to be stored before setBadgeInfo is
  // called.
  Data::MDataManager::sharedManager()->getMUserData()->setMBadge(badge);
  writeImage("badge_7.png", 8, 8);

  CCBPartsContainerRewardBadgeGet* part = CCBPartsContainerRewardBadgeGet::createFromCCB();
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  Work::PvpEventReward reward;
  reward.achievedPoint = 1500;
  reward.rewardType = 50;
  reward.rewardId = 7;
  part->setBadgeInfo(reward);
  EXPECT_STREQ("累計対抗戦pt報酬", part->getTitleLabel()->getString());
  EXPECT_STREQ("1500pt達成しました！", part->getPointLabel()->getString());
  EXPECT_STREQ("皆勤賞", part->getNameLabel()->getString());
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey("badge_7.png"), part->getBadgeSprite()->getTexture());
}

TEST_F(PvpEventResultContainersTest, ThePointPanelAppendsPtAndStaysCentred) {
  LayoutNode root(CCBPartsContainerPvpEventReward::kLayout);
  root.contentSize(270, 60).child(memberNode("CCNode", "ccbPointNode_", 100, 0)).child(label("ccbPointLabel_"));
  writeLayout(CCBPartsContainerPvpEventReward::kLayout, root);
  CCBPartsContainerPvpEventReward* part = CCBPartsContainerPvpEventReward::createFromCCB();
  ASSERT_NE(nullptr, part);
  // The width is measured before and after because it depends on the font. The part is not added
  // to a scene here, so setData has to work without a parent.
  const float before = part->getPointLabel()->getContentSize().width;
  part->setData("1200");
  EXPECT_STREQ("1200 pt", part->getPointLabel()->getString());
  const float growth = part->getPointLabel()->getContentSize().width - before;
  // If the text had not widened, the position check below would hold even for a node that never
  // moves.
  ASSERT_GT(growth, 0);
  // The node moves right by half of the label's growth: a label 40 points wider would put it at
  // 120.
  EXPECT_FLOAT_EQ(100 + growth / 2, part->getPointNode()->getPositionX());
}

}  // namespace
}  // namespace pvptest
