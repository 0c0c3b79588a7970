// @file The quest chapter panels: numbered captions, the title and end-call voices, the reports and the skip.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTerop.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTitleEndTerop.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestOpeningTitleTerop.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestNextInstallmentZvDelegate.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZv.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestOpeningZvDelegate.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Both delegate interfaces declare the same callback, so this one override serves both panels. A
// skip and a timeline's own end arrive through the same call and add to the same count.
class Reports : public CCBSceneQuestOpeningZvDelegate, public CCBSceneQuestNextInstallmentZvDelegate {
 public:
  void pressedQuestAnimeSkipButton() override { ++count; }
  int count { 0 };
};

// A node bound to a member variable of the layout's root; the default position is 160, 240.
LayoutNode member(const std::string& className, const std::string& name, float x = 160, float y = 240) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

// Releasing a touch inside the button calls pressedNext: on the root, so the panel itself handles
// the skip.
LayoutNode skipButton() {
  LayoutNode button = member("CCControlButton", "ccbSkip_", 290, 440);
  button.propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", "pressedNext:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return button;
}

// Writes small layouts into a file sandbox, shows the real panels and moves time forward by hand.
// Keyframes in those layouts trigger the voices, which the sound recorder lists, and the panels
// report to m_reports. Tests therefore check what has happened just before and just after a known
// moment on the timeline.
class QuestPanelTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    m_java = std::make_unique<testsupport::JavaCallRecorder>();
    JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
    // The recorder is in place before adx2_initialize.
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    m_sound->setDefaultLength(engine::SoundSettings::kEndless);
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_initialize();
    // Drops anything recorded during the set-up, so voices() starts out empty.
    m_sound->clear();
  }
  void TearDown() override {
    // The scene goes first, so panels are gone before the sound, Java and file helpers they may
    // use. The helpers are then dropped in the reverse order of their creation.
    testsupport::resetScene();
    SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
    adx2_finalize();
    m_sound.reset();
    m_java.reset();
    m_files.reset();
    FeatureServices::get().reset();
    QuietSceneTest::TearDown();
  }

  // Captions of that number (file names as the panels ask for them).
  void writeCaptions(const std::string& digits) {
    // The digits go into the file names as given, so the caller does the padding: "07" writes
    // CCBPartsQuestOpeningTerop07.ccbi.
    LayoutBuilder().root(LayoutNode("CCBPartsQuestOpeningTerop")).writeTo(
        m_files->bundle(), "CCBPartsQuestOpeningTerop" + digits + ".ccbi");
    LayoutBuilder().root(LayoutNode("CCBPartsQuestOpeningTitleTerop")).writeTo(
        m_files->bundle(), "CCBPartsQuestOpeningTitleTerop" + digits + ".ccbi");
    LayoutBuilder().sequence("Loop", 1.0f).root(LayoutNode("CCBPartsQuestOpeningTitleEndTerop")).writeTo(
        m_files->bundle(), "CCBPartsQuestOpeningTitleEndTerop" + digits + ".ccbi");
  }

  // "Book" (1 s, with a voice keyframe that must stay silent) chained to `chained` (2 s, the voice
  // keyframe at 0.5 s).
  void writeOpening(const std::string& chained = "Title") {
    LayoutNode base("CCNode");
    // Found by its tag and not bound to a member. It starts at y 10, and the test expects the
    // panel to have moved it to 120.
    base.tag(CCBSceneQuestOpeningZv::kTitleBaseTag).position(160, 10);
    LayoutNode root("CCBSceneQuestOpeningZv");
    root.child(member("CCNode", "ccbBookTeropNode")).child(member("CCNode", "ccbTitleTeropNode")).child(base).child(
        skipButton());
    // Sequence 0 names sequence 1 as its successor, and each has a voice keyframe at 0.5 s.
    // Counted from the start, the second keyframe falls at 1.5 s and the chain ends at 3 s; the
    // waiting times in the tests depend on these numbers.
    LayoutBuilder()
        .sequence("Book", 1.0f, 1)
        .sequence(chained, 2.0f)
        .callback(0, 0.5f, "titleVoiceCallback")
        .callback(1, 0.5f, "titleVoiceCallback")
        .root(root)
        .writeTo(m_files->bundle(), "CCBSceneQuestOpeningZv.ccbi");
  }

  // Captions "07" and the opening written, read, reporting to m_reports, shown and started on
  // number 7; null when the layout cannot be read.
  CCBSceneQuestOpeningZv* startOpening(const std::string& chained = "Title") {
    // The files must exist before the panel is created and started, because it loads its captions
    // by number.
    writeCaptions("07");
    writeOpening(chained);
    CCBSceneQuestOpeningZv* panel = CCBSceneQuestOpeningZv::createFromCCB();
    if (!panel) return nullptr;
    // Set before the animation starts, so no report can be missed.
    panel->setDelegate(&m_reports);
    scene()->addChild(panel);
    panel->playAnimation(7);
    return panel;
  }

  // The auto-play timeline (2 s) with the voice keyframe at 0.5 s.
  void writeNextInstallment() {
    LayoutNode root("CCBSceneQuestNextInstallmentZv");
    root.child(member("CCNode", "ccbEndTitleTeropNode")).child(skipButton());
    // The timeline plays by itself once the layout is loaded, while the opening is started by
    // playAnimation.
    LayoutBuilder()
        .sequence("Default Timeline", 2.0f)
        .callback(0, 0.5f, "titleVoiceCallback")
        .autoPlay(0)
        .root(root)
        .writeTo(m_files->bundle(), "CCBSceneQuestNextInstallmentZv.ccbi");
  }

  // Keeps the part after the last slash. Without a slash, rfind gives npos, and npos + 1 wraps to
  // 0, so the whole name is kept.
  std::vector<std::string> voices() const {
    std::vector<std::string> names;
    for (const auto& playback : m_sound->playbacks()) {
      names.push_back(playback.subject.substr(playback.subject.rfind('/') + 1));
    }
    return names;
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<testsupport::JavaCallRecorder> m_java;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
  // The panels report to this object, so it has to outlive them; TearDown empties the scene while
  // it still exists.
  Reports m_reports;
};

