// @file The fever count-down of the raid quest screens and its rescue twin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTime.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestFeverTimeDelegate.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseQuestFeverTime.h"
#include "Classes/ccb/parts/raid/reverse/CCBPartsRaidReverseQuestFeverTimeDelegate.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"

namespace raidtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Stands in for both delegate interfaces. They declare the same method, so the single override
// answers for either base and one counter serves both parts.
struct Ends : CCBPartsRaidQuestFeverTimeDelegate, CCBPartsRaidReverseQuestFeverTimeDelegate {
  int count { 0 };
  void endRaidQuestFeverTime() override { ++count; }
};

// The tests set an end relative to now(), let simulated time pass with FrameStepper, and compare
// the label text and the number of reports in m_ends.
class RaidFeverTimeTest : public RaidPartsTest {
 protected:
  void SetUp() override {
    RaidPartsTest::SetUp();
    // Both parts get the same small layout under their own names: the time label they bind to and
    // the three sequences. It has to be written before createFromCCB() reads it.
    for (const char* name : { "CCBPartsRaidQuestFeverTime", "CCBPartsRaidReverseQuestFeverTime" }) {
      LayoutNode root(name);
      root.child(popupstest::layouts::label("ccbLabelTime", 40, 10));
      LayoutBuilder layout;
      layout.sequence("loop", 1.0f).sequence("TimeOut", 0.5f).sequence("Idle", 0.1f).root(root);
      writeLayout(name, layout);
    }
  }
  // The delegate is set before the part enters the scene, so no report can be missed once frames
  // start to run.
  CCBPartsRaidQuestFeverTime* onScreen() {
    CCBPartsRaidQuestFeverTime* part = CCBPartsRaidQuestFeverTime::createFromCCB();
    if (!part) return nullptr;
    part->setDelegate(&m_ends);
    scene()->addChild(part);
    return part;
  }
  // Returning std::string makes the comparisons look at the characters and not at pointers.
  static std::string text(CCBPartsRaidQuestFeverTime* part) { return part->getLabel()->getString(); }

  Ends m_ends;
};

TEST_F(RaidFeverTimeTest, TheTextIsMinutesAndSecondsUpTo99Minutes) {
  struct Case {
    long seconds;
    const char* text;
  };
  // 61 is 1 * 60 + 1 and gives "01:01"; 5999 is 99 * 60 + 59, the last value that fits. From 6000
  // on, and below zero, the text is empty.
  const Case cases[] = { { 0, "00:00" }, { 59, "00:59" }, { 61, "01:01" }, { 5999, "99:59" },
                         { 6000, "" },   { 9000, "" },    { -1, "" } };
  for (const Case& c : cases) EXPECT_EQ(c.text, CCBPartsRaidQuestFeverTime::textFor(c.seconds)) << c.seconds;

  CCBPartsRaidQuestFeverTime* part = onScreen();
  ASSERT_NE(nullptr, part);
  part->setLimitTime(now() + 125);
  EXPECT_EQ("02:05", text(part)) << "shown at once";
  // An empty text from textFor() is not written, so the earlier value stays visible.
  part->setLimitTime(now() + 6000);
  EXPECT_EQ("02:05", text(part)) << "100 minutes leave the label as it was";
}

TEST_F(RaidFeverTimeTest, TheEndIsReportedOnceWhenItPasses) {
  CCBPartsRaidQuestFeverTime* part = onScreen();
  ASSERT_NE(nullptr, part);
  part->setLimitTime(now() + 3);
  // After 1.5 of 3 seconds one whole second is gone and two are shown. The next step reaches 3.5
  // seconds, past the end, and the last one proves that the report does not repeat.
  testsupport::advanceSeconds(1.5f);
  EXPECT_EQ("00:02", text(part));
  EXPECT_EQ(0, m_ends.count);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ("00:00", text(part));
  EXPECT_EQ(1, m_ends.count);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ(1, m_ends.count) << "once";
}

TEST_F(RaidFeverTimeTest, ALaterEndIsWrittenBySetLimitTimeAndCountedOn) {
  CCBPartsRaidQuestFeverTime* part = onScreen();
  ASSERT_NE(nullptr, part);
  part->setLimitTime(now() + 10);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ("00:08", text(part));
  // The remaining time jumps from 8 to 120 seconds. The setter writes "02:00" itself, and after
  // three more seconds the count is 120 - 3 = 117, "01:57".
  part->setLimitTime(now() + 120);
  EXPECT_EQ("02:00", text(part));
  testsupport::advanceFrames(2);
  EXPECT_EQ("02:00", text(part)) << "the rise is not written by the drawing";
  testsupport::advanceSeconds(3.0f);
  EXPECT_EQ("01:57", text(part));
  EXPECT_EQ(0, m_ends.count);
}

TEST_F(RaidFeverTimeTest, AnEndPassedBeforeTheFirstDrawingShowsZeroAndNeverReports) {
  CCBPartsRaidQuestFeverTime* part = onScreen();
  ASSERT_NE(nullptr, part);
  // textFor() would give an empty text for -30, so "00:00" shows that a passed end is treated as
  // zero remaining. Without a count-down that ran out on screen there is no report.
  part->setLimitTime(now() - 30);
  EXPECT_EQ("00:00", text(part));
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(0, m_ends.count);
}

TEST_F(RaidFeverTimeTest, TheRescueTwinReadsItsLayoutAndTellsItsOwnDelegate) {
  CCBPartsRaidReverseQuestFeverTime* part = CCBPartsRaidReverseQuestFeverTime::createFromCCB();
  ASSERT_NE(nullptr, part);
  Ends ends;
  // The cast selects the rescue interface of Ends, so the count of 1 below arrives through that
  // base.
  part->setDelegate(static_cast<CCBPartsRaidReverseQuestFeverTimeDelegate*>(&ends));
  scene()->addChild(part);
  part->setLimitTime(now() + 1);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ("00:00", std::string(part->getLabel()->getString()));
  EXPECT_EQ(1, ends.count);
}

}  // namespace
}  // namespace raidtest
