// @file The long-login calendar's rules.
#include "Classes/ccb/scene/longLoginStamp/LongLoginCalendar.h"

#include "engine/base/CCLog.h"

namespace {

LongLoginCalendar::Tap stepTo(const char* step, int message) {
  LongLoginCalendar::Tap tap;
  tap.kind = LongLoginCalendar::Tap::Kind::Step;
  tap.step = step;
  tap.message = message;
  return tap;
}

}  // namespace

const Work::StampReward* LongLoginCalendar::rewardAt(const std::vector<Work::StampReward>& rewards, int index) {
  // The sign test comes before the cast, since a negative index turned into size_t would become a
  // huge number. With 30 rewards, index 29 is the last one that passes.
  if (index < 0 || static_cast<size_t>(index) >= rewards.size()) {
    CCLogAssert("%s", kMissingReward);
    return nullptr;
  }
  return &rewards[static_cast<size_t>(index)];
}

LongLoginCalendar::Tap LongLoginCalendar::tapFrom(const std::string& step, int dayCount) {
  if (step.empty()) return stepTo(kStepOpen, 1);
  if (step == kStepStampIn) return stepTo(kStepTodaysBonus, 2);
  if (step == kStepTodaysBonus) {
    // Day 60 goes straight to the PRpanel step. Day 30 fills the first page, so the calendar
    // turns; day 29 or 31 shows the next bonus.
    if (dayCount >= kLastDay) return stepTo(kStepPRpanel, 3);
    return stepTo(dayCount == kPageCells ? kStepChangeCalender : kStepNextBonus, 3);
  }
  if (step == kStepNextBonus || step == kStepNextCalender) return stepTo(kStepPRpanel, 4);
  Tap tap;
  if (step == kStepPRpanel) {
    tap.kind = Tap::Kind::Leave;
    tap.scene = leaveScene(dayCount);
    return tap;
  }
  // ChangeCalender has no tap rule of its own, so it comes back here unchanged, as does an unknown
  // step.
  tap.kind = Tap::Kind::Rerun;
  tap.step = step;
  return tap;
}