// 7 is looked up as "07" and 123 stays "123": the padding adds digits but never cuts them. Number
// 8 has no file and gives null.
TEST_F(QuestPanelTest, CaptionNumbersKeepTwoDigitsAtLeastInFileNames) {
  writeCaptions("07");
  writeCaptions("123");
  EXPECT_NE(nullptr, CCBPartsQuestOpeningTerop::createFromCCB(7));
  EXPECT_NE(nullptr, CCBPartsQuestOpeningTitleTerop::createFromCCB(7));
  CCBPartsQuestOpeningTitleEndTerop* end = CCBPartsQuestOpeningTitleEndTerop::createFromCCB(7);
  ASSERT_NE(nullptr, end);
  EXPECT_NE(nullptr, end->getAnimationManager()) << "the end title keeps its animation manager";
  EXPECT_NE(nullptr, CCBPartsQuestOpeningTerop::createFromCCB(123));
  EXPECT_NE(nullptr, CCBPartsQuestOpeningTitleTerop::createFromCCB(123));
  EXPECT_NE(nullptr, CCBPartsQuestOpeningTitleEndTerop::createFromCCB(123));
  EXPECT_EQ(nullptr, CCBPartsQuestOpeningTerop::createFromCCB(8)) << "no such file";
}

TEST_F(QuestPanelTest, OpeningPlaysTheTitleVoiceOnlyInTitleAndReportsItsEndOnce) {
  CCBSceneQuestOpeningZv* panel = startOpening();
  ASSERT_NE(nullptr, panel);
  EXPECT_EQ(1u, panel->getBookTeropNode()->getChildrenCount());
  EXPECT_EQ(1u, panel->getTitleTeropNode()->getChildrenCount());
  EXPECT_FLOAT_EQ(120.0f, panel->getChildByTag(CCBSceneQuestOpeningZv::kTitleBaseTag)->getPositionY());
  // The layout puts the button at 440; the panel is expected to raise it by 32.
  EXPECT_FLOAT_EQ(440.0f + 32.0f, panel->getSkipButton()->getPositionY()) << "tall screen";
  // At 0.9 s the keyframe of Book at 0.5 s has passed, but Title has not begun.
  testsupport::advanceSeconds(0.9f);
  EXPECT_TRUE(voices().empty()) << "the keyframe of Book stays silent";
  // Now at 1.7 s, past the Title keyframe at 1.5 s and before the end at 3 s. The voice name pads
  // the number to five digits, unlike the captions.
  testsupport::advanceSeconds(0.8f);
  EXPECT_EQ(std::vector<std::string>({ "QUEST_TITLE_00007.hca" }), voices());
  EXPECT_EQ(0, m_reports.count);
  // At 3.2 s the chain has ended; the further 3 s show that the report is not repeated.
  testsupport::advanceSeconds(1.5f);
  EXPECT_EQ(1, m_reports.count);
  testsupport::advanceSeconds(3.0f);
  EXPECT_EQ(1, m_reports.count);
  // A value of the panel's own, not the 3 s that the test layout runs.
  EXPECT_FLOAT_EQ(15.0f, panel->getAnimationDuration());
}

