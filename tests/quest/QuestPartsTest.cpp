// @file The quest parts on the development layouts: the count-down label, the area change buttons and the banner strip.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTime.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestItemBoostTimeDelegate.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaBannerScroll.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreak.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaChangeOutbreakDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/customView/FitScrollView.h"
#include "data/master/MDataManager.h"
#include "data/master/common/MBanner.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/ManualClock.h"
#include "tests/support/MasterRows.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

// Both callbacks write into the same list, in the order in which they arrive, so one comparison
// with a vector checks which reports came, how often and in what order.
struct Reports : CCBPartsQuestItemBoostTimeDelegate, CCBPartsQuestRizerAreaChangeOutbreakDelegate {
  std::vector<std::string> calls;
  void endQuestItemTime() override { calls.push_back("end"); }
  void pressedChangeOutbreak() override { calls.push_back("pressed"); }
  void questRizerAreaChangeOutbreakTimeOut() override { calls.push_back("timeOut"); }
};

// Shares its name with its base, which is why the base is written with its namespace. The base
// sets the game clock to 12:00:00 before each test, and the times below count from there.
class QuestPartsTest : public questtest::QuestPartsTest {
 protected:
  // Uses EXPECT because the ASSERT macros return without a value and so need a void function. On
  // failure it hands back null and adds nothing to the scene, so each caller asserts the pointer
  // again before using it.
  CCBPartsQuestItemBoostTime* label() {
    CCBPartsQuestItemBoostTime* part = CCBPartsQuestItemBoostTime::createFromCCB("CCBPartsQuestItemBoostTime");
    EXPECT_NE(nullptr, part);
    if (part) scene()->addChild(part);
    return part;
  }
  // Needs a part that is not null. The std::string result makes the comparisons below go by
  // content, not by pointer.
  static std::string text(CCBPartsQuestItemBoostTime* part) { return part->getLabel()->getString(); }

  // A fixture member, so the address given to a part stays valid after the test body ends; gtest
  // makes a new fixture for each test, so the list starts empty.
  Reports m_reports;
};

TEST_F(QuestPartsTest, TheLabelTextFollowsTheModeAndTheTimeLeft) {
  struct Case {
    long seconds;
    int mode;
    const char* text;
  };
  // The rows sit on the edges of the formats. In mode 1, 3599 is still a clock and 3600 turns into
  // hours; 172740 is 47 h 59 min and is cut down to 47h, and one minute more makes 48 hours, shown
  // as 2 days. In mode 0, 3909 = 3600 + 5 * 60 + 9, so hours appear without a leading zero, and a
  // negative time reads as zero.
  const Case cases[] = {
    { 3599, 1, "59:59" },     { 3600, 1, "残り1h" },  { 172740, 1, "残り47h" }, { 172800, 1, "残り2日" },
    { 3909, 0, "1:05:09" },  { 59, 0, "00:59" },     { -5, 0, "00:00" },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.text, CCBPartsQuestItemBoostTime::textFor(c.seconds, c.mode)) << c.seconds << " mode " << c.mode;
  }
  CCBPartsQuestItemBoostTime* part = label();
  ASSERT_NE(nullptr, part);
  // The limit is a point in time, not a duration. No frame runs before the check, so the setter
  // itself has to write the text.
  part->setLimitTime(now() + 3909, CCBPartsQuestItemBoostTime::eTEXT_MODE_CLOCK);
  EXPECT_EQ("1:05:09", text(part)) << "shown at once";
}

TEST_F(QuestPartsTest, APastEndShowsZeroAndReportsOnceWhenFirstDrawn) {
  CCBPartsQuestItemBoostTime* part = label();
  ASSERT_NE(nullptr, part);
  part->setDelegate(&m_reports);
  // Hidden before the limit is set: the text already reads zero, yet no report may come until the
  // part is drawn, which shows that the setter does not call the delegate itself.
  part->setVisible(false);
  part->setLimitTime(now() - 30, CCBPartsQuestItemBoostTime::eTEXT_MODE_REST);
  EXPECT_EQ("00:00", text(part));
  testsupport::advanceFrames(3);
  EXPECT_TRUE(m_reports.calls.empty()) << "not drawn while hidden";
  part->setVisible(true);
  // More frames than the one report needs, so that a part reporting on each draw would leave
  // several entries and fail the comparison.
  testsupport::advanceFrames(3);
  EXPECT_EQ(std::vector<std::string>{ "end" }, m_reports.calls);
}

