// @file The raid work's event lookups: the running raid event, the rescue raid, its stories, and the turn-end sums of the boss playback.
#include <algorithm>

#include "Classes/Work/RaidWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/RowFiller.h"
#include "data/work/EventDataWork.h"
#include "data/work/RaidDataWork.h"

namespace Work {

namespace {

// These three numbers are compared with a novel row's storyType. The opening and ending are each
// looked up as a single novel id, while the middle stories form the list of cells.
constexpr int kStoryOpening = 1;
constexpr int kStoryMiddle = 2;
constexpr int kStoryEnding = 3;

// Half-open windows of the game clock over the server's time texts.
bool inside(const char* start, const char* end) {
  return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(start),
                                                ZelvothTime::getTimeFromAPIFormatJST(end));
}

// Needs the enable flag as well as the start-end window; the public window plays no part here.
bool isRunning(const MEvent& event) {
  return event.eventType == RaidWork::kEventTypeRaid && event.enableFlg != 0 &&
         inside(event.startDatetime, event.endDatetime);
}

// Tests the window alone, so callers add their own checks of type or flag.
bool isPublic(const MEvent& event) { return inside(event.publicStartDatetime, event.publicEndDatetime); }

// The first row of the type wins; 0 means the event has none.
int novelOfType(int eventId, int storyType) {
  for (const MRaidNovel& novel : Data::RaidDataWork().getMRaidNovelListWithEventId(eventId)) {
    if (novel.storyType == storyType) return novel.novelId;
  }
  return 0;
}

bool eventStoryCellSort(const RaidEventStoryCell& left, const RaidEventStoryCell& right) {
  return left.storySeq < right.storySeq;
}

}  // namespace

// Two passes let a running raid win over one that is merely public, wherever they stand in the
// list: with a public raid first and a running one second, the second is returned. -1 means
// neither exists.
int RaidWork::getRaidEventId() {
  const std::vector<MEvent> events = Data::EventDataWork().getMEventListAll();
  for (const MEvent& event : events) {
    if (isRunning(event)) return event.eventId;
  }
  for (const MEvent& event : events) {
    if (event.eventType == kEventTypeRaid && isPublic(event)) return event.eventId;
  }
  return -1;
}

// Can be false while getRaidEventId still gives an id, since that one also accepts a raid in its
// public window.
bool RaidWork::isEnableRaidEvent() {
  const std::vector<MEvent> events = Data::EventDataWork().getMEventListAll();
  return std::any_of(events.begin(), events.end(), isRunning);
}

// Covers events of every type. The first row with the id decides, and an unknown id gives false.
bool RaidWork::isEventPublic(int eventId) {
  for (const MEvent& event : Data::EventDataWork().getMEventListAll()) {
    if (event.eventId == eventId) return event.enableFlg != 0 && isPublic(event);
  }
  return false;
}

bool RaidWork::isRaidReverseEvent(int eventId) {
  MRaidEvent row;
  // The row is read only after the lookup succeeds, so an event without a raid row is not reverse.
  return Data::RaidDataWork().getMRaidEvent(eventId, &row) && row.raidType == kRaidTypeReverse;
}

int RaidWork::getEventOpeningNovel(int eventId) { return novelOfType(eventId, kStoryOpening); }

int RaidWork::getEventEndingNovel(int eventId) { return novelOfType(eventId, kStoryEnding); }

std::vector<RaidEventStoryCell> RaidWork::getEventStoryCell(int eventId) {
  Data::RaidDataWork raids;
  std::vector<RaidEventStoryCell> cells;
  for (const MRaidNovel& novel : raids.getMRaidNovelListWithEventId(eventId)) {
    if (novel.storyType != kStoryMiddle) continue;
    RaidEventStoryCell cell;
    cell.novelId = novel.novelId;
    Data::RowFiller::copyText(cell.novelTitle, sizeof cell.novelTitle, novel.novelTitle);
    Data::RowFiller::copyText(cell.clearConditionText, sizeof cell.clearConditionText, novel.clearConditionText);
    cell.storySeq = novel.storySeq;
    IUserRaidNovel read;
    // The existence of the user's row marks the story as read; the row's contents are not used.
    cell.isRead = raids.getIUserRaidNovel(eventId, kStoryMiddle, novel.storySeq, &read);
    cells.push_back(cell);
  }
  std::sort(cells.begin(), cells.end(), eventStoryCellSort);
  return cells;
}

TurnEndAction RaidWork::getTurnEndActionSum(const std::vector<TurnEndAction>& actions, int status) {
  TurnEndAction sum;
  sum.pvpStatusType = status;
  for (const TurnEndAction& action : actions) {
    // For status 2, the entries (2, 10), (3, 5), (2, 7) add 10 and 7 and pass over 5. With no
    // match the result still carries the status.
    if (action.pvpStatusType == status) sum.value += action.value;
  }
  return sum;
}

}  // namespace Work
