// @file The choice card on a fixture layout whose timeline turns the back over: the art changes on the counted turns.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/selectLogin/CCBPartsSelectLoginCard.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// Counts the turns of a choice card and records on which of them its art changes. The layout's
// looping timeline shows the back once per turn, and the card swaps its art during that moment.
// The tests set a card, request changes and pass the card to turns, which advances it frame by
// frame and returns one entry per turn. A requested change stays pending until the next turn, so
// what is shown has to be read before and after advancing.
constexpr float kTurnSeconds = 1.0f;

// One turn a second: the back shows from 0.25 s to 0.5 s of the looping "loop" timeline.
LayoutBuilder cardLayout() {
  LayoutNode reverse = testsupport::documentMember("CCNode", "ccbNodeReverse_");
  reverse.visible(false).animate(0, "visible", kCCBPropTypeCheck,
                                 { LayoutKeyframe::check(0, false), LayoutKeyframe::check(0.25f, true),
                                   LayoutKeyframe::check(0.5f, false) });
  LayoutNode root("CCBPartsSelectLoginCard");
  root.contentSize(120, 160)
      .child(testsupport::documentSubFile("ccbPartsCardFull_", "CCBPartsCardFull.ccb"))
      .child(reverse);
  LayoutBuilder layout;
  // The third argument makes sequence 0 follow itself, which is what keeps "loop" turning. It must
  // stay the first sequence added, because the visibility keyframes above are attached to number
  // 0.
  layout.sequence("loop", kTurnSeconds, 0).sequence("change", 0.5f).root(root);
  return layout;
}

class SelectLoginCardTest : public testsupport::SceneTest {
 protected:
  void SetUp() override {
    testsupport::SceneTest::SetUp();
    cardLayout().writeTo(m_files.bundle(), "CCBPartsSelectLoginCard.ccbi");
    // The card layout refers to this part with the ending .ccb, while the file in the bundle ends
    // in .ccbi.
    LayoutBuilder().root(LayoutNode("CCBPartsCardFull").contentSize(120, 160)).writeTo(m_files.bundle(),
                                                                                         "CCBPartsCardFull.ccbi");
  }

  CCBPartsSelectLoginCard* show() {
    CCBPartsSelectLoginCard* card = CCBPartsSelectLoginCard::createFromCCB();
    if (card) scene()->addChild(card);
    return card;
  }
  // Per turn: the step of art shown anew, or -1 when the art stayed.
  static std::vector<int> turns(CCBPartsSelectLoginCard* card, int count) {
    std::vector<int> shown;
    for (int turn = 0; turn < count; ++turn) {
      const int stepBefore = card->getShownStep();
      const unsigned idBefore = card->getShownCardId();
      int changes = 0;
      // Sixty frames of 1/60 s make exactly one turn. Comparing around each frame catches a double
      // change within a turn, which the comparison from start to end could miss if the art changed
      // and changed back.
      for (int frame = 0; frame < 60; ++frame) {
        const int step = card->getShownStep();
        const unsigned id = card->getShownCardId();
        testsupport::advanceFrames(1, kTurnSeconds / 60);
        if (card->getShownStep() != step || card->getShownCardId() != id) ++changes;
      }
      EXPECT_LE(changes, 1) << "turn " << turn;
      // The card's id has to be compared as well as the step: when card 200 replaces card 100 the
      // step is 0 before and after, and the turn must still be recorded as 0, not -1.
      const bool changed = card->getShownStep() != stepBefore || card->getShownCardId() != idBefore;
      shown.push_back(changed ? card->getShownStep() : -1);
    }
    return shown;
  }

  testsupport::ScopedFileSandbox m_files;
};

TEST_F(SelectLoginCardTest, TheFirstCardAlternatesEveryThirdTurnAndANewStudentsCardEverySecond) {
  CCBPartsSelectLoginCard* card = show();
  ASSERT_NE(nullptr, card);
  ASSERT_NE(nullptr, card->getCardFull());
  ASSERT_NE(nullptr, card->getReverseNode());
  card->initSetCard(100);
  EXPECT_STREQ("loop", card->getAnimationManager()->getRunningSequenceName());
  EXPECT_EQ(100u, card->getShownCardId());
  EXPECT_EQ(0, card->getShownStep());
  // The art changes on turns 3 and 6, going from step 0 to 1 and back to 0.
  EXPECT_EQ((std::vector<int> { -1, -1, 1, -1, -1, 0 }), turns(card, 6));

  card->changeCard(200);
  EXPECT_TRUE(card->isChange());
  EXPECT_EQ(100u, card->getShownCardId()) << "the new card waits for the turn";
  EXPECT_EQ((std::vector<int> { 0 }), turns(card, 1));
  EXPECT_EQ(200u, card->getShownCardId());
  // Counting starts afresh with the new card's arrival, so its changes fall on turns 2 and 4 after
  // it.
  EXPECT_EQ((std::vector<int> { -1, 1, -1, 0 }), turns(card, 4));
}

TEST_F(SelectLoginCardTest, TwoQuickPreviewPressesChangeTheArtOnce) {
  CCBPartsSelectLoginCard* card = show();
  ASSERT_NE(nullptr, card);
  card->initSetCard(100);
  card->changeLimitBreak();
  // The detail page's preview button asks only while no change is pending.
  if (!card->isChange()) card->changeLimitBreak();
  EXPECT_TRUE(card->isChange());
  // The request is met on the first turn with step 1. The next change comes two turns later, so
  // the guarded second press has neither undone the first nor added a change.
  EXPECT_EQ((std::vector<int> { 1, -1, 0 }), turns(card, 3));
  EXPECT_FALSE(card->isChange());
}

}  // namespace
