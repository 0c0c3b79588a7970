// @file The story's message window: typing speeds, taps, the kept speed, the icons and the window types.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelIcon.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindowDelegate.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// Stands in for the story scene as the window's delegate. The count in ends lets a test tell one
// report from two, and timelines keeps the names in the order they were told.
class WindowLog : public CCBPartsNovelMsgWindowDelegate {
 public:
  void endNovelMsgWindow() override { ++ends; }
  // The name is copied into a std::string, so the log does not depend on how long the caller's
  // pointer stays valid.
  void endAnimation(const char* name) override { timelines.push_back(name); }
  int ends { 0 };
  std::vector<std::string> timelines;
};

// Builds a node that the layout reader assigns to a member of the document root. The name must
// match the one the window class looks up, as the window finds its parts by these strings.
LayoutNode member(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

class NovelMsgWindowTest : public testsupport::QuietSceneTest {
 protected:
  // Timeline numbers for LayoutNode::animate. They must follow the order of the sequence() calls
  // in addWindow: "In" is 0, "Idle" 1, "Out" 2 and "typeOpacity" 3. Reordering one side alone
  // would attach the keyframes to another timeline.
  enum { kIn = 0, kIdle, kOut, kTranslucent };

  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    // The icon layout is written before any window is loaded, because the window's two CCBFile
    // nodes refer to it by name. They say .ccb while the file on disk is .ccbi.
    LayoutNode icon("CCBPartsNovelIcon");
    icon.child(member("CCSprite", "ccbSpriteIcon"));
    LayoutBuilder().root(icon).writeTo(m_files->bundle(), "CCBPartsNovelIcon.ccbi");
  }
  void TearDown() override {
    // Teardown runs against the order of SetUp: the scene lets go of its nodes while the sandbox
    // files and the base fixture still exist. It also happens before m_log is destroyed, which the
    // window knows as its delegate.
    testsupport::resetScene();
    m_files.reset();
    QuietSceneTest::TearDown();
  }

  // The window's layout: the name label fades in on "In" and out on "Out" (0.2 s each).
  CCBPartsNovelMsgWindow* addWindow(bool withVoiceMark = true) {
    LayoutNode name = member("CCLabelTTF", "ccbLabelName");
    name.animate(kIn, "opacity", kCCBPropTypeByte, { LayoutKeyframe::byte(0, 0), LayoutKeyframe::byte(0.2f, 255) });
    name.animate(kOut, "opacity", kCCBPropTypeByte, { LayoutKeyframe::byte(0, 255), LayoutKeyframe::byte(0.2f, 0) });
    LayoutNode next = member("CCBFile", "ccbPartsNovelIconNext");
    next.propCCBFile("ccbFile", "CCBPartsNovelIcon.ccb");
    LayoutNode autoIcon = member("CCBFile", "ccbPartsNovelIconAuto");
    autoIcon.propCCBFile("ccbFile", "CCBPartsNovelIcon.ccb");
    LayoutNode root("CCBPartsNovelMsgWindow");
    root.child(member("CCSprite", "ccbNameBackSprite"))
        .child(name)
        .child(member("CCSprite", "ccbSpriteTextBg"))
        .child(member("CCBPartsMessageText", "ccbMessageText"))
        .child(next)
        .child(autoIcon);
    // Tests pass false to leave this one member out and see how the window copes with an
    // incomplete layout.
    if (withVoiceMark) root.child(member("CCSprite", "ccbVoiceMarkSprite"));
    LayoutBuilder builder;
    builder.sequence("In", 0.2f).sequence("Idle", 0.5f).sequence("Out", 0.2f).sequence("typeOpacity", 0.2f).root(root);
    builder.writeTo(m_files->bundle(), "CCBPartsNovelMsgWindow.ccbi");
    auto* window = dynamic_cast<CCBPartsNovelMsgWindow*>(
        Util::loadCustomParts("CCBPartsNovelMsgWindow", CCBPartsNovelMsgWindowBuilderLoader::loader()));
    // EXPECT and a plain return are used here because the ASSERT macros return without a value and
    // so do not compile in a function returning a pointer. Callers therefore assert on the result
    // themselves.
    EXPECT_NE(nullptr, window);
    if (!window) return nullptr;
    scene()->addChild(window);
    window->initialize();
    testsupport::advanceSeconds(0.5f);  // "In" and the empty text of initialize end
    // The delegate is set only after the opening has settled, so the end of the empty text is not
    // counted and m_log.ends starts at 0 in each test.
    window->setDelegate(&m_log);
    return window;
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  WindowLog m_log;
};

TEST_F(NovelMsgWindowTest, SpeedAndFontTypesMapToTheirValues) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  ASSERT_NE(nullptr, window->getMessageText());
  ASSERT_NE(nullptr, window->getIconNext()) << "icons come from their own layout";
  ASSERT_NE(nullptr, window->getIconNext()->getSpriteIcon());
  const struct {
    int type;
    // Types 0 to 4 have their own speeds; 7 and -1 lie outside the range on either side and get
    // the 0.06 s of type 1.
    float seconds;
  } speeds[] = { { 0, 0.18f }, { 1, 0.06f }, { 2, 0.04f }, { 3, 0.01f }, { 4, 0.001f }, { 7, 0.06f }, { -1, 0.06f } };
  for (const auto& speed : speeds) {
    window->setTextSpeed(speed.type, false);
    EXPECT_FLOAT_EQ(speed.seconds, window->getMessageText()->getUpdateTime()) << speed.type;
  }
  window->setTextFontSize(2);
  EXPECT_FLOAT_EQ(30.0f, window->getMessageText()->getFontSize());
  // Size 2 was set just before, so an unknown type that fell back to a default of 20 would show
  // here.
  window->setTextFontSize(3);
  EXPECT_FLOAT_EQ(30.0f, window->getMessageText()->getFontSize()) << "an unknown font type keeps the size";
  window->setTextFontSize(1);
  EXPECT_FLOAT_EQ(20.0f, window->getMessageText()->getFontSize());
}