TEST_F(QuestPanelTest, SkippingDuringBookReportsAtOnceWithoutAVoice) {
  CCBSceneQuestOpeningZv* panel = startOpening();
  ASSERT_NE(nullptr, panel);
  testsupport::advanceSeconds(0.3f);
  testsupport::TouchSimulator().tap(panel->getSkipButton());
  EXPECT_EQ(1, m_reports.count);
  // After the removal, time runs past both the Title keyframe and the end of the chain, yet
  // neither a voice nor a second report may follow.
  panel->removeFromParent();
  testsupport::advanceSeconds(3.0f);
  EXPECT_TRUE(voices().empty());
  EXPECT_EQ(1, m_reports.count);
}

// The timing is the same and only the second name differs. After 5 s both sequences are over, so
// the missing report and voice come from the name.
TEST_F(QuestPanelTest, BookChainedElsewhereNeverReportsByItself) {
  CCBSceneQuestOpeningZv* panel = startOpening("Other");
  ASSERT_NE(nullptr, panel);
  testsupport::advanceSeconds(5.0f);
  EXPECT_EQ(0, m_reports.count);
  EXPECT_TRUE(voices().empty()) << "the voice plays only while Title runs";
}

TEST_F(QuestPanelTest, NextInstallmentPlaysTheEndCallAndReportsTheEndOfItsTimeline) {
  writeCaptions("07");
  writeNextInstallment();
  CCBSceneQuestNextInstallmentZv* panel = CCBSceneQuestNextInstallmentZv::createFromCCB();
  ASSERT_NE(nullptr, panel);
  panel->setDelegate(&m_reports);
  // Called before the panel joins the scene, the other way round from startOpening.
  panel->playAnimation(7);
  scene()->addChild(panel);
  EXPECT_EQ(1u, panel->getEndTitleTeropNode()->getChildrenCount());
  testsupport::advanceSeconds(1.0f);
  EXPECT_EQ(std::vector<std::string>({ "QUEST_ENDCALL_00007.hca" }), voices());
  EXPECT_EQ(0, m_reports.count);
  // At 2.2 s the 2 s timeline has ended and reported once.
  testsupport::advanceSeconds(1.2f);
  EXPECT_EQ(1, m_reports.count);
  // The button still works after the end, so a delegate can be called more than once and must cope
  // with that.
  testsupport::TouchSimulator().tap(panel->getSkipButton());
  EXPECT_EQ(2, m_reports.count) << "the skip button reports at any time";
}

TEST_F(QuestPanelTest, TheRegisteredPanelsReachCallersThatKnowNoQuestClass) {
  writeCaptions("07");
  writeOpening();
  // The opening panel is asked for right after this reset, so the quest panels have to be
  // registered again by then.
  FeatureServices::get().reset();
  int finished = 0;
  // The caller passes a function and gets a plain CCNode, so it needs neither the panel class nor
  // its delegate.
  CCNode* panel = FeatureServices::get().questOpeningPanel(7, [&finished] { ++finished; });
  ASSERT_NE(nullptr, panel);
  scene()->addChild(panel);
  // Just past the 3 s of Book and Title together.
  testsupport::advanceSeconds(3.2f);
  EXPECT_EQ(1, finished);
  // Only the opening was written, so the other panel must come back as null.
  EXPECT_EQ(nullptr, FeatureServices::get().questNextInstallmentPanel(7, [] {})) << "no layout file";
}

}  // namespace
