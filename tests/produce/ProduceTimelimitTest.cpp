// @file The high-tension time limit over a fixture layout with the manual clock: its "mm:ss" text
// counted every frame and the end told once.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimit.h"
#include "Classes/ccb/parts/produceEvent/CCBPartsProduceTimelimitDelegate.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"

namespace {

// Drives the countdown without real waiting: the manual clock moves the time and a stepped frame
// makes the part look at it. Both are needed, as moving the clock alone does not refresh the
// label. The fixture is the part's delegate and counts the ends in m_ends, so a repeated call
// would show up as a higher number.
class ProduceTimelimitTest : public popupstest::PopupsTest, public CCBPartsProduceTimelimitDelegate {
 protected:
  void SetUp() override {
    PopupsTest::SetUp();
    // Drops a time object left by an earlier test, so the server time set next goes into a fresh
    // one.
    ZelvothTime::destroyInstance();
    ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
    testsupport::LayoutNode root("CCBPartsProduceTimelimit");
    root.child(popupstest::layouts::label("ccbLabelTime"));
    testsupport::LayoutBuilder().sequence("loop", 1.0f).sequence("TimeOut", 1.0f).root(root).writeTo(
        m_files.bundle(), "CCBPartsProduceTimelimit.ccbi");
    m_part = dynamic_cast<CCBPartsProduceTimelimit*>(
        Util::loadCustomParts("CCBPartsProduceTimelimit", CCBPartsProduceTimelimitBuilderLoader::loader()));
    ASSERT_NE(nullptr, m_part);
    ASSERT_NE(nullptr, m_part->getTimeLabel());
    scene()->addChild(m_part);
    m_part->setDelegate(this);
  }
  void TearDown() override {
    // The shared time outlives the fixture, so it is destroyed here to keep this test's server
    // time out of later tests.
    ZelvothTime::destroyInstance();
    PopupsTest::TearDown();
  }

  static long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }
  std::string text() const { return m_part->getTimeLabel()->getString(); }
  void endHighTensionLimitTime() override { ++m_ends; }

  // As a member, the clock exists before SetUp first uses the shared time and lasts until after
  // TearDown.
  testsupport::ManualClock m_clock;
  CCBPartsProduceTimelimit* m_part { nullptr };
  int m_ends { 0 };
};

TEST_F(ProduceTimelimitTest, CountsDownEachFrameAndTellsTheEndOnce) {
  // 125 s is 2 * 60 + 5, hence "02:05". After 66 s there are 59 left, and another 59 bring it to
  // zero.
  m_part->setLimitTime(now() + 125);
  EXPECT_EQ("02:05", text());
  m_clock.advance(66);
  testsupport::advanceFrames(1);
  EXPECT_EQ("00:59", text());
  EXPECT_EQ(0, m_ends);
  m_clock.advance(59);
  testsupport::advanceFrames(1);
  EXPECT_EQ("00:00", text());
  EXPECT_EQ(1, m_ends);
  m_clock.advance(5);
  // Three frames past the end must neither show a negative time nor tell the end again.
  testsupport::advanceFrames(3);
  EXPECT_EQ("00:00", text());
  EXPECT_EQ(1, m_ends);
  // A new end counts again.
  m_part->setLimitTime(now() + 1);
  EXPECT_EQ("00:01", text());
  m_clock.advance(1);
  testsupport::advanceFrames(1);
  EXPECT_EQ(2, m_ends);
}

// Setting a passed end updates the text at once but does not call the delegate from inside
// setLimitTime. The call comes with the next frame.
TEST_F(ProduceTimelimitTest, AnEndAlreadyPassedShowsZeroAndTellsOnTheNextFrame) {
  m_part->setLimitTime(now() - 30);
  EXPECT_EQ("00:00", text());
  EXPECT_EQ(0, m_ends);
  testsupport::advanceFrames(1);
  EXPECT_EQ(1, m_ends);
}

TEST_F(ProduceTimelimitTest, TextsAndTimelines) {
  // 5999 s is 99 * 60 + 59, the last value that fits two minute digits. 6000 s would need 100
  // minutes and gives an empty text, and negative seconds count as zero.
  const struct {
    long seconds;
    const char* text;
  } cases[] = { { 0, "00:00" }, { -4, "00:00" }, { 5999, "99:59" }, { 6000, "" } };
  for (const auto& c : cases) EXPECT_EQ(c.text, CCBPartsProduceTimelimit::textFor(c.seconds)) << c.seconds;
  // Above 99 minutes the label keeps its text.
  m_part->setLimitTime(now() + 60);
  // 7200 s is 120 minutes, so the "01:00" of the call before stays on the label.
  m_part->setLimitTime(now() + 7200);
  EXPECT_EQ("01:00", text());

  m_part->playAnimation(0);
  EXPECT_STREQ("loop", m_part->getAnimationManager()->getRunningSequenceName());
  m_part->playAnimation(1);
  EXPECT_STREQ("TimeOut", m_part->getAnimationManager()->getRunningSequenceName());
}

}  // namespace
