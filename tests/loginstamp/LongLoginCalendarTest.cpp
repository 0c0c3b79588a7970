// @file The long-login calendar's rules (pages, today's cell, rewards, tap steps) and the info screen's vertical stacking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/Work/StampReward.h"
#include "Classes/ccb/scene/longLoginStamp/LongLoginCalendar.h"
#include "Classes/ccb/scene/longLoginStamp/LongLoginInfoStack.h"
#include "engine/base/CCLog.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "tests/support/QuietSceneTest.h"

namespace {

using Kind = LongLoginCalendar::Tap::Kind;

// Checks the calendar's day rules and the info screen's stacking without loading any layout or
// starting the calendar scene. The calendar rules are static functions of the day number, plus the
// current step's name for taps, so tables of inputs and expected results cover them. The reward
// lookup is also judged by what it writes to the shared log recorder. The stacking test builds
// plain nodes of known size and compares the positions they end up with.
class LongLoginCalendarTest : public testsupport::QuietSceneTest {};

TEST_F(LongLoginCalendarTest, PagesTodaysCellAndStampedCellsFollowTheDay) {
  struct Case {
    int day;
    int offset;
    int todayTag;
    int stampedCells;
    bool next;
    int leave;
  };
  // The days sit on both sides of each limit. Day 31 opens the second page: the offset becomes 30,
  // so today's tag is 100 + 31 - 30 = 101 and no cell is stamped yet. Day 60 is the last one,
  // which leaves no next reward and changes the scene to leave for from 1005 to 1000.
  const Case cases[] = {
    { 1, 0, 101, 0, true, 1005 },   { 29, 0, 129, 28, true, 1005 }, { 30, 0, 130, 29, true, 1005 },
    { 31, 30, 101, 0, true, 1005 }, { 59, 30, 129, 28, true, 1005 }, { 60, 30, 130, 29, false, 1000 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(LongLoginCalendar::pageOffset(c.day), c.offset);
    EXPECT_EQ(LongLoginCalendar::todayCellTag(c.day), c.todayTag);
    int stamped = 0;
    for (int cell = 0; cell < LongLoginCalendar::kPageCells; ++cell) {
      if (!LongLoginCalendar::isCellStamped(c.day, cell)) continue;
      // Comparing the cell with the count so far rejects gaps, which a plain total would let
      // through. On day 29 the stamped cells must be 0 to 27, as today's own cell, 28, is not
      // stamped yet.
      EXPECT_EQ(cell, stamped) << "stamped cells are the first ones of the page";
      ++stamped;
    }
    EXPECT_EQ(stamped, c.stampedCells);
    EXPECT_EQ(LongLoginCalendar::hasNextReward(c.day), c.next);
    EXPECT_EQ(LongLoginCalendar::leaveScene(c.day), c.leave);
    EXPECT_EQ(LongLoginCalendar::showsSecondPageOverlay("", c.day), c.day > 30);
  }
  // The loop gives false for day 30 with an empty step name, so here the step name alone turns the
  // overlay on.
  EXPECT_TRUE(LongLoginCalendar::showsSecondPageOverlay("NextCalender", 30));
}

TEST_F(LongLoginCalendarTest, TapsWalkTheStepsAsTheDaySays) {
  struct Case {
    const char* from;
    int day;
    Kind kind;
    const char* step;
    int message;
    int scene;
  };
  // After "TodaysBonus" the day picks the branch: day 30 ends a page and changes the calendar, day
  // 60 has nothing to announce and goes to "PRpanel", and days 10 and 59 show the next bonus. A
  // rerun gives back the step it came from with no message.
  const Case cases[] = {
    { "", 10, Kind::Step, "open", 1, 0 },
    { "stampIn", 10, Kind::Step, "TodaysBonus", 2, 0 },
    { "TodaysBonus", 10, Kind::Step, "NextBonus", 3, 0 },
    { "TodaysBonus", 30, Kind::Step, "ChangeCalender", 3, 0 },
    { "TodaysBonus", 59, Kind::Step, "NextBonus", 3, 0 },
    { "TodaysBonus", 60, Kind::Step, "PRpanel", 3, 0 },
    { "NextBonus", 10, Kind::Step, "PRpanel", 4, 0 },
    { "NextCalender", 30, Kind::Step, "PRpanel", 4, 0 },
    { "PRpanel", 59, Kind::Leave, "", 0, 1005 },
    { "PRpanel", 60, Kind::Leave, "", 0, 1000 },
    { "open", 10, Kind::Rerun, "open", 0, 0 },
    { "ChangeCalender", 30, Kind::Rerun, "ChangeCalender", 0, 0 },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " day " + std::to_string(c.day));
    const LongLoginCalendar::Tap tap = LongLoginCalendar::tapFrom(c.from, c.day);
    EXPECT_EQ(tap.kind, c.kind);
    EXPECT_EQ(tap.step, c.step);
    EXPECT_EQ(tap.message, c.message);
    EXPECT_EQ(tap.scene, c.scene);
  }
}

TEST_F(LongLoginCalendarTest, AMissingRewardLogsTheCellsLineAndIsEmpty) {
  // With 40 entries, index 39 is the last valid one and 40 is the first past the end.
  std::vector<Work::StampReward> rewards(40);
  rewards[39].imagePath = "day40.png";
  ASSERT_NE(LongLoginCalendar::rewardAt(rewards, 39), nullptr);
  EXPECT_EQ(LongLoginCalendar::rewardAt(rewards, 39)->imagePath, "day40.png");
  // Read before the failing lookups, so it shows that a valid index logs no assertion.
  EXPECT_TRUE(engine::LogRecorder::getInstance()->assertions().empty());
  EXPECT_EQ(LongLoginCalendar::rewardAt(rewards, 40), nullptr);
  EXPECT_EQ(LongLoginCalendar::rewardAt(rewards, -1), nullptr);
  // One line for index 40 and one for -1: a negative index is caught as well.
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("Assert failed: !!"), 2u);
}

