// @file The fever count-down over a fixture layout: its minutes and seconds, the 0.15 s refresh on the device clock, and the end told once, also for an end already passed.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTime.h"
#include "Classes/ccb/parts/dice/animation/CCBPartsDiceFeverTimeDelegate.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

// The game's Japan time, which the server's date texts are read in.
long japanNow() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

// Counts the end notices, so a test can tell one notice from none or from a repeated one.
struct EndCounter : CCBPartsDiceFeverTimeDelegate {
  int ends { 0 };
  void endDiceFeverTime() override { ++ends; }
};

// Writes a one-label layout into a file sandbox and runs the count-down on a manual clock, so time
// moves just as far as a test steps it.
class DiceFeverTimeTest : public testsupport::QuietSceneTest {
 protected:
  // The label starts as "--:--", a text the count-down doesn't produce, so a label left untouched
  // can be told from one set to zero.
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    testsupport::LayoutNode root(CCBPartsDiceFeverTime::kLayout);
    root.contentSize(120, 40).child(testsupport::LayoutNode("CCLabelTTF")
                                        .member("ccbLabelTime", kCCBTargetTypeDocumentRoot)
                                        .propText("string", "--:--"));
    testsupport::LayoutBuilder builder;
    builder.root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceFeverTime::kLayout) + ".ccbi");
  }

  // The delegate is set before any limit time, so no end notice can be missed.
  CCBPartsDiceFeverTime* open() {
    CCBPartsDiceFeverTime* part = CCBPartsDiceFeverTime::createFromCCB();
    EXPECT_NE(nullptr, part);
    if (!part) return nullptr;
    scene()->addChild(part);
    part->setDelegate(&m_ends);
    return part;
  }

  // A missing label gives its own text here, so the comparison fails with a readable message
  // instead of a null access.
  std::string shown(CCBPartsDiceFeverTime* part) const {
    return part->getLabelTime() ? part->getLabelTime()->getString() : "<no label>";
  }

  testsupport::ScopedFileSandbox m_files;
  testsupport::ManualClock m_clock;
  EndCounter m_ends;
};

TEST_F(DiceFeverTimeTest, CountsDownAndEndsOnceWhenTheEndPasses) {
  CCBPartsDiceFeverTime* part = open();
  ASSERT_NE(nullptr, part);
  ASSERT_NE(nullptr, part->getLabelTime());
  // The end as the board reads it from the server's text.
  const std::string end = ZelvothTime::getSecTimeFormat(japanNow() + 62, "%04d-%02d-%02dT%02d:%02d:%02d");
  // 62 seconds are 1 minute and 2 seconds. The label is right at once, without waiting for the
  // first refresh.
  part->setLimitTime(ZelvothTime::getTimeFromAPIFormatJST(end.c_str()));
  EXPECT_EQ(shown(part), "01:02");

  testsupport::advanceSeconds(1.1f);
  EXPECT_EQ(shown(part), "01:01");
  EXPECT_EQ(m_ends.ends, 0);

  // Together with the 1.1 s above this makes 62.3 s, just past the limit of 62.
  testsupport::advanceSeconds(61.2f);
  EXPECT_EQ(shown(part), "00:00");
  EXPECT_EQ(m_ends.ends, 1);
  testsupport::advanceSeconds(2.0f);
  EXPECT_EQ(m_ends.ends, 1) << "the refresh stops at the end";
}

TEST_F(DiceFeverTimeTest, AnEndAlreadyPassedShowsZeroAndEndsAtTheFirstRefresh) {
  CCBPartsDiceFeverTime* part = open();
  ASSERT_NE(nullptr, part);
  // A limit 30 seconds back is shown as zero, not as a negative time, and the notice waits for the
  // refresh.
  part->setLimitTime(japanNow() - 30);
  EXPECT_EQ(shown(part), "00:00");
  EXPECT_EQ(m_ends.ends, 0);
  // 0.1 s lies before the first refresh at 0.15 s; the next 0.1 s goes past it.
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(m_ends.ends, 0);
  testsupport::advanceSeconds(0.1f);
  EXPECT_EQ(m_ends.ends, 1);
}

TEST_F(DiceFeverTimeTest, MoreThanNinetyNineMinutesLeavesTheLabel) {
  CCBPartsDiceFeverTime* part = open();
  ASSERT_NE(nullptr, part);
  // 100 minutes and 5 seconds don't fit two digits of minutes, so the layout's text stays.
  part->setLimitTime(japanNow() + 100 * 60 + 5);
  EXPECT_EQ(shown(part), "--:--");
}

}  // namespace
