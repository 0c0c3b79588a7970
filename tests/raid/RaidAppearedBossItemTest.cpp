// @file The appeared-boss row read from the development layout: its texts, the countdown on the
// game clock, the button kinds and the launch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/raid/CCBPartsRaidAppearedBossItem.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/RaidCellDevLayouts.h"

namespace raidtest {
namespace {

// Rows are built by the real layout loader from files written into the test bundle, then placed in
// a running scene so that their schedules and touches work. The game clock supplies the escape
// time, and advancing frames moves the countdown.
class RaidAppearedBossItemTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, as the bundle the layouts are written to belongs to it.
    RaidPartsTest::SetUp();
    for (const auto& layout : devlayouts::raidCellLayouts()) layout.second.writeTo(m_files.bundle(), layout.first);
  }

  // Builds a row for one fixed boss and returns it after a frame in the scene, or null when the
  // layout cannot be loaded. The escape is given in seconds from the game clock. The scene keeps
  // the row until it is removed from its parent, so a test that builds several must remove each.
  CCBPartsRaidAppearedBossItem* shownItem(bool reverse, long escapeIn, bool isNew = false) {
    CCBPartsRaidAppearedBossItem* item = CCBPartsRaidAppearedBossItem::createFromCCB(
        reverse ? CCBPartsRaidAppearedBossItem::kReverseLayoutName : CCBPartsRaidAppearedBossItem::kLayoutName);
    if (!item) return nullptr;
    // The direction is set before the boss data, and must agree with the layout chosen above.
    item->setReverse(reverse);
    TRaidBossItem boss;
    boss.raidBattleId = 777;
    boss.bossId = 11;
    boss.bossLv = 8;
    boss.maxHp = 1000;
    boss.remainHp = 300;
    boss.newFlg = isNew;
    std::snprintf(boss.findUserName, sizeof(boss.findUserName), "%s", "Aki");
    std::snprintf(boss.bossName, sizeof(boss.bossName), "%s", "Golem");
    // The row receives the escape as API text, the form in which the server sends it, so the
    // countdown works in whole seconds.
    std::snprintf(boss.escapeDatetime, sizeof(boss.escapeDatetime), "%s",
                  ZelvothTime::getAPIFormat(now() + escapeIn).c_str());
    std::snprintf(boss.thumbnailPath, sizeof(boss.thumbnailPath), "event_1_raid_bossthumb_11.jpg");
    item->setBossItem(boss, reverse);
    item->setPosition(10, 100);
    scene()->addChild(item);
    // One frame lets the row enter the scene before its texts are read.
    testsupport::advanceFrames(1);
    return item;
  }

  static std::string text(CCLabelTTF* label) { return label ? label->getString() : "<none>"; }
};

TEST_F(RaidAppearedBossItemTest, TheRowShowsTheBossAndCountsDownToItsEscapeThenStops) {
  // The image has to exist before the row is built, because a row without it gets no thumbnail. At
  // 120 wide it needs a scale of 0.5 to come to 60.
  writeImage("event_1_raid_bossthumb_11.jpg", 120, 80);
  // 3601 seconds is 1:00:01, so two ticks cross the hour and reach the form without hours.
  CCBPartsRaidAppearedBossItem* item = shownItem(false, 3601);
  ASSERT_NE(nullptr, item);
  EXPECT_EQ("発見者：Aki", text(item->getFinderLabel()));
  EXPECT_EQ("Golem", text(item->getBossNameLabel()));
  EXPECT_EQ("Lv.8", text(item->getLevelLabel()));
  EXPECT_EQ("300/1000", text(item->getHpLabel()));
  EXPECT_EQ("あと:01:00:01", text(item->getRestTimeLabel()));
  ASSERT_NE(nullptr, item->getHpGauge());
  EXPECT_EQ(1000, item->getHpGauge()->getValueMax());
  EXPECT_EQ(300, item->getHpGauge()->getValue());
  ASSERT_EQ(1u, item->getBossNode()->getChildrenCount());
  CCNode* thumbnail = static_cast<CCNode*>(item->getBossNode()->getChildren()->objectAtIndex(0));
  EXPECT_FLOAT_EQ(0.5f, thumbnail->getScale()) << "60 points wide";

  // The extra 0.05 puts the reading just past the tick and not on its edge.
  testsupport::advanceSeconds(1.05f);
  EXPECT_EQ("あと:01:00:00", text(item->getRestTimeLabel()));
  testsupport::advanceSeconds(1.0f);
  // Below one hour the hours give way to five spaces.
  EXPECT_EQ("あと:     59:59", text(item->getRestTimeLabel()));
}

