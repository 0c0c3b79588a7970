// @file The home carousel: the layer under the finger, the feature buttons on it, their count-downs and badges.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/common/CCBPartsPagerCircle.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButton.h"
#include "Classes/ccb/parts/schoolMap/CCBPartsSchoolMapProgressIcon.h"
#include "Classes/network/ResourceManager.h"
#include "engine/ui/CCControlButton.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterButtonDelegate.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageFooterScroll.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayer.h"
#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayerDelegate.h"
#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialArrow.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/user/IUser.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"
#include "platform/FeatureServices.h"
#include "tests/homemenu/HomeMenuTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"

namespace homemenutest {
namespace {

using testsupport::TouchSimulator;

// The carousel spaces its cells by this width plus a gap of 6, so one step is 99 + 6 = 105 points
// and three cells span 315. The expected positions below all rest on that step.
constexpr float kWidth = 99;
constexpr float kHeight = 120;
// Height at which the finger touches in the bare carousel tests: half of kHeight, so the touch
// lands inside the layer.
constexpr float kRowY = 60;

// Keeps every offset the layer reports, in order. One instance serves all carousels of a test, so
// back() is the latest report from whichever layer moved last.
class Offsets : public CCBPartsMypageScrollLayerDelegate {
 public:
  void scrollLayerDidScroll(float offset) override { offsets.push_back(offset); }
  std::vector<float> offsets;
};

class CarouselTest : public HomeMenuTest {
 protected:
  // Builds a layer of empty nodes in a view 320 wide, so the centre line is at x = 160. Touch
  // priority is set after the layer has joined the scene, and the zero step at the end lays the
  // children out without moving them.
  CCBPartsMypageScrollLayer* carousel(int count) {
    CCBPartsMypageScrollLayer* layer = CCBPartsMypageScrollLayer::create(CCSize(320, kHeight));
    layer->setCellSize(CCSize(kWidth, kHeight), count);
    for (int i = 0; i < count; ++i) layer->addChildNode(CCNode::create());
    scene()->addChild(layer);
    layer->setTouchPriority(0);
    // Must come before updateChildNode(0): the first test reads offsets.back() straight after this
    // helper returns, and that would be undefined on an empty vector.
    layer->setListener(&m_offsets);
    layer->updateChildNode(0);
    return layer;
  }
  // The index is the order in which cells were added. Wrapping changes a child's position but not
  // its place in the array, so an index names the same cell throughout a test.
  static float xOf(CCBPartsMypageScrollLayer* layer, int index) {
    return dynamic_cast<CCNode*>(layer->getChildren()->objectAtIndex(static_cast<unsigned int>(index)))->getPositionX();
  }
  static CCNode* childOf(CCBPartsMypageScrollLayer* layer, int index) {
    return dynamic_cast<CCNode*>(layer->getChildren()->objectAtIndex(static_cast<unsigned int>(index)));
  }
  Offsets m_offsets;
  TouchSimulator m_finger;
};

// With the step of 105, three cells start at 55, 160 and 265, which puts cell 1 on the centre
// line. The step given to updateChildNode is relative and adds up over calls, so each expectation
// builds on the calls before it.
TEST_F(CarouselTest, ChildrenFollowTheCurveAndWrapPastTheEnds) {
  CCBPartsMypageScrollLayer* three = carousel(3);
  EXPECT_EQ(315, three->getWrapWidth());
  EXPECT_FLOAT_EQ(55, xOf(three, 0));
  EXPECT_FLOAT_EQ(160, xOf(three, 1));
  EXPECT_FLOAT_EQ(265, xOf(three, 2));
  for (int i = 0; i < 3; ++i) {
    CCNode* child = childOf(three, i);
    const float x = child->getPositionX();
    // A parabola with its top on the centre line. At x = 160 the height is 60 + 6 = 66; at x = 55
    // it is 66 - 0.003 * 105 * 105 = 32.925.
    EXPECT_FLOAT_EQ(kHeight * 0.5f - 0.003f * (x - 160) * (x - 160) + 6, child->getPositionY());
    // The scale is clamped to 0.8 to 1. At the centre 1.1 is cut to 1, and a cell stays full size
    // up to 49.5 points away; at 105 points it is 1.1 - 0.2 * 105 / 99, about 0.888.
    EXPECT_FLOAT_EQ(std::fmin(1.0f, std::fmax(0.8f, 1.1f - 0.2f * std::fabs(x - 160) / kWidth)), child->getScale());
  }
  EXPECT_FLOAT_EQ(1.0f, childOf(three, 1)->getScale());
  // The reported offset is one step less the first cell's position: 105 - 55 = 50.
  EXPECT_FLOAT_EQ(kWidth + 6 - 55, m_offsets.offsets.back());
  // Cell 2 goes from 265 to 315, exactly the wrap width, and must stay there. The next step of 1
  // takes it to 316, which wraps to 316 - 315 = 1, so the limit itself does not wrap.
  three->updateChildNode(50);
  EXPECT_FLOAT_EQ(315, xOf(three, 2)) << "three cells wrap only when fully past the end";
  three->updateChildNode(1);
  EXPECT_FLOAT_EQ(1, xOf(three, 2));

  CCBPartsMypageScrollLayer* four = carousel(4);
  // Cell 3 would start at 55 + 3 * 105 = 370. That is below the wrap width of 420, yet it is
  // already moved to -50, so with four cells there is one waiting beyond the left edge.
  EXPECT_FLOAT_EQ(370 - 420, xOf(four, 3)) << "four cells wrap one cell width before the end";
  // Moving left by 6 takes cell 3 to -56. It must not jump back to the right end, which shows that
  // the left limit lies further out than that.
  four->updateChildNode(-6);
  EXPECT_FLOAT_EQ(49, xOf(four, 0));
  EXPECT_FLOAT_EQ(-56, xOf(four, 3));
}

TEST_F(CarouselTest, AShortDragDoesNotCoastAFlickCoastsToACentredButton) {
  CCBPartsMypageScrollLayer* layer = carousel(4);
  m_finger.down(CCPoint(160, kRowY));
  EXPECT_TRUE(layer->isScrolling()) << "touching";
  // Three points of finger travel are expected to shift the cells by two, from 160 to 162. That
  // leaves the centre cell 2 points off, so the release neither coasts nor snaps it back.
  m_finger.move(CCPoint(163, kRowY));
  m_finger.up(CCPoint(163, kRowY));
  EXPECT_FLOAT_EQ(162, xOf(layer, 1));
  EXPECT_FALSE(layer->isCoasting()) << "the centre button is within 5 points";
  // Frames have to pass here, since a coast or a late snap would show up only after the release.
  testsupport::advanceFrames(5);
  EXPECT_FLOAT_EQ(162, xOf(layer, 1));

  m_finger.down(CCPoint(100, kRowY));
  // Four moves of 30 points give the layer a speed to carry on with, unlike the single small move
  // above.
  for (float x : { 130.0f, 160.0f, 190.0f, 220.0f }) m_finger.move(CCPoint(x, kRowY));
  m_finger.up(CCPoint(220, kRowY));
  EXPECT_TRUE(layer->isCoasting());
  EXPECT_TRUE(layer->isScrolling()) << "released 120 points from the start";
  // The frame limit keeps a coast that never settles from hanging the test; the assertion after
  // the loop then reports it. The checks on distance and velocity make sense only once the layer
  // is at rest.
  for (int frame = 0; frame < 600 && layer->isCoasting(); ++frame) testsupport::advanceFrames(1);
  ASSERT_FALSE(layer->isCoasting());
  EXPECT_NEAR(0, layer->getDistanceButton2Center(layer->getCenterButtonIndex()), 0.001f);
  EXPECT_FLOAT_EQ(0, layer->getVelocity());

  layer->setScrollCenterPosition(3, true);
  // An animated jump is waited for with isMoving(), whereas the coast after a flick is followed
  // with isCoasting().
  for (int frame = 0; frame < 600 && layer->isMoving(); ++frame) {
    testsupport::advanceFrames(1);
  }
  EXPECT_EQ(3, layer->getCenterButtonIndex());
  EXPECT_NEAR(0, layer->getDistanceButton2Center(3), 0.001f);
  // Four cells have indices 0 to 3, so 7 must leave cell 3 centred and not wrap round to another
  // cell.
  layer->setScrollCenterPosition(7, false);
  EXPECT_NEAR(0, layer->getDistanceButton2Center(3), 0.001f) << "an index past the cells is ignored";
}

// Writes each call as "kind:missionId", so one string comparison checks both arguments and the
// vector's size shows whether a press got through.
class MissionLog : public CCBPartsMypageFooterButtonDelegate {
 public:
  void pressedMissionButton(int kind, const Work::Mission& mission) override {
    calls.push_back(std::to_string(kind) + ":" + std::to_string(mission.missionId));
  }
  std::vector<std::string> calls;
};

// Uses the default home data, which gives three buttons. The footer places them without an intro,
// so the middle one is centred from the start and the finger can act at once.
TEST_F(CarouselTest, TheFooterLaysOutItsButtonsAndIgnoresTapsWhileScrolling) {
  auto* footer = load<CCBPartsMypageFooterScroll, CCBPartsMypageFooterScrollBuilderLoader>("CCBPartsMypageFooterScroll");
  ASSERT_NE(nullptr, footer);
  EXPECT_EQ(0u, bindingErrors());
  EXPECT_EQ((std::vector<int> { kFooterButtonPvp, kFooterButtonQuest, kFooterButtonMissionComplete }),
            footer->getButtonList());
  ASSERT_EQ(3u, footer->getButtons().size());
  CCBPartsMypageScrollLayer* layer = footer->getScrollLayer();
  EXPECT_EQ(1, layer->getCenterButtonIndex()) << "no intro scroll with three buttons";
  EXPECT_EQ(layer, footer->getButtons().front()->getParent());
  // Height of the centre button in the loaded footer: 10 + 60 - 5 + 6 = 71. The final 6 is the
  // same lift the curve gives a cell on the centre line.
  const float rowY = 10 + kHeight * 0.5f - 10 / 2.0f + 6;
  // The finger starts on a button and travels 60 points before it lifts. Without the check for
  // scrolling, the release could count as a press and ask for a scene.
  m_finger.down(CCPoint(100, rowY));
  m_finger.move(CCPoint(130, rowY));
  m_finger.move(CCPoint(160, rowY));
  m_finger.up(CCPoint(160, rowY));
  EXPECT_TRUE(askedScenes().empty()) << "a tap that scrolled the carousel is ignored";
  // The carousel must come to rest before the tap below, because taps are ignored while it
  // scrolls.
  for (int frame = 0; frame < 600 && layer->isCoasting(); ++frame) testsupport::advanceFrames(1);

  // The flick may have centred a different button, so the index is read again and the expected
  // scene is taken from that button.
  CCBPartsMypageFooterButton* centre = footer->getButtons()[static_cast<size_t>(layer->getCenterButtonIndex())];
  m_finger.tap(static_cast<CCNode*>(centre->getMainButton()));
  EXPECT_EQ(std::vector<int> { centre->getTargetScene() }, askedScenes());
}

// The same home data is loaded twice with different progress values. At 1 the raid button is left
// out and the carousel is shifted by -3; at 4 the raid button comes before the PvP button and the
// shift is gone.
TEST_F(CarouselTest, FourButtonsScrollInAndMissionButtonsTellTheirDelegate) {
  Work::APIMyPageParam home;
  home.currentEventTypeList = { 5 };
  home.mainMissionInfo.missionId = 12;
  home.mainMissionInfo.missionStatus = 1;
  home.questEventInfo.outBreakInfo.chapterId = 3;
  setHome(home);
  setLossTimeProgress(1);
  auto* guide = load<CCBPartsMypageFooterScroll, CCBPartsMypageFooterScrollBuilderLoader>("CCBPartsMypageFooterScroll");
  ASSERT_NE(nullptr, guide);
  EXPECT_EQ((std::vector<int> { kFooterButtonQuest, kFooterButtonMission, kFooterButtonPvp }), guide->getButtonList());
  EXPECT_FLOAT_EQ(-3, guide->getScrollLayer()->getPositionX()) << "the guide's first step moves the carousel left";
  // The first footer is taken out before the second one loads, so the two do not stand in the
  // scene together.
  guide->removeFromParent();

  setLossTimeProgress(4);
  auto* footer = load<CCBPartsMypageFooterScroll, CCBPartsMypageFooterScrollBuilderLoader>("CCBPartsMypageFooterScroll");
  ASSERT_NE(nullptr, footer);
  EXPECT_EQ((std::vector<int> { kFooterButtonQuest, kFooterButtonMission, kFooterButtonRaid, kFooterButtonPvp }),
            footer->getButtonList());
  CCBPartsMypageScrollLayer* layer = footer->getScrollLayer();
  EXPECT_FLOAT_EQ(0, layer->getPositionX());
  EXPECT_EQ(3, layer->getCenterButtonIndex()) << "the intro starts on the last button";
  // The intro runs from the last button, index 3, to index 1. isMoving() has to be polled because
  // this movement comes from the layer and not from a finger.
  for (int frame = 0; frame < 600 && layer->isMoving(); ++frame) {
    testsupport::advanceFrames(1);
  }
  EXPECT_EQ(1, layer->getCenterButtonIndex());
  EXPECT_EQ(4, footer->getPagerCircle()->getMaxPage());

  MissionLog log;
  // Set after the buttons exist, so the footer has to hand the delegate on to buttons it has
  // already made; the press below goes straight to one of them.
  footer->setButtonDelegate(&log);
  CCBPartsMypageFooterButton* mission = footer->getButtons()[1];
  ASSERT_EQ(kFooterButtonMission, mission->getButtonType());
  mission->pressed(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(std::vector<std::string> { "1:12" }, log.calls);
  EXPECT_EQ(14000, footer->getButtons()[2]->getTargetScene());

  // This button does not belong to the footer and therefore needs its own delegate. It reports
  // kind 3 with mission id 0, although the home data still holds mission 12.
  auto* complete = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  complete->setButtonType(kFooterButtonMissionComplete);
  complete->setDelegate(&log);
  complete->pressed(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ("3:0", log.calls.back());
  // The existing button is pressed again after the home data changes, so it must look at the
  // status when pressed and not keep the one from its creation. The log stays at the two earlier
  // calls.
  home.mainMissionInfo.missionStatus = 3;
  setHome(home);
  mission->pressed(nullptr, CCControlEventTouchUpInside);
  EXPECT_EQ(2u, log.calls.size()) << "a cleared mission does nothing";
}

// The guide flag works once: setButtonType on the first mission button adds the arrow and lowers
// the flag, so a second button of the same type gets none.
TEST_F(CarouselTest, TheGuidesArrowStandsOverTheFirstMainMissionButtonOnly) {
  const auto arrowsOf = [](CCNode* button) {
    std::vector<CCBPartsTutorialArrow*> arrows;
    CCObject* child = nullptr;
    CCARRAY_FOREACH(button->getChildren(), child) {
      if (auto* arrow = dynamic_cast<CCBPartsTutorialArrow*>(child)) arrows.push_back(arrow);
    }
    return arrows;
  };
  // Must be raised before setButtonType, which is where the arrow is made.
  Data::GameDataManager::sharedManager()->m_missionGuideStart = true;
  auto* first = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  ASSERT_NE(nullptr, first);
  first->setButtonType(kFooterButtonMission);
  const std::vector<CCBPartsTutorialArrow*> arrows = arrowsOf(first);
  ASSERT_EQ(1u, arrows.size());
  EXPECT_FLOAT_EQ(80, arrows[0]->getPositionY());
  EXPECT_FALSE(Data::GameDataManager::sharedManager()->m_missionGuideStart) << "the flag is lowered once shown";

  auto* second = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  second->setButtonType(kFooterButtonMission);
  EXPECT_TRUE(arrowsOf(second).empty());
}

TEST_F(CarouselTest, MissionButtonsShowTheSchoolMapProgressBadgeOfTheMissionsStatus) {
  // Gives null unless the badge node holds exactly one child of the expected class, so a doubled
  // badge fails the test just as a missing one does.
  const auto badgeOf = [](CCBPartsMypageFooterButton* button) -> CCBPartsSchoolMapProgressIcon* {
    if (button->getBadgeNode()->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<CCBPartsSchoolMapProgressIcon*>(button->getBadgeNode()->getChildren()->objectAtIndex(0));
  };
  struct Case {
    int type;
    int status;
    const char* image;
  };
  // The image number is the status plus one: 0 gives 001, 2 gives 003, 3 gives 004. Status 3 shows
  // a badge on the mission-complete button but none on the plain mission button.
  const Case cases[] = {
    { kFooterButtonMission, 0, "ui_mypagedakai_badge_mainmission_001.png" },
    { kFooterButtonMission, 2, "ui_mypagedakai_badge_mainmission_003.png" },
    { kFooterButtonMissionComplete, 3, "ui_mypagedakai_badge_mainmission_004.png" },
    { kFooterButtonMission, 3, nullptr },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
    Work::APIMyPageParam home;
    home.mainMissionInfo.missionStatus = c.status;
    setHome(home);
    auto* button = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
    ASSERT_NE(nullptr, button);
    button->setButtonType(c.type);
    CCBPartsSchoolMapProgressIcon* badge = badgeOf(button);
    if (!c.image) {
      EXPECT_EQ(0u, button->getBadgeNode()->getChildrenCount());
      continue;
    }
    ASSERT_NE(nullptr, badge);
    ASSERT_NE(nullptr, badge->getIconSprite());
    // Compares texture pointers, so it relies on the resource manager handing out the same texture
    // again for the same name.
    EXPECT_EQ(Data::ResourceManager::sharedResourceManager()->getDBTexture(c.image, true),
              badge->getIconSprite()->getTexture());
    EXPECT_FLOAT_EQ(0, badge->getIconSprite()->getAnchorPoint().y);
  }
}

// Each count-down is read at the start, after one second and past its end, when the text, image
// and badge must have changed and the updates stopped. The last two blocks cover a time given as a
// duration and a missing time.
TEST_F(CarouselTest, CountDownsRunOnTheGameClockAndShowWhatComesAfter) {
  struct Case {
    const char* name;
    int type;
    // Fills the start flag of both the battle and the round. It decides whether the time is
    // counted to the end of something running or to the start of something still to come.
    bool running;
    // Must be more than 1, because the button is checked as still counting after one second. 3661
    // is 1 hour, 1 minute and 1 second, so each field of the label shows a digit of its own.
    long seconds;
    const char* firstText;
    const char* endText;
    const char* endImage;
    bool badgeShown;
  };
  const Case cases[] = {
    { "guild battle open", kFooterButtonGvg, false, 3661, "01:01:01", "開催中！", "event_daihyousenbatsu_002", true },
    { "guild battle match", kFooterButtonGvg, true, 2, "00:00:02", "戦闘終了", "event_daihyousenbatsu_001", false },
    { "wish round started", kFooterButtonWish, true, 2, "00:00:02", "終了！", "event_wish_001", false },
    { "wish round waiting", kFooterButtonWish, false, 2, "00:00:02", "開始！", "event_wish_002", true },
  };
  for (const Case& c : cases) {
    Work::APIMyPageParam home;
    // Both events get the same flag and time, so the button type alone decides which one is shown.
    home.gvgEventInfo.battleStartFlg = c.running;
    std::snprintf(home.gvgEventInfo.battleDateTime, sizeof home.gvgEventInfo.battleDateTime, "%s",
                  inSeconds(c.seconds).c_str());
    home.wishEventInfo.roundStartFlg = c.running;
    home.wishEventInfo.roundDateTime = inSeconds(c.seconds);
    home.wishEventInfo.roundId = 3;
    setHome(home);
    auto* button = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
    button->setButtonType(c.type);
    EXPECT_TRUE(button->getRestTimeLabel()->isVisible()) << c.name;
    EXPECT_STREQ(c.firstText, button->getRestTimeLabel()->getString()) << c.name;
    testsupport::advanceSeconds(1.0f);
    EXPECT_TRUE(button->isCountingDown()) << c.name;
    // Together with the second above, c.seconds + 1 have passed: for 2 seconds the clock stands
    // one second beyond the end. Times are worked out anew for each case, as the clock keeps
    // running on between them.
    testsupport::advanceSeconds(static_cast<float>(c.seconds));
    EXPECT_STREQ(c.endText, button->getRestTimeLabel()->getString()) << c.name;
    EXPECT_EQ(c.endImage, button->getImageName()) << c.name;
    EXPECT_EQ(c.badgeShown, button->getBadgeNode()->isVisible()) << c.name;
    EXPECT_FALSE(button->isCountingDown()) << c.name << ": the updates stop";
    button->removeFromParent();
  }

  Work::APIMyPageParam entry;
  entry.eventAreaInfo.entryTerm = true;
  // This field holds the time left and not a date. It comes without leading zeros, and the label
  // must pad "0:0:3" to "00:00:03".
  std::snprintf(entry.eventAreaInfo.remainingEntryEndTime, sizeof entry.eventAreaInfo.remainingEntryEndTime, "%s", "0:0:3");
  setHome(entry);
  auto* gvg = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  gvg->setButtonType(kFooterButtonGvg);
  EXPECT_STREQ("00:00:03", gvg->getRestTimeLabel()->getString());
  testsupport::advanceSeconds(3.5f);
  EXPECT_STREQ("準備中", gvg->getRestTimeLabel()->getString());
  EXPECT_FALSE(gvg->getBadgeNode()->isVisible());

  // With no round time there is no end to reach: the label stays at zero and the button goes on
  // updating, unlike the finished count-downs above.
  setHome(Work::APIMyPageParam());
  auto* wish = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  wish->setButtonType(kFooterButtonWish);
  testsupport::advanceSeconds(2.0f);
  EXPECT_STREQ("00:00:00", wish->getRestTimeLabel()->getString()) << "no round time";
  EXPECT_TRUE(wish->isCountingDown());
}

// The table cases set several events at once, and the end times 600, 700 and 800 tell which one
// won. Fever beats a burst, a burst beats an outbreak, and the burst's chapter type picks between
// its two layouts.
TEST_F(CarouselTest, TheQuestBadgeTakesTheFirstThatApplies) {
  testsupport::createMasterTable<MQuestChapter>();
  MQuestChapter high {};
  // Chapter 7 with type 5 leads to the high-chance layout and chapter 8 with type 1 to the plain
  // one. Chapters 9 and 99, used further down, have no row on purpose.
  high.chapterId = 7;
  high.chapterType = 5;
  testsupport::insertRow(high);
  MQuestChapter plain {};
  plain.chapterId = 8;
  plain.chapterType = 1;
  testsupport::insertRow(plain);

  // The badge a quest button shows: its layout as the button chooses it and the time its
  // count-down label runs to; nothing when the button holds no label.
  std::vector<std::string> made;
  // Asks questBadgeLayout for the choice and compares its end time with the label the button
  // really holds. Without a label it adds nothing to made, so a missing badge appears as an empty
  // list.
  auto badgeOf = [&](CCBPartsMypageFooterButton* button) {
    long end = 0;
    const std::string layout = CCBPartsMypageFooterButton::questBadgeLayout(end);
    CCNode* badge = button->getBadgeNode()->getChildrenCount() == 1
                        ? dynamic_cast<CCNode*>(button->getBadgeNode()->getChildren()->objectAtIndex(0))
                        : nullptr;
    auto* label = dynamic_cast<CCBPartsQuestItemBoostTime*>(badge);
    if (!label) return;
    EXPECT_EQ(end, label->getLimitTime()) << layout;
    // The rest time is exact because the clock does not move between setting the end time and
    // reading it: an end 600 seconds ahead gives "@600".
    made.push_back(layout + "@" + std::to_string(label->getLimitTime() - now()));
  };
  struct Case {
    const char* name;
    bool fever, burstHigh, burstPlain, outbreak;
    const char* expected;
  };
  const Case cases[] = {
    { "fever first", true, true, false, true, "CCBPartsQuestChanceUpBadge@600" },
    { "high-chance burst", false, true, false, true, "CCBPartsQuestHighChanceBadge@700" },
    { "plain burst", false, false, true, true, "CCBPartsQuestChanceBadge@700" },
    { "outbreak", false, false, false, true, "CCBPartsQuestBurstBadge@800" },
  };
  for (const Case& c : cases) {
    Work::APIMyPageParam home;
    if (c.fever) {
      Work::QuestFeverInfo other;
      // A second fever of type 2 that ends earlier, after 100 seconds. The expected 600 shows that
      // the type 1 entry is the one used.
      other.feverType = 2;
      std::snprintf(other.endDatetime, sizeof other.endDatetime, "%s", inSeconds(100).c_str());
      Work::QuestFeverInfo fever;
      fever.feverType = 1;
      std::snprintf(fever.endDatetime, sizeof fever.endDatetime, "%s", inSeconds(600).c_str());
      home.questEventInfo.feverInfoList = { fever, other };
    }
    if (c.burstHigh || c.burstPlain) {
      home.questEventInfo.burstInfo.chapterId = c.burstHigh ? 7 : 8;
      std::snprintf(home.questEventInfo.burstInfo.endDatetime, sizeof home.questEventInfo.burstInfo.endDatetime, "%s",
                    inSeconds(700).c_str());
    }
    if (c.outbreak) {
      // Chapter 9 is not in the chapter table, yet the badge is still expected: unlike a burst, an
      // outbreak needs no chapter row.
      home.questEventInfo.outBreakInfo.chapterId = 9;
      std::snprintf(home.questEventInfo.outBreakInfo.endDatetime, sizeof home.questEventInfo.outBreakInfo.endDatetime,
                    "%s", inSeconds(800).c_str());
    }
    setHome(home);
    // Cleared for each case, since badgeOf appends and the comparison expects a single entry.
    made.clear();
    auto* button = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
    button->setButtonType(kFooterButtonQuest);
    badgeOf(button);
    EXPECT_EQ(std::vector<std::string> { c.expected }, made) << c.name;
    EXPECT_EQ(1u, button->getBadgeNode()->getChildrenCount()) << c.name;
    EXPECT_EQ(7005, button->getTargetScene());
  }

  Work::APIMyPageParam missing;
  missing.questEventInfo.burstInfo.chapterId = 99;
  setHome(missing);
  made.clear();
  auto* unknown = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  unknown->setButtonType(kFooterButtonQuest);
  // Counted before badgeOf, which runs the layout choice once more and could add a second log
  // line.
  EXPECT_EQ(1u, logLinesContaining("該当のチャプターIDがありません。"));
  badgeOf(unknown);
  EXPECT_TRUE(made.empty());

  Work::APIMyPageParam boost;
  boost.currentEventTypeList = { 2 };
  setHome(boost);
  auto* sprite = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  sprite->setButtonType(kFooterButtonQuest);
  EXPECT_EQ(1u, sprite->getBadgeNode()->getChildrenCount()) << "the quest boost badge";

  // A badge layout that cannot be read is logged and shows nothing.
  Work::APIMyPageParam outbreak;
  outbreak.questEventInfo.outBreakInfo.chapterId = 9;
  setHome(outbreak);
  // Deletes the layout file itself, so this must stay after the outbreak case in the table above,
  // which still loads it.
  std::remove(CCFileUtils::sharedFileUtils()->fullPathForFilename("CCBPartsQuestBurstBadge.ccbi").c_str());
  auto* failed = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  failed->setButtonType(kFooterButtonQuest);
  EXPECT_EQ(0u, failed->getBadgeNode()->getChildrenCount());
  EXPECT_EQ(1u, logLinesContaining("CCBPartsQuestBurstBadge を読み込めませんでした。"));

  testsupport::createMasterTable<IUser>();
  IUser user {};
  // Registered one hour ago with a term of 24 hours, so 23 * 3600 = 82800 seconds remain.
  std::snprintf(user.registerDatetime, sizeof user.registerDatetime, "%s", inSeconds(-3600).c_str());
  testsupport::insertRow(user);
  MConfig term {};
  std::snprintf(term.configKeyType, sizeof term.configKeyType, "%s", "BEGINNER_EFFECTIVE_TERM_HOURS");
  std::snprintf(term.value, sizeof term.value, "%s", "24");
  testsupport::insertRow(term);
  // Both managers are dropped so that the next use builds them afresh and sees the rows just
  // inserted, not data read earlier in the test.
  Data::MDataManager::destroyInstance();
  Data::UserDataManager::destroyInstance();
  made.clear();
  // The home data still carries the outbreak of chapter 9, so the beginner badge has a rival to
  // win against here.
  auto* beginner = load<CCBPartsMypageFooterButton, CCBPartsMypageFooterButtonBuilderLoader>("CCBPartsMypageFooterButton");
  beginner->setButtonType(kFooterButtonQuest);
  badgeOf(beginner);
  EXPECT_EQ(std::vector<std::string> { "CCBPartsQuestBeginnerBadge@" + std::to_string(23 * 3600) }, made)
      << "the beginner period comes before everything else";

}

}  // namespace
}  // namespace homemenutest