// Returns the node without retaining it; in the stacking test it is the parent view that keeps it.
CCNode* block(float width, float height) {
  CCNode* node = CCNode::create();
  node->setContentSize(CCSize(width, height));
  return node;
}

TEST_F(LongLoginCalendarTest, TheStackPlacesChildrenFromTheTopWithItsGapsAndSkipsMissingOnes) {
  engine::RetainPtr<CCNode> view(CCNode::create());
  view->setContentSize(CCSize(640, 0));
  CCNode* title = block(640, 40);
  CCNode* centred = block(600, 100);
  centred->setAnchorPoint(CCPoint(0.5f, 0.5f));
  CCNode* notice = block(640, 30);
  using Entry = LongLoginInfoStack::Entry;
  // The heights add up to 5 + 40 + 5 + 100 + 10 + 30 + 10 = 200, and the null child adds nothing.
  // Going down from 200, the title's bottom is at 155, the centred block's at 50 and the notice's
  // at 10.
  const float height = LongLoginInfoStack::stack(view.get(), {
    Entry::space(5), Entry::child(title), Entry::space(5), Entry::child(nullptr), Entry::child(centred),
    Entry::space(10), Entry::child(notice), Entry::space(10),
  });
  EXPECT_FLOAT_EQ(height, 200.0f);
  EXPECT_FLOAT_EQ(view->getContentSize().width, 640.0f);
  EXPECT_FLOAT_EQ(view->getContentSize().height, 200.0f);
  EXPECT_EQ(view->getChildrenCount(), 3u);
  EXPECT_FLOAT_EQ(title->getPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(title->getPosition().y, 155.0f);
  // A position refers to the anchor point, so a centred block 600 wide has x = 300 to keep its
  // left edge at 0, and its y is its bottom, 50, plus half its height.
  EXPECT_FLOAT_EQ(centred->getPosition().x, 300.0f);
  EXPECT_FLOAT_EQ(centred->getPosition().y, 50.0f + 50.0f);
  EXPECT_FLOAT_EQ(notice->getPosition().y, 10.0f);

  // Stacking again (a view rebuilt) keeps each child once.
  LongLoginInfoStack::stack(view.get(), { Entry::child(title), Entry::child(notice) });
  // The centred block is not in the second list but stays a child, so the count is still three,
  // while the height counts the listed ones only: 40 + 30 = 70.
  EXPECT_EQ(view->getChildrenCount(), 3u);
  EXPECT_FLOAT_EQ(view->getContentSize().height, 70.0f);
  EXPECT_FLOAT_EQ(title->getPosition().y, 30.0f);
}

}  // namespace