TEST_F(RaidAppearedBossItemTest, TheCountdownEndsAtZeroAndTheRowStays) {
  CCBPartsRaidAppearedBossItem* item = shownItem(false, 1);
  ASSERT_NE(nullptr, item);
  EXPECT_EQ("あと:     00:01", text(item->getRestTimeLabel()));
  testsupport::advanceSeconds(1.05f);
  EXPECT_EQ("あと:     00:00", text(item->getRestTimeLabel()));
  // A schedule still running would write the time over this marker within the next two seconds.
  item->getRestTimeLabel()->setString("marker");
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ("marker", text(item->getRestTimeLabel())) << "the schedule stopped";
  EXPECT_TRUE(item->getParent() != nullptr);
}

TEST_F(RaidAppearedBossItemTest, ButtonKindsSetTheLaunchTextTheNeededPointsAndItsPlace) {
  struct Case {
    bool reverse;
    int type;
    const char* text;
    bool needed;
    float x;
  };
  // Kinds 1 and 2 share their text in each list; kind 2 also shows the needed points and moves the
  // text from 150 to 119 to make room.
  const Case cases[] = {
    { false, 0, "討伐する", false, 150 }, { true, 0, "お助けする", false, 150 }, { false, 1, "参戦する", false, 150 },
    { true, 1, "参加する", false, 150 },  { false, 2, "参戦する", true, 119 },    { true, 2, "参加する", true, 119 },
  };
  for (const Case& c : cases) {
    // The new flag is passed just for kind 2, which is why the check on the new sprite below can
    // follow the kind.
    CCBPartsRaidAppearedBossItem* item = shownItem(c.reverse, 600, c.type == 2);
    ASSERT_NE(nullptr, item);
    item->setButtonType(c.type);
    EXPECT_EQ(c.text, text(item->getLaunchLabel())) << c.type << c.reverse;
    EXPECT_EQ(c.needed, item->getPointOfNeededLabel()->isVisible()) << c.type << c.reverse;
    EXPECT_FLOAT_EQ(c.x, item->getLaunchLabel()->getPositionX()) << c.type << c.reverse;
    EXPECT_EQ(c.type == 2, item->getNewSprite()->isVisible()) << c.type << c.reverse;
    // The text set for the previous kind must survive a value outside 0 to 2.
    item->setButtonType(7);
    EXPECT_EQ(c.text, text(item->getLaunchLabel())) << "an unknown kind changes nothing";
    item->removeFromParent();
  }
}

TEST_F(RaidAppearedBossItemTest, TheRescueRowShowsDamageDoneAndTheFirstRescuer) {
  // No image is written in this test, which gives the case of a missing thumbnail as well.
  CCBPartsRaidAppearedBossItem* item = shownItem(true, 600);
  ASSERT_NE(nullptr, item);
  EXPECT_EQ("初お助け：Aki", text(item->getFinderLabel()));
  // The rescue list counts upwards: 1000 - 300 remaining = 700 done.
  EXPECT_EQ("700/1000", text(item->getHpLabel()));
  EXPECT_EQ(0u, item->getBossNode()->getChildrenCount()) << "no thumbnail without its image";
  ASSERT_NE(nullptr, item->getHpGauge());
  EXPECT_EQ(700, item->getHpGauge()->getValue());
}

TEST_F(RaidAppearedBossItemTest, LaunchStoresTheBattleAndOpensThePreparation) {
  for (bool reverse : { false, true }) {
    CCBPartsRaidAppearedBossItem* item = shownItem(reverse, 600);
    ASSERT_NE(nullptr, item);
    item->setButtonType(0);
    // Cleared on each pass, or the 777 stored by the first launch would satisfy the check for the
    // second.
    Data::GameDataManager::sharedManager()->raidGameData().raidBattleId = 0;
    const size_t before = askedScenes().size();
    testsupport::TouchSimulator().tap(item->getLaunchButton());
    EXPECT_EQ(777, Data::GameDataManager::sharedManager()->raidGameData().raidBattleId);
    const std::vector<int> asked = askedScenes();
    // Exactly one more scene request, so a tap that launches twice fails here. The fatal form also
    // guards the read of the last entry.
    ASSERT_EQ(before + 1, asked.size());
    EXPECT_EQ(reverse ? 14502 : 14002, asked.back());
    // The second pass needs a scene manager with no change under way, so the used one is replaced.
    SceneManager::destroyInstance();
    SceneManager::createInstance()->create();
    // The scene outlives the old manager, so the touch guard must be taken out by hand before the
    // next tap.
    scene()->removeChildByTag(SceneManager::kTagTouchGuard);
    item->removeFromParent();
  }
}

}  // namespace
}  // namespace raidtest
