// @file The guide's speech window of the raid quest screens: when its text starts and hides, and its text set-up.
#include <gtest/gtest.h>

#include <string>

#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/common/CCBPartsMessageTextDelegate.h"
#include "Classes/ccb/parts/raid/quest/CCBPartsRaidQuestMsgWindow.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/raid/RaidPartsTestKit.h"
#include "tests/support/FrameStepper.h"

namespace raidtest {
namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Checks when the guide's speech window starts, types, hides and ends its text. Each test writes a
// layout with its own "In" length, puts the window on the scene, starts or closes it, and steps
// frames around the expected moment. The text may be started by a quarter-second delay or by the
// end of "In", whichever comes first, but only once. A counting delegate on the message text shows
// how often typing has finished.
struct TextEnds : CCBPartsMessageTextDelegate {
  int count { 0 };
  void endMessage() override { ++count; }
};

class RaidQuestMsgWindowTest : public RaidPartsTest {
 protected:
  // The window whose "In" lasts `inSeconds`; "Out" lasts 0.3 s.
  CCBPartsRaidQuestMsgWindow* window(float inSeconds) {
    LayoutNode root("CCBPartsRaidQuestMsgWindow");
    root.contentSize(300, 120)
        .child(popupstest::layouts::label("ccbLabelName", 60, 100))
        .child(memberNode("CCBPartsMessageText", "ccbPartsMessageText", 20, 80));
    LayoutBuilder layout;
    layout.sequence("Idle", 0.1f).sequence("In", inSeconds).sequence("Out", 0.3f).root(root);
    // Writes under the same layout name each time, so a later call in one test gets its own "In"
    // length.
    writeLayout("CCBPartsRaidQuestMsgWindow", layout);
    CCBPartsRaidQuestMsgWindow* part = CCBPartsRaidQuestMsgWindow::createFromCCB();
    if (!part) return nullptr;
    scene()->addChild(part);
    part->setMessageDelegate(&m_ends);
    return part;
  }
  static std::string shown(CCBPartsRaidQuestMsgWindow* part) { return part->getMessageText()->getShownText(); }

  TextEnds m_ends;
};

TEST_F(RaidQuestMsgWindowTest, OnEnteringTheTextIsSetUp) {
  CCBPartsRaidQuestMsgWindow* part = window(0.5f);
  ASSERT_NE(nullptr, part);
  CCBPartsMessageText* text = part->getMessageText();
  EXPECT_FLOAT_EQ(12.0f, text->getFontSize());
  EXPECT_FLOAT_EQ(0.04f, text->getUpdateTime());
  const ccColor3B colour = text->getLabel()->getColor();
  EXPECT_EQ(54, colour.r);
  EXPECT_EQ(50, colour.g);
  EXPECT_EQ(41, colour.b);
  EXPECT_FLOAT_EQ(70.0f, text->getPositionY()) << "moved down by 10 points";
  // Leaving and entering the scene again runs the entry code a second time; if the shift were
  // repeated, the text would end up at 60.
  part->removeFromParent();
  scene()->addChild(part);
  EXPECT_FLOAT_EQ(70.0f, text->getPositionY()) << "once";
}

TEST_F(RaidQuestMsgWindowTest, TheTextStartsAQuarterSecondAfterInOrAtItsEndIfSooner) {
  struct Case {
    float inSeconds;
    int framesBeforeStart;
  };
  // 0.25 s is 15 frames; an "In" of 0.1 s ends after 6.
  for (const Case& c : { Case { 0.5f, 15 }, Case { 0.1f, 6 } }) {
    SCOPED_TRACE(c.inSeconds);
    CCBPartsRaidQuestMsgWindow* part = window(c.inSeconds);
    ASSERT_NE(nullptr, part);
    part->start("アリス", "ようこそ");
    EXPECT_EQ("アリス", std::string(part->getNameLabel()->getString()));
    EXPECT_TRUE(part->getMessageText()->isVisible());
    // Looks two frames before and two after the expected start, so a frame of rounding does not
    // matter: 13 and 17 frames for the long "In", 4 and 8 for the short one.
    testsupport::advanceFrames(c.framesBeforeStart - 2);
    EXPECT_FALSE(part->isTextStarted());
    testsupport::advanceFrames(4);
    EXPECT_TRUE(part->isTextStarted());
    EXPECT_TRUE(part->getMessageText()->isTyping());
    // Four characters at 0.04 s each take about 0.16 s. The full second also lets the later of the
    // two triggers pass, which would type the text again if it were not ignored.
    testsupport::advanceSeconds(1.0f);
    EXPECT_EQ("ようこそ", shown(part));
    EXPECT_EQ(1, m_ends.count) << "typed once, not restarted by the later of the two";
    // Both cases run in one fixture and share the counter and the scene, so the counter is reset
    // and the window taken off.
    m_ends.count = 0;
    part->removeFromParent();
  }
}

TEST_F(RaidQuestMsgWindowTest, OutHidesTheTextThenTheWindow) {
  CCBPartsRaidQuestMsgWindow* part = window(0.1f);
  ASSERT_NE(nullptr, part);
  part->start(nullptr, "はい");
  // "In" ends after 0.1 s and the two characters are typed soon after, so the close below meets a
  // finished text.
  testsupport::advanceSeconds(0.5f);
  part->close();
  EXPECT_FALSE(part->isTextStarted());
  // 3 frames are 0.05 s and the text still shows; 5 more make about 0.13 s, past the 0.1 s at
  // which it is hidden.
  testsupport::advanceFrames(3);
  EXPECT_TRUE(part->getMessageText()->isVisible());
  testsupport::advanceFrames(5);
  EXPECT_FALSE(part->getMessageText()->isVisible()) << "0.1 s after Out";
  EXPECT_TRUE(part->isVisible());
  testsupport::advanceSeconds(0.3f);
  EXPECT_FALSE(part->isVisible()) << "at the end of Out";
}

TEST_F(RaidQuestMsgWindowTest, ClosingBeforeTheTextStartedLeavesItUnstarted) {
  CCBPartsRaidQuestMsgWindow* part = window(0.5f);
  ASSERT_NE(nullptr, part);
  part->start("アリス", "まだ");
  // 5 frames are about 0.08 s, before either trigger. The second after close() covers both of
  // them, so a start that was left pending would show up.
  testsupport::advanceFrames(5);
  part->close();
  testsupport::advanceSeconds(1.0f);
  EXPECT_FALSE(part->isTextStarted());
  EXPECT_EQ("", shown(part));
  EXPECT_EQ(0, m_ends.count);
}

TEST_F(RaidQuestMsgWindowTest, ChangeLabelTypesAtOnceAndKeepsAMissingName) {
  CCBPartsRaidQuestMsgWindow* part = window(0.5f);
  ASSERT_NE(nullptr, part);
  part->changeCharaName("ベル");
  // A null name leaves the label as it was. Typing begins without start() or an "In" timeline, and
  // messageAllDraw() then shows the whole text at once.
  part->changeLabel(nullptr, "つぎ");
  EXPECT_EQ("ベル", std::string(part->getNameLabel()->getString()));
  EXPECT_TRUE(part->getMessageText()->isTyping());
  part->messageAllDraw();
  EXPECT_EQ("つぎ", shown(part));
}

}  // namespace
}  // namespace raidtest
