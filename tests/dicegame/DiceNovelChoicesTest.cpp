// @file The answers of a novel square over fixture layouts: their places, their buttons opened by
// "ScaleIn", only the first tap passed on, the chosen and the other answers' timelines, the letters.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoice.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoices.h"
#include "Classes/ccb/parts/dice/CCBPartsDiceNovelChoicesDelegate.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/TouchSimulator.h"

namespace {

using testsupport::documentMember;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Records the numbers passed on, in order, so a test can check both which answer was sent and that
// nothing followed it.
struct Sent : CCBPartsDiceNovelChoicesDelegate {
  std::vector<int> selectNos;
  void sendSelectNo(int selectNo) override { selectNos.push_back(selectNo); }
};

// Builds a master row in memory; these tests need no table. The braces zero the remaining fields,
// and snprintf cuts an overlong text and still ends it with a null.
MDicegameNovelChoiceAnimation row(int selectNo, const char* serif) {
  MDicegameNovelChoiceAnimation made {};
  made.selectNo = selectNo;
  std::snprintf(made.selectSerif, sizeof made.selectSerif, "%s", serif);
  return made;
}

// A missing manager or no running timeline gives an empty string, which matches none of the
// expected names.
std::string running(CCBAnimationManager* manager) {
  const char* name = manager ? manager->getRunningSequenceName() : nullptr;
  return name ? name : "";
}

// Builds the layouts for one answer and for their container, then opens the container with the
// rows of a test. The answers come from createChoices and the taps reach m_sent through the
// delegate.
class DiceNovelChoicesTest : public popupstest::PopupsTest {
 protected:
  void SetUp() override {
    popupstest::PopupsTest::SetUp();
    // One test provokes an assert message on purpose. Switching the echo off keeps it from being
    // printed, while the recorder still counts it.
    engine::LogRecorder::getInstance()->setEcho(false);
    for (const char* image : { "ui_common_transparent.png", "ui_sugoroku_event_novel_selectbg_A.png",
                               "ui_sugoroku_event_novel_selectbg_B.png", "ui_sugoroku_event_novel_selectbg_C.png" })
      writeImage(image, 20, 20);
    LayoutNode button("CCControlButton");
    // The button is bound to the answer itself as document root, and its touch-up-inside event
    // calls "choiced:" there. Without this binding a simulated tap would reach no handler.
    button.member("ccbCtlBtnChoice_", kCCBTargetTypeDocumentRoot)
        .contentSize(240, 50)
        .propBlockCCControl("ccControl", "choiced:", kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
    LayoutNode choice(CCBPartsDiceNovelChoice::kLayout);
    choice.contentSize(240, 50)
        .child(button)
        .child(documentMember("CCSprite", "ccbSpriteAlphabet_").position(-100, 0))
        .child(documentMember("CCLabelTTF", "ccbLabelChoice_"));
    LayoutBuilder choiceLayout;
    // ScaleIn lasts 0.3 s, and the tests advance 0.4 s before they expect an enabled button.
    choiceLayout.sequence("none", 0.1f).sequence("ScaleIn", 0.3f).sequence("ScaleOut", 0.3f).sequence("Selected", 0.3f)
        .root(choice);
    choiceLayout.writeTo(m_files.bundle(), std::string(CCBPartsDiceNovelChoice::kLayout) + ".ccbi");
    LayoutNode choices(CCBPartsDiceNovelChoices::kLayout);
    choices.child(documentMember("CCNode", "ccbNodeChoices_"));
    writeLayout(CCBPartsDiceNovelChoices::kLayout, choices);
  }
  void TearDown() override {
    // The recorder is a shared instance, so the echo is turned on again for the tests that follow.
    engine::LogRecorder::getInstance()->setEcho(true);
    popupstest::PopupsTest::TearDown();
  }

  CCBPartsDiceNovelChoices* open(const std::vector<MDicegameNovelChoiceAnimation>& rows) {
    CCBPartsDiceNovelChoices* choices = CCBPartsDiceNovelChoices::createFromCCB();
    EXPECT_NE(nullptr, choices);
    if (!choices) return nullptr;
    choices->setPosition(CCPoint(160, 240));
    scene()->addChild(choices);
    // The delegate is set before the answers are made, so it is in place by the time a button can
    // be tapped.
    choices->setDelegate(&m_sent);
    choices->createChoices(rows);
    return choices;
  }

  Sent m_sent;
};

TEST_F(DiceNovelChoicesTest, TwoAnswersStandAtZeroAndMinusSeventyUnderTheirNodeAtSeventy) {
  CCBPartsDiceNovelChoices* choices = open({ row(1, "いっしょに帰ろう"), row(2, "また明日") });
  ASSERT_NE(nullptr, choices);
  ASSERT_EQ(2u, choices->getChoices().size());
  // The node's 70 adds to the places of its children, so the two answers stand at 70 + 0 = 70 and
  // 70 - 70 = 0 within the part.
  EXPECT_FLOAT_EQ(70.0f, choices->getChoicesNode()->getPositionY());
  EXPECT_FLOAT_EQ(0.0f, choices->getChoices()[0]->getPositionY());
  EXPECT_FLOAT_EQ(-70.0f, choices->getChoices()[1]->getPositionY());
  // The tag is the index counted from 0, while the second row's selectNo is 2. The two must not be
  // mixed up.
  EXPECT_EQ(1, choices->getChoices()[1]->getTag());
  EXPECT_STREQ("また明日", choices->getChoices()[1]->getLabel()->getString());
  EXPECT_EQ("ScaleIn", running(choices->getChoices()[0]->getAnimationManager()));
  EXPECT_FALSE(choices->getChoices()[0]->getButton()->isEnabled()) << "off until it has scaled in";
  testsupport::advanceSeconds(0.4f);
  EXPECT_TRUE(choices->getChoices()[0]->getButton()->isEnabled());
}

TEST_F(DiceNovelChoicesTest, OnlyTheFirstTapIsSentAndTheAnswerPlaysItsTimelines) {
  CCBPartsDiceNovelChoices* choices = open({ row(1, "A"), row(2, "B"), row(3, "C") });
  ASSERT_NE(nullptr, choices);
  // Tapped before any time has passed, while ScaleIn is still running and the button is off.
  testsupport::TouchSimulator().tap(choices->getChoices()[1]->getButton());
  EXPECT_TRUE(m_sent.selectNos.empty()) << "a button not yet scaled in takes no tap";
  testsupport::advanceSeconds(0.4f);
  testsupport::TouchSimulator().tap(choices->getChoices()[1]->getButton());
  // A different button is tapped this time, so the block after the first tap has to cover all the
  // answers and not just the one chosen.
  testsupport::TouchSimulator().tap(choices->getChoices()[2]->getButton());
  EXPECT_EQ(std::vector<int> { 2 }, m_sent.selectNos) << "the second tap before the answer sends nothing";
  EXPECT_FALSE(choices->getChoices()[1]->getButton()->isEnabled());

  // The argument is the selectNo and not the index: 2 means the answer at index 1. That one plays
  // Selected and its neighbours ScaleOut.
  choices->hideChoices(2);
  EXPECT_EQ("ScaleOut", running(choices->getChoices()[0]->getAnimationManager()));
  EXPECT_EQ("Selected", running(choices->getChoices()[1]->getAnimationManager()));
  EXPECT_EQ("ScaleOut", running(choices->getChoices()[2]->getAnimationManager()));
  for (const auto& choice : choices->getChoices()) EXPECT_FALSE(choice->getButton()->isEnabled());
}

TEST_F(DiceNovelChoicesTest, EachAnswerNumberHasItsLetterAndOneAboveThreeIsLogged) {
  EXPECT_STREQ("ui_common_transparent.png", CCBPartsDiceNovelChoice::letterImage(0));
  EXPECT_STREQ("ui_sugoroku_event_novel_selectbg_A.png", CCBPartsDiceNovelChoice::letterImage(1));
  EXPECT_STREQ("ui_sugoroku_event_novel_selectbg_C.png", CCBPartsDiceNovelChoice::letterImage(3));
  // Nothing may be logged for 0 to 3. This also makes sure that the one message counted below
  // comes from the call with 4.
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->countContaining("selectNo is invald"));
  // A number without a letter returns null besides logging, so a caller cannot take the result for
  // a file name unchecked.
  EXPECT_EQ(nullptr, CCBPartsDiceNovelChoice::letterImage(4));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(
                    "Assert failed: mDicegameNovelChoiceAnimation_.selectNo is invald = 4"));
}

}  // namespace
