// @file The raid badge button: its mode, image, delayed status check and press.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/raid/quest/CCBPartsRaidNoticeBtn.h"
#include "Classes/core/GameDataManager.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCControlTypes.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace raidtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Runs the badge button in a live scene and reads its mode, image and visibility, or taps it and
// reads what the tap asked for. A test first adds an event row, sets the raid info and writes the
// image the part will look for; the part then enters the scene and decides what to show in one
// delayed check. The raid info and the stored quest sit in the shared game data manager, so
// whatever the check is to see has to be set before it runs. A tap is judged by the scene ids it
// adds to the history and by the event id left in the quest data.
constexpr int kEvent = 31;
constexpr int kBoss = 7;

class RaidNoticeBtnTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    LayoutNode button("CCControlButton");
    // The layout binds by name: the member and the press selector both go to the document root,
    // which is the part itself, so these strings have to match the ones the part answers to.
    button.member("ccbBtn_", kCCBTargetTypeDocumentRoot)
        .position(100, 100)
        .propSize("preferedSize", 60, 60, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", "pressBtn:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode root("CCBPartsRaidNoticeBtn");
    root.contentSize(200, 200).child(button).child(memberNode("CCSprite", "ccbNew_", 120, 120));
    LayoutBuilder layout;
    layout.sequence("in", 0.2f).sequence("out", 0.2f).root(root);
    writeLayout("CCBPartsRaidNoticeBtn", layout);
  }
  static void setRaid(int bossId, bool newBoss, bool relief, bool newRelief) {
    Data::RaidEventInfoData info;
    info.appearsBossId = bossId;
    info.appearsBossNotAttackFlg = newBoss;
    info.reliefRequestFlg = relief;
    info.reliefRequestNotAttackFlg = newRelief;
    Data::GameDataManager::sharedManager()->setRaidEventInfo(info);
  }
  // On screen, with its status check done.
  CCBPartsRaidNoticeBtn* checked() {
    CCBPartsRaidNoticeBtn* part = CCBPartsRaidNoticeBtn::createFromCCB();
    if (!part) return nullptr;
    scene()->addChild(part);
    // Half a second takes the part past its check, which comes 0.4 s after entering. The part must
    // be in the scene first, as the delay counts from there.
    testsupport::advanceSeconds(0.5f);
    return part;
  }
  // Taps the button of a checked part: the scenes asked for by the tap.
  std::vector<int> pressedScenes() {
    CCBPartsRaidNoticeBtn* part = checked();
    if (!part) return {};
    // The history also holds earlier requests, so its length before the tap marks where the tap's
    // own ids begin.
    const size_t before = askedScenes().size();
    testsupport::TouchSimulator().tap(part->getButton());
    testsupport::advanceFrames(2);
    const std::vector<int> asked = askedScenes();
    return std::vector<int>(asked.begin() + static_cast<long>(before), asked.end());
  }
  // Gives 0 as long as no press has stored an event, which is how an ignored press is told from an
  // accepted one.
  static int storedEvent() {
    Data::RaidQuestData quest;
    Data::GameDataManager::sharedManager()->getRaidQuestGameData(&quest);
    return quest.eventId;
  }
};

TEST_F(RaidNoticeBtnTest, TheModeTellsABossBeforeAReliefRequest) {
  struct Case {
    bool boss, newBoss, relief, newRelief;
    int mode;
  };
  // A boss outranks a relief request even when just the request is new: { true, false, true, true
  // } gives 1, not 4. The last row shows that a "new" flag counts for nothing without its boss or
  // request, so it gives 0.
  const Case cases[] = {
    { false, false, false, false, 0 }, { true, false, false, false, 1 }, { true, true, false, false, 2 },
    { true, false, true, true, 1 },    { true, true, true, true, 2 },    { false, false, true, false, 3 },
    { false, false, true, true, 4 },   { false, true, false, true, 0 },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.mode, CCBPartsRaidNoticeBtn::modeFor(c.boss, c.newBoss, c.relief, c.newRelief))
        << c.boss << c.newBoss << c.relief << c.newRelief;
  }
}

TEST_F(RaidNoticeBtnTest, ANewBossShowsItsEncounterImageAndTheBadgeAfterTheCheck) {
  addRaidEvent(kEvent, true);
  // The name is made of the event 31 and the boss 7. Without this file the part would hide itself
  // after the check.
  writeImage("event_31_raid_encount_7.png");
  setRaid(kBoss, true, true, false);
  CCBPartsRaidNoticeBtn* part = CCBPartsRaidNoticeBtn::createFromCCB();
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  // 0.3 s ends before the check at 0.4 s, and the next 0.2 s bring the total to 0.5 s, just past
  // it.
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(part->isVisible()) << "hidden until the check 0.4 s after entering";
  testsupport::advanceSeconds(0.2f);
  EXPECT_TRUE(part->isVisible());
  EXPECT_EQ(CCBPartsRaidNoticeBtn::eMODE_NEW_BOSS, part->getMode());
  EXPECT_EQ("event_31_raid_encount_7.png", part->getBossImage());
  EXPECT_TRUE(part->getButton()->isVisible());
  EXPECT_TRUE(part->getNewBadge()->isVisible());
}

