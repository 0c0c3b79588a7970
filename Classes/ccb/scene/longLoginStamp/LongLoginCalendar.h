// @file The long-login calendar's rules: its two pages, today's cell, the rewards each cell and frame shows, and the steps of the taps.
#pragma once

#include <string>
#include <vector>

#include "Classes/Work/StampReward.h"

// A long-login card runs for 60 days on two pages of 30 cells; D is the card's dayCount.
class LongLoginCalendar {
 public:
  static constexpr int kLastDay = 60;
  static constexpr int kPageCells = 30;
  static constexpr int kFirstCellTag = 101;
  static constexpr int kSceneInfo = 1005;
  static constexpr int kSceneHome = 1000;
  // The line a missing reward logs (after "Assert failed: ").
  static constexpr const char* kMissingReward = "!!";

  static constexpr const char* kStepOpen = "open";
  static constexpr const char* kStepStampIn = "stampIn";
  static constexpr const char* kStepTodaysBonus = "TodaysBonus";
  static constexpr const char* kStepChangeCalender = "ChangeCalender";
  static constexpr const char* kStepNextBonus = "NextBonus";
  static constexpr const char* kStepNextCalender = "NextCalender";
  static constexpr const char* kStepPRpanel = "PRpanel";

  // What a tap does from a step.
  struct Tap {
    enum class Kind { Step, Leave, Rerun };
    Kind kind { Kind::Rerun };
    // Kind::Step: the new step and the message shown with it.
    std::string step;
    int message { 0 };
    // Kind::Leave: the scene to go to.
    int scene { 0 };
  };

  // The second page (days 31 to 60) shows after day 30.
  static bool isSecondPage(int dayCount) { return dayCount > kPageCells; }
  // The reward index of the page's first cell: 0 or 30.
  static int pageOffset(int dayCount) { return isSecondPage(dayCount) ? kPageCells : 0; }
  // The overlay of the second page shows once the calendar turned, or after day 30.
  static bool showsSecondPageOverlay(const std::string& step, int dayCount) {
    return step == kStepNextCalender || isSecondPage(dayCount);
  }
  // Cell k (0-based) of the page was stamped on an earlier day.
  static bool isCellStamped(int dayCount, int cell) { return pageOffset(dayCount) + cell + 1 < dayCount; }
  // The tag of today's cell: D + 100 on the first page, D + 70 on the second.
  static int todayCellTag(int dayCount) { return dayCount >= kPageCells + 1 ? dayCount + 70 : dayCount + 100; }
  // Days up to 59 show the next day's reward.
  static bool hasNextReward(int dayCount) { return dayCount <= kLastDay - 1; }
  // The scene the calendar leaves for: the info scene before day 60, home from then on.
  static int leaveScene(int dayCount) { return dayCount < kLastDay ? kSceneInfo : kSceneHome; }

  // The reward of a 0-based index; a missing one logs "Assert failed: !!" and is null, so that a
  // card of fewer reward days never reads past its list.
  static const Work::StampReward* rewardAt(const std::vector<Work::StampReward>& rewards, int index);
  // What a tap does from the current step on day D.
  static Tap tapFrom(const std::string& step, int dayCount);
};
