// @file The student choice's rules: pages, paging, the random jumps and delays, and the card's turn counting.
#include <gtest/gtest.h>

#include <algorithm>

#include "Classes/ccb/parts/selectLogin/SelectLoginCardTurns.h"
#include "Classes/ccb/parts/selectLogin/SelectLoginRules.h"
#include "engine/platform/Random.h"

namespace {

using Rules = SelectLoginRules;

// Pins the student choice's paging, swipe, delay and image-name helpers, and the turn counter
// behind the flipping card, to exact values. The helpers are called statically; the ones that draw
// random numbers take them from the shared engine::Random, which tests script with fixed draws or
// seed. TearDown resets that shared generator, so draws left over from one test can't shift the
// results of the next. The card tests drive a SelectLoginCardTurns frame by frame through
// playTurns, which turns each full flip into one number to compare.
class SelectLoginRulesTest : public ::testing::Test {
 protected:
  void TearDown() override { engine::Random::getInstance()->reset(); }
};

TEST_F(SelectLoginRulesTest, PagesOfFourAndTheRestOnTheLast) {
  struct Case { int count; int lastPage; int framesFirst; int framesLast; };
  // Page numbers start at 0. The expected last pages agree with (count - 1) / 4 in whole numbers:
  // 5 choices give 1, and 8 also give 1, because a full second page must not open an empty third
  // one.
  const Case cases[] = { { 1, 0, 1, 1 }, { 4, 0, 4, 4 }, { 5, 1, 4, 1 }, { 8, 1, 4, 4 }, { 9, 2, 4, 1 } };
  for (const auto& c : cases) {
    EXPECT_EQ(c.lastPage, Rules::lastPage(c.count)) << c.count;
    EXPECT_EQ(c.framesFirst, Rules::framesOnPage(c.count, 0)) << c.count;
    EXPECT_EQ(c.framesLast, Rules::framesOnPage(c.count, c.lastPage)) << c.count;
  }
  // No choices still means page 0, with no frames on it, so a caller never gets page -1.
  EXPECT_EQ(0, Rules::lastPage(0));
  EXPECT_EQ(0, Rules::framesOnPage(0, 0));
  EXPECT_EQ(0, Rules::pageOf(3));
  EXPECT_EQ(1, Rules::pageOf(4));
}

TEST_F(SelectLoginRulesTest, PagingWrapsBothWays) {
  // The arguments are the current index, the last index (not the count) and the swipe type.
  // Stepping back from 0 wraps to the last index, here 1.
  EXPECT_EQ(1, Rules::steppedIndex(0, 1, Rules::kSwipePrevious));
  EXPECT_EQ(0, Rules::steppedIndex(1, 1, Rules::kSwipeNext));
  EXPECT_EQ(1, Rules::steppedIndex(0, 4, Rules::kSwipeNext));
  EXPECT_EQ(3, Rules::steppedIndex(4, 4, Rules::kSwipePrevious));
  // With a single page both directions stay on index 0.
  EXPECT_EQ(0, Rules::steppedIndex(0, 0, Rules::kSwipeNext));
  EXPECT_EQ(0, Rules::steppedIndex(0, 0, Rules::kSwipePrevious));
  EXPECT_EQ(Rules::kSwipePrevious, Rules::swipeTypeOfDirection(0));
  for (int direction : { 1, 2, 3 }) EXPECT_EQ(Rules::kSwipeNext, Rules::swipeTypeOfDirection(direction));
  // Arrow tags and touch directions are numbered differently: 1 means next as a direction but
  // previous as an arrow tag, so the two conversions can't stand in for each other.
  EXPECT_EQ(Rules::kSwipePrevious, Rules::swipeTypeOfArrowTag(1));
  EXPECT_EQ(Rules::kSwipeNext, Rules::swipeTypeOfArrowTag(2));
}

TEST_F(SelectLoginRulesTest, DelayOrderSwapsOnOddDraws) {
  auto* random = engine::Random::getInstance();
  // Pairs in order (0,1) (0,2) (0,3) (1,2) (1,3) (2,3).
  random->script({ 0, 0, 0, 0, 0, 0 });
  EXPECT_EQ((std::array<int, 4> { 1, 2, 3, 4 }), Rules::frameDelayOrder());
  random->script({ 1, 0, 0, 0, 0, 0 });
  EXPECT_EQ((std::array<int, 4> { 2, 1, 3, 4 }), Rules::frameDelayOrder());
  // From 1,2,3,4 the third draw (3) swaps places 0 and 3, giving 4,2,3,1; the sixth (5) swaps
  // places 2 and 3, giving 4,2,1,3.
  random->script({ 0, 0, 3, 0, 0, 5 });
  EXPECT_EQ((std::array<int, 4> { 4, 2, 1, 3 }), Rules::frameDelayOrder());
  random->clearScript();
  random->seed(7);
  // With real draws the order can't be foretold, so sorting it checks that it stays a permutation:
  // no delay number is lost or doubled.
  for (int round = 0; round < 20; ++round) {
    auto order = Rules::frameDelayOrder();
    std::sort(order.begin(), order.end());
    EXPECT_EQ((std::array<int, 4> { 1, 2, 3, 4 }), order);
  }
  // The delay does not grow by 0.7 per number: 4 gives 1.4, as 0.7 times the number halved in
  // whole numbers would (1 gives 0, 2 gives 1, 4 gives 2).
  EXPECT_FLOAT_EQ(0.0f, Rules::faceDelay(1));
  EXPECT_FLOAT_EQ(0.7f, Rules::faceDelay(2));
  EXPECT_FLOAT_EQ(1.4f, Rules::faceDelay(4));
}

TEST_F(SelectLoginRulesTest, RandomJumpWaitAndFrame) {
  auto* random = engine::Random::getInstance();
  // The results follow 4.5 plus (draw modulo 150) hundredths of a second: 149 gives 5.99, 150
  // wraps to 4.5, and 1000 leaves 100, so 5.5.
  random->script({ 0, 149, 150, 1000 });
  EXPECT_FLOAT_EQ(4.5f, Rules::randomActionWait());
  EXPECT_FLOAT_EQ(5.99f, Rules::randomActionWait());
  EXPECT_FLOAT_EQ(4.5f, Rules::randomActionWait());
  EXPECT_FLOAT_EQ(5.5f, Rules::randomActionWait());
  // Draws wrap at four frames, so 6 picks frame 2.
  random->script({ 0, 3, 6 });
  EXPECT_EQ(0, Rules::randomActionFrame());
  EXPECT_EQ(3, Rules::randomActionFrame());
  EXPECT_EQ(2, Rules::randomActionFrame());
}

TEST_F(SelectLoginRulesTest, ImageNames) {
  EXPECT_STREQ("ui_selectlogin_chara_bg_rose.png", Rules::frameBackground(1));
  EXPECT_STREQ("ui_selectlogin_chara_bg_lily.png", Rules::frameBackground(2));
  EXPECT_STREQ("ui_selectlogin_chara_bg_sunflower.png", Rules::frameBackground(3));
  // A number outside 1 to 3, here 0, falls back to the same picture as 3.
  EXPECT_STREQ("ui_selectlogin_chara_bg_sunflower.png", Rules::frameBackground(0));
  EXPECT_EQ("ui_selectlogin_007_001.png", Rules::frameImage(7));
  EXPECT_EQ("ui_selectlogin_bg_name_012_001.png", Rules::nameImage(12));
  EXPECT_EQ("ui_selectlogin_104_cv_001.png", Rules::castNameImage(104));
}

// Plays `turns` full turns of the card (back shown, then hidden) and returns, per turn, the
// step shown anew or -1 when the art stayed.
std::vector<int> playTurns(SelectLoginCardTurns& card, int turns) {
  std::vector<int> shown;
  for (int turn = 0; turn < turns; ++turn) {
    EXPECT_FALSE(card.onFrame(true));
    EXPECT_FALSE(card.onFrame(true));
    // The turn counts on the first hidden frame after a shown one. onFrame runs before step() is
    // read, so the step pushed is the one after the change.
    shown.push_back(card.onFrame(false) ? card.step() : -1);
    EXPECT_FALSE(card.onFrame(false));
  }
  return shown;
}

TEST_F(SelectLoginRulesTest, CardAlternatesEveryThirdTurnThenEverySecondAfterAStudentChange) {
  SelectLoginCardTurns card;
  card.initSetCard(100);
  EXPECT_FALSE(card.isChange());
  // Two turns keep the art and the third shows step 1; three turns later step 0 returns.
  EXPECT_EQ((std::vector<int> { -1, -1, 1, -1, -1, 0 }), playTurns(card, 6));
  card.changeCard(200);
  EXPECT_TRUE(card.isChange());
  // A student change doesn't wait for the count: the next turn shows the new card from step 0, and
  // only then does cardId() give 200 and isChange() fall back to false.
  EXPECT_EQ((std::vector<int> { 0 }), playTurns(card, 1));
  EXPECT_EQ(200u, card.cardId());
  EXPECT_FALSE(card.isChange());
  EXPECT_EQ((std::vector<int> { -1, 1, -1, 0 }), playTurns(card, 4));
}

TEST_F(SelectLoginRulesTest, CardPreviewShowsOnTheNextTurnAndTwoPressesChangeItOnce) {
  SelectLoginCardTurns card;
  card.initSetCard(100);
  playTurns(card, 2);  // two turns counted of the three
  card.changeLimitBreak();
  EXPECT_TRUE(card.isChange());
  // This turn is due both by the count and by the press, yet the step moves only once, to 1;
  // moving twice would end on 0 again.
  EXPECT_EQ((std::vector<int> { 1 }), playTurns(card, 1));
  EXPECT_FALSE(card.isChange());
  EXPECT_EQ((std::vector<int> { -1, 0 }), playTurns(card, 2));
  // A hidden back that stays hidden counts no turn.
  EXPECT_FALSE(card.onFrame(false));
  EXPECT_FALSE(card.onFrame(false));
}

}  // namespace
