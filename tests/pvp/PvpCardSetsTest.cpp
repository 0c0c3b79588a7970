// @file The leader-card viewers on fixture layouts: the season card's two-half turn, its
// automatic steps, taps ignored while it turns and swipes through the gesture part; the PvP
// card's jump and return with the page dots following.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsCardFull.h"
#include "Classes/ccb/parts/common/CCBPartsGesture.h"
#include "Classes/ccb/parts/pvp/CCBPartsPageControl.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpCardSet.h"
#include "Classes/ccb/parts/pvpSeason/CCBPartsPvpSeasonTopCardSet.h"
#include "engine/scene/CCScene.h"
#include "tests/pvp/PvpTopPartsKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"

namespace pvptest {
namespace {

using popupstest::layouts::sprite;
using testsupport::LayoutNode;
using SeasonCards = CCBPartsPvpSeasonTopCardSet;

// A case reads as index, step, count and expected index. With three cards, 0 - 1 lands on 2 and 2
// + 1 lands on 0. A single card steps onto itself, and a count of 0 must give 0, so an empty
// leader list needs no check by the caller.
TEST(PvpSeasonCardIndex, StepsWrapAtBothEnds) {
  const struct {
    int index, step, count, next;
  } cases[] = { { 0, -1, 3, 2 }, { 2, 1, 3, 0 }, { 1, 1, 3, 2 }, { 0, 1, 1, 0 }, { 0, -1, 1, 0 }, { 0, 1, 0, 0 } };
  for (const auto& c : cases) EXPECT_EQ(c.next, SeasonCards::steppedIndex(c.index, c.step, c.count)) << c.index;
  // Button index 1 steps back and 0 steps forward, which is why later tests use cardClicked(0) to
  // go on and cardClicked(1) to go back.
  EXPECT_EQ(-1, SeasonCards::stepOf(1));
  EXPECT_EQ(1, SeasonCards::stepOf(0));
}

// Both card layouts embed the page control as a sub document, so its layout has to be written
// before either card set is created. Doing it in SetUp keeps that order for the whole fixture.
class PvpCardSetsTest : public PvpTopPartsTest {
 protected:
  void SetUp() override {
    PvpTopPartsTest::SetUp();
    LayoutNode dots(CCBPartsPageControl::kLayout);
    for (int i = 1; i <= 5; ++i) dots.child(sprite("ccbPage0" + std::to_string(i) + "_", i * 10.0f, 0));
    writeLayout(CCBPartsPageControl::kLayout, dots);
  }