TEST_F(QuestPartsTest, TheLabelIsRewrittenOnlyWhenTheTimeGoesDown) {
  CCBPartsQuestItemBoostTime* part = label();
  ASSERT_NE(nullptr, part);
  // The end is now fixed at 12:02:00 on the game clock; the steps below move the clock, never the
  // end.
  part->setLimitTime(now() + 120, CCBPartsQuestItemBoostTime::eTEXT_MODE_CLOCK);
  EXPECT_EQ("02:00", text(part));
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ("01:58", text(part));
  // A clock set back leaves the text as it was; it goes on once the time falls below it.
  part->getLabel()->setString("kept");
  // At 11:59:00 there are 180 seconds left, more than the 118 last shown, so the marker text has
  // to survive.
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T11:59:00");
  testsupport::advanceFrames(2);
  EXPECT_EQ("kept", text(part));
  // At 12:01:00 about 60 seconds are left, below 118, so the label is written again.
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:01:00");
  testsupport::advanceFrames(2);
  EXPECT_NE("kept", text(part));
  // Only the minutes are compared, which leaves the seconds open.
  EXPECT_EQ("01:", text(part).substr(0, 3));
}

TEST_F(QuestPartsTest, TheOutbreakButtonForwardsItsTapAndTheEndOfItsTime) {
  CCBPartsQuestRizerAreaChangeOutbreak* button = CCBPartsQuestRizerAreaChangeOutbreak::createFromCCB();
  ASSERT_NE(nullptr, button);
  ASSERT_NE(nullptr, button->getBoostTime());
  scene()->addChild(button);
  button->setDelegate(&m_reports);
  EXPECT_FLOAT_EQ(10, button->getBoostTime()->getLabel()->getFontSize());
  EXPECT_TRUE(ccColor3B({ 255, 192, 0 }) == button->getBoostTime()->getLabel()->getColor());
  // Calls the handler directly instead of simulating a touch, so the test covers the forwarding
  // and not the touch handling.
  button->pressedChangeOutbreak(nullptr, CCControlEventTouchUpInside);
  // Two seconds take the clock past a limit one second away. The list must then hold "timeOut" and
  // no "end": the button turns the end of its inner label into its own callback.
  button->setLimitTime(now() + 1);
  testsupport::advanceSeconds(2.0f);
  // The extra parentheses keep the preprocessor from splitting the macro's arguments at the comma
  // inside the braces.
  EXPECT_EQ((std::vector<std::string>{ "pressed", "timeOut" }), m_reports.calls);
  EXPECT_EQ("00:00", text(button->getBoostTime()));
}

TEST_F(QuestPartsTest, TheBannerStripSlidesBackWithOneBannerAndHidesWithNone) {
  // The table has to exist, though empty, before the strip looks for banners; dropping the master
  // holder makes the next use read this table.
  testsupport::createMasterTable<MBanner>();
  Data::MDataManager::destroyInstance();
  auto* empty = CCBPartsQuestRizerAreaBannerScroll::createFromCCB();
  ASSERT_NE(nullptr, empty);
  scene()->addChild(empty);
  EXPECT_FALSE(empty->isVisible());

  MBanner row {};
  row.bannerId = 1;
  row.installationType = CCBPartsQuestRizerAreaBannerScroll::kInstallationType;
  std::snprintf(row.bannerImagePath, sizeof row.bannerImagePath, "%s", "dev_banner_event_001.png");
  // The period from start to end encloses the fixture's clock, 2026-12-30, so the banner counts as
  // running.
  std::snprintf(row.startDatetime, sizeof row.startDatetime, "%s", "2026-12-01T00:00:00");
  std::snprintf(row.endDatetime, sizeof row.endDatetime, "%s", "2030-12-31T23:59:59");
  testsupport::insertRow(row);
  // Whatever the master holder read for the first strip came from the empty table, so it is
  // dropped again before the second strip is made.
  Data::MDataManager::destroyInstance();
  auto* strip = CCBPartsQuestRizerAreaBannerScroll::createFromCCB();
  ASSERT_NE(nullptr, strip);
  scene()->addChild(strip);
  ASSERT_TRUE(strip->isVisible());
  ASSERT_EQ(1u, strip->getBanners().size());
  ASSERT_NE(nullptr, strip->getScrollView());
  // With one banner, index 0 is the only valid resting place. Checking after two steps of 5.1
  // seconds catches a strip that returns once but drifts on the next slide.
  for (int slide = 0; slide < 2; ++slide) {
    testsupport::advanceSeconds(5.1f);
    EXPECT_EQ(0, strip->getScrollView()->getFocusIndex()) << "slide " << slide;
  }
}

}  // namespace
