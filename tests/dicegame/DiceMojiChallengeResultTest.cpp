// @file The challenge result banner over a fixture layout: its in and out timelines, and the end of an out timeline told with the result last shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResult.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceMojiChallengeResultDelegate.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

// Stores the result of every finished out timeline in order, so a missing, extra or wrong result
// shows up in one comparison.
class Recorder : public CCBPartsDiceMojiChallengeResultDelegate {
 public:
  void endHideAnim(bool success) override { ends.push_back(success); }
  std::vector<bool> ends;
};

// Supplies a layout with nothing but a size and four timelines of 0.3 seconds each, which is all
// the banner needs here; the tests step 0.5 seconds to get past any one of them.
class DiceMojiChallengeResultTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    testsupport::QuietSceneTest::SetUp();
    testsupport::LayoutNode root(CCBPartsDiceMojiChallengeResult::kLayout);
    root.contentSize(320, 120);
    testsupport::LayoutBuilder builder;
    builder.sequence("success_in", 0.3f).sequence("success_out", 0.3f).sequence("fail_in", 0.3f).sequence("fail_out", 0.3f)
        .root(root);
    builder.writeTo(m_files.bundle(), std::string(CCBPartsDiceMojiChallengeResult::kLayout) + ".ccbi");
  }

  // Returns an empty string when there is no manager or no running sequence, so a failed start
  // shows as a mismatch and not as a crash.
  static std::string running(CCBPartsDiceMojiChallengeResult* part) {
    const char* name = part->getAnimationManager() ? part->getAnimationManager()->getRunningSequenceName() : nullptr;
    return name ? name : "";
  }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(DiceMojiChallengeResultTest, InAndOutTimelinesAndTheEndToldWithTheLastResult) {
  CCBPartsDiceMojiChallengeResult* part = CCBPartsDiceMojiChallengeResult::createFromCCB();
  ASSERT_NE(nullptr, part);
  scene()->addChild(part);
  Recorder recorder;
  part->setDelegate(&recorder);

  part->showResultAnim(true);
  EXPECT_EQ("success_in", running(part));
  testsupport::advanceSeconds(0.5f);
  EXPECT_TRUE(recorder.ends.empty()) << "the end of an in timeline is not told";
  // The argument agrees with the result shown before, so this first round can't tell which of the
  // two is reported.
  part->hideResultAnim(true);
  EXPECT_EQ("success_out", running(part));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ(std::vector<bool> { true }, recorder.ends);

  part->showResultAnim(false);
  EXPECT_EQ("fail_in", running(part));
  // Here they differ: true picks the "success_out" timeline, while the result kept from
  // showResultAnim(false) is what the delegate gets. No time has passed since the show, so the
  // hide also replaces an in timeline that is still running.
  part->hideResultAnim(true);
  EXPECT_EQ("success_out", running(part));
  testsupport::advanceSeconds(0.5f);
  EXPECT_EQ((std::vector<bool> { true, false }), recorder.ends) << "the end carries the result last shown";
}

}  // namespace