  // Writes the layout, creates the part and attaches it before the leaders are set. A failed load
  // comes back as null because the ASSERT macros of gtest work only in functions returning void,
  // so the calling test has to assert. It can be called more than once in a test.
  SeasonCards* seasonCards(const std::vector<std::string>& leaders) {
    LayoutNode gesture("CCBPartsGesture");
    gesture.member("ccbPartsGesture_", kCCBTargetTypeDocumentRoot).contentSize(320, 300);
    LayoutNode root(SeasonCards::kLayout);
    root.child(testsupport::documentSubFile("ccbPartsPageControl_", "CCBPartsPageControl.ccb"))
        .child(gesture)
        .child(memberNode("CCNode", "ccbNodeCardParent_", 160, 150)
                   .child(memberNode("CCNode", "ccbPartsCardFullNode_"))
                   .child(memberNode("CCNode", "ccbPartsCardFullNodeDmy_")));
    writeLayout(SeasonCards::kLayout, root);
    SeasonCards* cards = SeasonCards::createFromCCB();
    if (!cards) return nullptr;
    scene()->addChild(cards);
    cards->setLeaderCards(leaders);
    return cards;
  }
};

// The checks at 0.1, 0.2 and 0.35 seconds bracket the turn: the front half ends between the first
// two, and the whole turn ends before the third. Changing the turn's durations means moving these
// times.
TEST_F(PvpCardSetsTest, AStepTurnsInTwoHalvesAndIgnoresTapsMeanwhile) {
  SeasonCards* cards = seasonCards({ "u1", "u2", "u3" });
  ASSERT_NE(nullptr, cards);
  cards->cardClicked(0);
  EXPECT_EQ(1, cards->getIndex()) << "the index moves when the turn starts";
  testsupport::advanceSeconds(0.1f);
  EXPECT_TRUE(cards->getFrontNode()->isVisible());
  EXPECT_FALSE(cards->getBackNode()->isVisible());
  cards->cardClicked(0);
  EXPECT_EQ(1, cards->getIndex()) << "a tap during the turn is ignored";
  testsupport::advanceSeconds(0.1f);
  EXPECT_FALSE(cards->getFrontNode()->isVisible()) << "the front half has ended";
  EXPECT_TRUE(cards->getBackNode()->isVisible());
  // The index is already 1 here while the dots still show page 0. The dots change later than the
  // index, by the time the turn has ended.
  EXPECT_EQ(0u, cards->getPageControl()->getCurrentPage());
  testsupport::advanceSeconds(0.15f);
  EXPECT_FALSE(cards->isTurning());
  EXPECT_TRUE(cards->getFrontNode()->isVisible());
  EXPECT_FALSE(cards->getBackNode()->isVisible());
  // A horizontal scale other than 1 left over from the turn would keep the resting card squeezed.
  EXPECT_FLOAT_EQ(1, cards->getFrontNode()->getScaleX());
  EXPECT_EQ(1u, cards->getPageControl()->getCurrentPage());

  // Waiting 0.4 seconds lets the turn finish, as a tap during it would be dropped. The steps go
  // from 1 to 0 and then from 0 to 2.
  cards->cardClicked(1);
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(0, cards->getIndex());
  cards->cardClicked(1);
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(2, cards->getIndex()) << "back from the first wraps to the last";
}

TEST_F(PvpCardSetsTest, AutomaticStepsComeEveryFourSecondsAlsoWithOneLeader) {
  SeasonCards* three = seasonCards({ "u1", "u2", "u3" });
  ASSERT_NE(nullptr, three);
  testsupport::advanceSeconds(3.9f);
  EXPECT_FALSE(three->isTurning());
  EXPECT_EQ(0, three->getIndex());
  testsupport::advanceSeconds(0.2f);
  EXPECT_TRUE(three->isTurning());
  EXPECT_EQ(1, three->getIndex());
  // The first step starts at about 4 seconds and its turn is over by about 4.35. Four more seconds
  // give at most 8.35, and this advance reaches 8.5, so the second step has begun.
  testsupport::advanceSeconds(4.4f);
  EXPECT_EQ(2, three->getIndex()) << "armed again when the turn ended";

  SeasonCards* one = seasonCards({ "u1" });
  ASSERT_NE(nullptr, one);
  // With one card the index stays 0 after a step, so the running turn is the evidence that the
  // timer fired.
  testsupport::advanceSeconds(4.05f);
  EXPECT_TRUE(one->isTurning()) << "a single leader card still turns onto itself";
  EXPECT_EQ(0, one->getIndex());
}

TEST_F(PvpCardSetsTest, ASwipeStepsInItsDirection) {
  SeasonCards* cards = seasonCards({ "u1", "u2", "u3" });
  ASSERT_NE(nullptr, cards);
  testsupport::advanceFrames(1);
  testsupport::TouchSimulator finger;
  // The swipes start near opposite sides, leaving the finger room inside the 320 point wide
  // gesture area. From index 0 the right swipe wraps back to 2, and the left one then wraps
  // forward to 0.
  finger.swipeRight(CCPoint(60, 150));
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(2, cards->getIndex()) << "the first direction steps back";
  finger.swipeLeft(CCPoint(260, 150));
  testsupport::advanceSeconds(0.4f);
  EXPECT_EQ(0, cards->getIndex()) << "the second steps forward";
}

TEST_F(PvpCardSetsTest, APvpCardTapJumpsRightAndBackAndThePageDotFollows) {
  LayoutNode root(CCBPartsPvpCardSet::kLayout);
  root.child(testsupport::documentSubFile("ccbPartsPageControl_", "CCBPartsPageControl.ccb"))
      .child(button("cccontrolCard_", "cardClicked:", 160, 200))
      .child(memberNode("CCBPartsCardFull", "ccbPartsCardFull_", 100, 100));
  writeLayout(CCBPartsPvpCardSet::kLayout, root);
  CCBPartsPvpCardSet* cards = CCBPartsPvpCardSet::createFromCCB();
  ASSERT_NE(nullptr, cards);
  scene()->addChild(cards);
  cards->setLeaderCards({ "u1", "u2" });
  ASSERT_NE(nullptr, cards->getCard());
  // The page size follows the two leaders, not the five dots in the layout.
  EXPECT_EQ(2u, cards->getPageControl()->getPageSize());

  testsupport::TouchSimulator finger;
  finger.tap(CCPoint(160, 200));
  EXPECT_EQ(1, cards->getIndex());
  // Unlike the season card, this one moves its dot together with the index at the tap, without
  // waiting for the card to come to rest.
  EXPECT_EQ(1u, cards->getPageControl()->getCurrentPage());
  EXPECT_GT(cards->getCard()->getPositionX(), 100) << "jumped right";
  finger.tap(CCPoint(160, 200));
  EXPECT_EQ(1, cards->getIndex()) << "ignored while the card moves";
  // The card is back at its layout place, x 100, within 0.35 seconds. After that a tap counts
  // again, and with two leaders it steps from 1 to 0.
  testsupport::advanceSeconds(0.35f);
  EXPECT_FLOAT_EQ(100, cards->getCard()->getPositionX());
  finger.tap(CCPoint(160, 200));
  EXPECT_EQ(0, cards->getIndex()) << "wraps to the first";
  EXPECT_EQ(0u, cards->getPageControl()->getCurrentPage());
}

}  // namespace
}  // namespace pvptest