TEST_F(RaidNoticeBtnTest, TheImagesOfTheRescueRaid) {
  // Raid type 2 turns "raid" into "rescue" in the image name, so the raid's file would not be
  // found here.
  addRaidEvent(kEvent, true, 2);
  writeImage("event_31_rescue_encount_7.png");
  writeImage(CCBPartsRaidNoticeBtn::kReverseReliefImage);
  setRaid(kBoss, false, false, false);
  CCBPartsRaidNoticeBtn* boss = checked();
  ASSERT_NE(nullptr, boss);
  EXPECT_TRUE(boss->isVisible());
  EXPECT_EQ("event_31_rescue_encount_7.png", boss->getBossImage());
  EXPECT_FALSE(boss->getNewBadge()->isVisible()) << "mode 1";

  // The changed info is read by a new part with a check of its own; the first part has already
  // been judged.
  setRaid(0, false, true, true);
  CCBPartsRaidNoticeBtn* relief = checked();
  ASSERT_NE(nullptr, relief);
  EXPECT_EQ(CCBPartsRaidNoticeBtn::eMODE_NEW_RELIEF, relief->getMode());
  EXPECT_EQ(CCBPartsRaidNoticeBtn::kReverseReliefImage, relief->getBossImage());
  EXPECT_TRUE(relief->isVisible());
  EXPECT_TRUE(relief->getNewBadge()->isVisible());
}

TEST_F(RaidNoticeBtnTest, TheRaidReliefRequestKeepsTheLayoutImage) {
  addRaidEvent(kEvent, true);
  setRaid(0, false, true, false);
  CCBPartsRaidNoticeBtn* part = checked();
  ASSERT_NE(nullptr, part);
  EXPECT_TRUE(part->isVisible());
  // The raid's relief request sets no image name, so the part shows although this test writes no
  // image file.
  EXPECT_EQ("", part->getBossImage());
  EXPECT_TRUE(part->getButton()->isVisible());
  EXPECT_FALSE(part->getNewBadge()->isVisible()) << "mode 3";
}

TEST_F(RaidNoticeBtnTest, AMissingImageAnEndedEventOrNothingToTellHideIt) {
  setRaid(kBoss, true, false, false);
  addRaidEvent(kEvent, true);
  CCBPartsRaidNoticeBtn* noImage = checked();
  ASSERT_NE(nullptr, noImage);
  EXPECT_FALSE(noImage->isVisible()) << "the encounter image is not there";

  setRaid(0, false, false, false);
  CCBPartsRaidNoticeBtn* nothing = checked();
  ASSERT_NE(nullptr, nothing);
  // Mode 0 hides the button and leaves the part visible, unlike the missing image above, which
  // hides the whole part.
  EXPECT_TRUE(nothing->isVisible());
  EXPECT_FALSE(nothing->getButton()->isVisible()) << "mode 0 hides the button";
}

TEST_F(RaidNoticeBtnTest, AnEventOverHidesThePartAtTheNextCheck) {
  // The image is there and a boss is set, so the ended event is the one thing left that can hide
  // the part.
  addRaidEvent(kEvent, false);
  writeImage("event_31_raid_encount_7.png");
  setRaid(kBoss, false, false, false);
  CCBPartsRaidNoticeBtn* part = checked();
  ASSERT_NE(nullptr, part);
  EXPECT_FALSE(part->isVisible());
}

TEST_F(RaidNoticeBtnTest, APressStoresTheEventAndOpensTheBossList) {
  addRaidEvent(kEvent, true);
  setRaid(0, false, true, false);
  EXPECT_EQ((std::vector<int> { 14006 }), pressedScenes());
  EXPECT_EQ(kEvent, storedEvent());
}

TEST_F(RaidNoticeBtnTest, APressInTheRescueRaidOpensItsBossList) {
  addRaidEvent(kEvent, true, 2);
  writeImage(CCBPartsRaidNoticeBtn::kReverseReliefImage);
  setRaid(0, false, true, false);
  // This is 500 above the 14006 that the same press asks for in the raid.
  EXPECT_EQ((std::vector<int> { 14506 }), pressedScenes());
  EXPECT_EQ(kEvent, storedEvent());
}

TEST_F(RaidNoticeBtnTest, AClearedPressFlagIgnoresPresses) {
  addRaidEvent(kEvent, true);
  setRaid(0, false, true, false);
  CCBPartsRaidNoticeBtn* part = checked();
  ASSERT_NE(nullptr, part);
  // Cleared after the check, while the button is shown, so the tap does land and it is the flag
  // that stops both the scene request and the storing of the event.
  part->setPressEnabled(false);
  const size_t before = askedScenes().size();
  testsupport::TouchSimulator().tap(part->getButton());
  testsupport::advanceFrames(2);
  EXPECT_EQ(before, askedScenes().size());
  EXPECT_EQ(0, storedEvent());
}

}  // namespace
}  // namespace raidtest
