// @file The header's and the bingo sheet's plain rules: completed lines, the featured cell and its
// arrows, progress entries, the fever clock, the roulette gauge's legs and the ticker's queue.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/WishBingoLines.h"
#include "Classes/ccb/parts/wish/WishBingoProgress.h"
#include "Classes/ccb/parts/wish/WishFeaturedCell.h"
#include "Classes/ccb/parts/wish/WishFeverClock.h"
#include "Classes/ccb/parts/wish/WishMessageQueue.h"
#include "Classes/ccb/parts/wish/WishRouletteGaugeLegs.h"
#include "Classes/core/Util.h"

namespace wishtest {
namespace {

using Legs = WishRouletteGaugeLegs;

// The list of cells first goes through clearedCells(), and newLines() then returns the indices of
// the complete lines whose flag is not set.
TEST(WishBingoLines, NewLinesAreTheCompletedUnflaggedOnesInTableOrder) {
  struct Case {
    std::vector<int> cleared;
    std::array<bool, 8> flags;
    std::vector<int> expected;
  };
  const std::vector<Case> cases {
      { { 1, 5, 9 }, {}, { 2 } },
      { { 1, 9, 4, 6, 5 }, {}, { 2, 6 } },
      { { 1, 9, 4, 6, 5 }, { false, false, true }, { 6 } },
      { { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, {}, { 0, 1, 2, 3, 4, 5, 6, 7 } },
      { { 3, 5, 7, 7, 0, 10, -1 }, {}, { 4 } },
      { { 1, 2 }, {}, {} },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, WishBingoLines::newLines(WishBingoLines::clearedCells(c.cleared), c.flags));
  }
  // A line's index ties together its cells, its timeline and its layout member. Reordering the
  // table would change what flags already stored in the hand-over record mean.
  EXPECT_STREQ("naname_hidari", WishBingoLines::table()[2].timeline);
  EXPECT_STREQ("ccbPartsWishBingoAnim4_6_", WishBingoLines::table()[6].member);
}

TEST(WishBingoProgress, HeaderTakesTheFirstEntrySheetTheLastAndKinds3And4MatchTheirTarget) {
  MWishBingoMassClearCondition challenge {};
  challenge.bingoChallengeType = 3;
  challenge.targetValue = 70;
  MWishBingoMassClearCondition pvp {};
  pvp.bingoChallengeType = 1;
  pvp.targetValue = 70;
  // Each entry is kind, target and value. For kind 3 with target 70 the third and fifth entries
  // match, with 4 and 8, while the first is passed over for its target 71.
  const std::vector<Work::WishGuildBingoProgress> list { { 3, 71, 9 }, { 1, 5, 2 }, { 3, 70, 4 }, { 1, 99, 6 },
                                                          { 3, 70, 8 } };
  using Pick = WishBingoProgress::Pick;
  EXPECT_EQ(4, WishBingoProgress::find(list, challenge, Pick::First)->value);
  EXPECT_EQ(8, WishBingoProgress::find(list, challenge, Pick::Last)->value);
  // Kind 1 is matched by kind alone: no entry of that kind has the target 70, and still the first
  // gives 2 and the last 6.
  EXPECT_EQ(2, WishBingoProgress::find(list, pvp, Pick::First)->value);
  EXPECT_EQ(6, WishBingoProgress::find(list, pvp, Pick::Last)->value);
  MWishBingoMassClearCondition material {};
  material.bingoChallengeType = 4;
  material.targetValue = 70;
  // No entry of kind 4 exists, so the result is null and a caller has to check it before reading
  // the value.
  EXPECT_EQ(nullptr, WishBingoProgress::find(list, material, Pick::Last));

  EXPECT_EQ("5/5", WishBingoProgress::text(7, 5));
  EXPECT_EQ("3/5", WishBingoProgress::text(3, 5));
  EXPECT_EQ(5, WishBingoProgress::cappedUnsigned(7, 5));
  // Read as unsigned, -1 is a huge number, so it is cut to the needed 5 and not raised to 0.
  EXPECT_EQ(5, WishBingoProgress::cappedUnsigned(-1, 5));
}

// The cells keep the order of the argument, which matters because the fallback for a cleared
// feature searches the list from its front.
std::vector<MWishBingoMass> sheetCells(const std::vector<int>& order) {
  std::vector<MWishBingoMass> cells;
  for (int massNo : order) {
    MWishBingoMass cell {};
    cell.massNo = massNo;
    cells.push_back(cell);
  }
  return cells;
}

TEST(WishFeaturedCell, AClearedFeatureGoesToTheFirstUnclearedCellInListOrder) {
  const std::vector<MWishBingoMass> cells = sheetCells({ 3, 1, 2, 4, 5, 6, 7, 8, 9 });
  const std::set<int> shown { 3, 4 };
  const auto shownCleared = [&shown](int massNo) { return shown.count(massNo) > 0; };
  // Cell 2 is not among the newly cleared ones, so the feature stays where it is.
  EXPECT_EQ(2, WishFeaturedCell::afterUpdate(2, { 4 }, cells, shownCleared));
  // Cell 4 was cleared, so the search starts at the front of the list: 3 is already shown as
  // cleared, and 1 is the next.
  EXPECT_EQ(1, WishFeaturedCell::afterUpdate(4, { 4 }, cells, shownCleared));
  const auto all = [](int) { return true; };
  EXPECT_EQ(WishFeaturedCell::kNone, WishFeaturedCell::afterUpdate(4, { 4 }, cells, all));
}

TEST(WishFeaturedCell, ArrowsWrapAndSkipClearedCellsAndStopWhenAllAreCleared) {
  struct Case {
    int from;
    bool left;
    std::vector<int> cleared;
    int expected;
  };
  // Stepping left from 4 with 3, 2 and 1 cleared wraps round to 9. In the last two cases no other
  // cell is open, so the search ends after one round and returns its start, even when cell 5 is
  // cleared itself.
  const std::vector<Case> cases {
      { 9, false, {}, 1 },           { 1, true, {}, 9 },          { 5, false, {}, 6 },
      { 9, false, { 1, 2 }, 3 },     { 1, true, { 9, 8 }, 7 },    { 4, true, { 3, 2, 1 }, 9 },
      { 5, false, { 1, 2, 3, 4, 6, 7, 8, 9 }, 5 },
      { 5, true, { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 5 },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.expected, WishFeaturedCell::step(c.from, c.left, c.cleared)) << c.from << (c.left ? " left" : " right");
  }
}

TEST(WishFeverClock, TextAndTicks) {
  // The starting word shows whether the call wrote to the string.
  std::string text = "keep";
  EXPECT_TRUE(WishFeverClock::text(59, &text));
  EXPECT_EQ("00:59", text);
  // 99 * 60 + 59 is the largest value that fits two digits of minutes. One second more is refused
  // and leaves the string as it was.
  EXPECT_TRUE(WishFeverClock::text(99 * 60 + 59, &text));
  EXPECT_EQ("99:59", text);
  text = "keep";
  EXPECT_FALSE(WishFeverClock::text(100 * 60, &text));
  EXPECT_EQ("keep", text);
  // The end time comes first and the current time second. An end already past gives 0, not -60.
  EXPECT_EQ(0, WishFeverClock::remaining(100, 160));
  EXPECT_EQ(60, WishFeverClock::remaining(160, 100));

  WishFeverClock clock;
  using Tick = WishFeverClock::Tick;
  EXPECT_EQ(Tick::Unchanged, clock.tick(3));  // grew from 0: only kept
  EXPECT_EQ(Tick::Unchanged, clock.tick(3));
  // A value lower than the kept one is what asks for a redraw. Equal or higher values change
  // nothing on screen.
  EXPECT_EQ(Tick::Shown, clock.tick(2));
  EXPECT_EQ(Tick::Ended, clock.tick(0));
  // A count-down that starts at an end already past ends at its first tick.
  WishFeverClock past;
  // A new clock also holds 0, so the test for the end has to come before the one for an unchanged
  // value.
  EXPECT_EQ(Tick::Ended, past.tick(0));
}

TEST(WishRouletteGaugeLegs, AGainedSpinFillsToFullThenRestartsToTheTarget) {
  Legs legs;
  Legs::Leg leg;
  // A target set without animation takes effect at once and gives the 40 from which the next step
  // starts.
  ASSERT_EQ(Legs::Change::Jump, legs.setTarget({ 40, 0 }, false, &leg));
  // The gauge falls from 40 to 30 but the stock rises by one, so the bar first runs up to 100
  // instead of moving backwards.
  ASSERT_EQ(Legs::Change::Start, legs.setTarget({ 30, 1 }, true, &leg));
  EXPECT_TRUE(leg.toFull);
  EXPECT_EQ(100, leg.value);
  // The full bar turns into a spin: the shown stock goes from 0 to 1 and the shown gauge back to
  // 0. The next leg is not started here but by the caller through restart().
  EXPECT_EQ(Legs::End::SpinGained, legs.barEnded(&leg));
  EXPECT_EQ(1, legs.shownStock());
  EXPECT_EQ(0, legs.shownGauge());
  leg = legs.restart();
  EXPECT_FALSE(leg.toFull);
  EXPECT_EQ(30, leg.value);
  EXPECT_EQ(Legs::End::Finished, legs.barEnded(&leg));
  EXPECT_FALSE(legs.animating());
  // With no leg running, a further end report must change nothing.
  EXPECT_EQ(Legs::End::Ignored, legs.barEnded(&leg));
}

TEST(WishRouletteGaugeLegs, PlainFillsUsedSpinsAndTargetsThatMoveDuringALeg) {
  Legs legs;
  Legs::Leg leg;
  legs.setTarget({ 40, 2 }, false, &leg);
  // The target equals what is shown, so there is nothing to animate.
  EXPECT_EQ(Legs::Change::None, legs.setTarget({ 40, 2 }, true, &leg));
  ASSERT_EQ(Legs::Change::Start, legs.setTarget({ 60, 2 }, true, &leg));
  EXPECT_FALSE(leg.toFull);
  EXPECT_EQ(60, leg.value);
  // A new target during the leg is taken up by the chain.
  EXPECT_EQ(Legs::Change::None, legs.setTarget({ 80, 2 }, true, &leg));
  ASSERT_EQ(Legs::End::NextLeg, legs.barEnded(&leg));
  EXPECT_EQ(80, leg.value);
  EXPECT_EQ(Legs::End::Finished, legs.barEnded(&leg));
  // A used spin jumps, and a leg that still ends afterwards is ignored.
  ASSERT_EQ(Legs::Change::Start, legs.setTarget({ 90, 2 }, true, &leg));
  EXPECT_EQ(Legs::Change::Jump, legs.setTarget({ 90, 1 }, true, &leg));
  // The jump to one spin fewer ended the chain, so the report from the older leg must not move the
  // gauge on.
  EXPECT_EQ(Legs::End::Ignored, legs.barEnded(&leg));
  EXPECT_EQ(90, legs.barValueAtOnce());
  // With a maximum stock of 1 the shown stock is full, so the bar stands at 100 whatever the
  // gauge's 90 says.
  legs.setMaxima(100, 1);
  EXPECT_EQ(100, legs.barValueAtOnce());
}

TEST(WishRouletteGaugeLegs, SeveralSpinsFillOncePerSpinAndTheLastCanEndTheChain) {
  Legs legs;
  Legs::Leg leg;
  legs.setTarget({ 50, 0 }, false, &leg);
  // Two spins more and a target gauge of 0 need two full legs and nothing after them.
  ASSERT_EQ(Legs::Change::Start, legs.setTarget({ 0, 2 }, true, &leg));
  EXPECT_EQ(Legs::End::SpinGained, legs.barEnded(&leg));
  leg = legs.restart();
  EXPECT_TRUE(leg.toFull);
  // The second fill reaches the target stock with no gauge left to run, so this result tells the
  // caller not to restart. In the first test the remaining 30 called for one more leg.
  EXPECT_EQ(Legs::End::SpinGainedLast, legs.barEnded(&leg));
  EXPECT_EQ(2, legs.shownStock());
  EXPECT_FALSE(legs.animating());
}

class WishMessageQueueTest : public ::testing::Test {
 protected:
  // The hints are drawn in random order, and a fixed seed makes a failing run repeatable.
  void SetUp() override { Util::resetRandomSeed(7); }
};

TEST_F(WishMessageQueueTest, KeepsTheFiveNewestAndShowsTheOldestAtOnce) {
  WishMessageQueue queue;
  // Eight texts for five places drop m1 to m3. The true result tells the caller that nothing is
  // running yet and that it should show the first text itself.
  EXPECT_TRUE(queue.queue({ "m1", "m2", "m3", "m4", "m5", "m6", "m7", "m8" }));
  EXPECT_EQ("m4", queue.next());
  EXPECT_EQ((std::deque<std::string> { "m5", "m6", "m7", "m8" }), queue.waiting());
  // Once started, queueing shows nothing by itself; a waiting text is not queued twice, a shown one may be.
  EXPECT_FALSE(queue.queue({ "m6", "m4" }));
  EXPECT_EQ((std::deque<std::string> { "m5", "m6", "m7", "m8", "m4" }), queue.waiting());
}

TEST_F(WishMessageQueueTest, HintsNeverRepeatInARowAndOneOrNoneDoesNotStall) {
  WishMessageQueue queue;
  queue.setHints({ "a", "b", "c" });
  // The hints are compared as a set, so the test does not depend on the order in which they are
  // kept.
  EXPECT_EQ((std::set<std::string> { "a", "b", "c" }),
            std::set<std::string>(queue.hints().begin(), queue.hints().end()));
  std::string last = queue.next();
  // Fifty draws from three hints go through the list many times over, and each draw is compared
  // with the one before it.
  for (int draw = 0; draw < 50; ++draw) {
    const std::string hint = queue.next();
    EXPECT_NE(last, hint);
    last = hint;
  }
  WishMessageQueue one;
  one.setHints({ "only" });
  EXPECT_EQ("only", one.next());
  // With a single hint the rule against repeats has to give way, or the search for another would
  // not end.
  EXPECT_EQ("only", one.next());
  WishMessageQueue none;
  // With no texts and no hints the result is an empty string, so the caller gets an answer to show
  // in every case.
  EXPECT_EQ("", none.next());
}

}  // namespace
}  // namespace wishtest