TEST_F(NovelMsgWindowTest, ATenCharacterTextAtTheDefaultSpeedCompletesAtSixTenths) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  // Ten characters at 0.06 s each take 0.6 s, which is 36 frames at 60 per second. The steps below
  // add up to it: 18 + 17 + 1.
  window->changeLabel("ミナ", "あいうえおかきくけこ");
  EXPECT_FALSE(window->isComplete());
  EXPECT_FALSE(window->getIconNext()->isVisible());
  EXPECT_STREQ("ミナ", window->getLabelName()->getString());
  testsupport::advanceFrames(18);  // 0.3 s: five characters
  EXPECT_EQ("あいうえお", window->getMessageText()->getShownText());
  // At frame 35 the ninth character (0.54 s) is out and the tenth (0.6 s) is not, so neither
  // completion nor the delegate call may have happened yet.
  testsupport::advanceFrames(17);  // 0.583 s
  EXPECT_FALSE(window->isComplete());
  EXPECT_EQ(0, m_log.ends);
  testsupport::advanceFrames(1);  // 0.6 s
  EXPECT_TRUE(window->isComplete());
  EXPECT_EQ(1, m_log.ends);
  EXPECT_EQ("あいうえおかきくけこ", window->getMessageText()->getShownText());
  EXPECT_TRUE(window->getIconNext()->isVisible());
}

TEST_F(NovelMsgWindowTest, ATapDuringTypingTellsTheDelegateOnce) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  window->changeLabel(nullptr, "あいうえおかきくけこ");
  // Six frames are 0.1 s, so one character is out and nine remain when the tap comes.
  testsupport::advanceFrames(6);
  window->tap();
  EXPECT_EQ(1, m_log.ends);
  // Completion, the delegate call and the icon all come with the tap itself, before the remaining
  // characters are drawn. The text only switches to 0.001 s per character and catches up in the
  // next frames.
  EXPECT_TRUE(window->isComplete());
  EXPECT_TRUE(window->getIconNext()->isVisible());
  EXPECT_FLOAT_EQ(0.001f, window->getMessageText()->getUpdateTime());
  testsupport::advanceFrames(3);
  EXPECT_EQ("あいうえおかきくけこ", window->getMessageText()->getShownText()) << "the rest appears within frames";
  // This wait runs well past the moment when the sped-up text finishes by itself, so a second
  // report from that end would be counted below.
  testsupport::advanceSeconds(1.0f);
  window->tap();
  EXPECT_EQ(1, m_log.ends) << "neither the text's own end nor a second tap tells it again";
  window->changeLabel(nullptr, "さしす");
  EXPECT_FLOAT_EQ(0.06f, window->getMessageText()->getUpdateTime()) << "the tap's speed is not kept";
  // Unlike tap, this shows the whole text at once: no frame is stepped before the text is
  // compared. It still reports one end.
  window->messageAllDraw();
  EXPECT_EQ(2, m_log.ends);
  EXPECT_EQ("さしす", window->getMessageText()->getShownText());
}

TEST_F(NovelMsgWindowTest, ASpeedWithoutKeepAppliesToTheCurrentTextOnly) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  window->changeLabel(nullptr, "あいう");
  window->setTextSpeed(0, false);
  // 0.3 s lies between the first character at 0.18 s and the second at 0.36 s; at the former 0.06
  // s all three would be out.
  testsupport::advanceSeconds(0.3f);
  EXPECT_EQ("あ", window->getMessageText()->getShownText()) << "0.18 s per character now";
  window->changeLabel(nullptr, "かきく");
  EXPECT_FLOAT_EQ(0.06f, window->getMessageText()->getUpdateTime());
  // With keep set, the speed becomes the one that each following changeLabel goes back to, so it
  // survives the next text.
  window->setTextSpeed(2, true);
  window->changeLabel(nullptr, "さしす");
  EXPECT_FLOAT_EQ(0.04f, window->getMessageText()->getUpdateTime());
  EXPECT_FLOAT_EQ(0.04f, window->getKeptSpeed());
}

TEST_F(NovelMsgWindowTest, WithTheAutoIconShownNoNextIconAppears) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  window->setVisibleAutoIcon(true);
  EXPECT_TRUE(window->getIconAuto()->isVisible());
  window->changeLabel(nullptr, "あ");
  // One character needs 0.06 s, so the text has ended by now and only the auto icon holds the next
  // icon back.
  testsupport::advanceSeconds(0.2f);
  EXPECT_TRUE(window->isComplete());
  EXPECT_FALSE(window->getIconNext()->isVisible());
  // Hiding the auto icon on a completed text has to bring up the next icon at once, as no further
  // text event would do it.
  window->setVisibleAutoIcon(false);
  EXPECT_TRUE(window->getIconNext()->isVisible());
  EXPECT_FALSE(window->getIconAuto()->isVisible());
}

TEST_F(NovelMsgWindowTest, TranslucentAndClosedWindowsDoNotCountAsVisible) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  EXPECT_TRUE(window->isVisibleWindow()) << "opened by initialize";
  window->setWindowType(CCBPartsNovelMsgWindow::kWindowTranslucent);
  // Checked both before and after the 0.2 s timeline: the window stops counting as visible when
  // the type is set, not when the animation ends.
  EXPECT_FALSE(window->isVisibleWindow());
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(window->isVisibleWindow());
  window->setWindowType(CCBPartsNovelMsgWindow::kWindowOpen);
  testsupport::advanceSeconds(0.3f);
  EXPECT_TRUE(window->isVisibleWindow());
  // Only the name label has opacity keyframes in this layout, so 255 here, and 0 after closing,
  // can reach the message text only through the window copying the label's value.
  EXPECT_EQ(255, window->getMessageText()->getOpacity()) << "the text follows the name label";
  window->setWindowType(CCBPartsNovelMsgWindow::kWindowClosed);
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(window->isVisibleWindow());
  EXPECT_EQ(0, window->getMessageText()->getOpacity());
  EXPECT_EQ("Out", m_log.timelines.back());
}

TEST_F(NovelMsgWindowTest, TheVoiceMarkPulsesAndFadesOut) {
  CCBPartsNovelMsgWindow* window = addWindow();
  ASSERT_NE(nullptr, window);
  CCSprite* mark = window->getVoiceMark();
  // Hidden first, so that the check after setVoiceMark(true) proves the call itself shows the
  // mark.
  mark->setVisible(false);
  window->setVoiceMark(true);
  EXPECT_TRUE(mark->isVisible());
  testsupport::advanceSeconds(3.1f);
  // The scale is animated and sampled at a frame step, hence a tolerance instead of an exact
  // value.
  EXPECT_NEAR(1.1f, mark->getScale(), 0.02f);
  window->setVoiceMark(false);
  // The mark is hidden at the end of its fade, so the test waits before it looks.
  testsupport::advanceSeconds(0.4f);
  EXPECT_FALSE(mark->isVisible());
}

TEST_F(NovelMsgWindowTest, AMissingMemberIsAnAssertion) {
  CCBPartsNovelMsgWindow* window = addWindow(false);
  ASSERT_NE(nullptr, window);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("ccbVoiceMarkSprite がありません"));
  // With the member absent, the mark call must do no harm, and the one-character text after it
  // must still run to its end and report once.
  window->setVoiceMark(true);
  window->changeLabel("a", "b");
  testsupport::advanceSeconds(0.2f);
  EXPECT_EQ(1, m_log.ends);
}

}  // namespace
