// @file Facade of the event master data: events and their fevers, characters, stories, items, areas and grades, and which events run now.
#include "data/work/EventDataWork.h"

#include <algorithm>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/school/MSchoolData.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;
using FacadeQuery::copyLast;

// Both bounds are inclusive and serve the isEnableMEvent without arguments. The test is a plain
// number range, so a type valued outside it is not counted there, even while its event runs.
constexpr int kFirstFeatureEventType = EventDataWork::kEventTypePvp;
constexpr int kLastFeatureEventType = EventDataWork::kEventTypeElection;

// Row texts and now() are both taken as Japan time; mixing in a device-local time would shift each
// window by the zone difference.
long gameTime(const char* text) { return ZelvothTime::getTimeFromAPIFormatJST(text); }

long now() { return ZelvothTime::sharedTime()->getNowTimeJST(); }

// The playing window. It looks at the two dates only; enableFlg is left to the caller.
bool isRunning(const MEvent& event) {
  return ZelvothTime::betweenTime(now(), gameTime(event.startDatetime), gameTime(event.endDatetime));
}

// The public window has its own pair of dates. If play ends on day 10 and the public end is day
// 14, the event on day 12 is public but no longer running.
bool isPublic(const MEvent& event) {
  return ZelvothTime::betweenTime(now(), gameTime(event.publicStartDatetime), gameTime(event.publicEndDatetime));
}

}  // namespace

MEventData* EventDataWork::holder() { return MDataManager::sharedManager()->getMEventData(); }

// The running and public lookups (getEnableMEventListAll, getEnableMEvent, getPublicMEvent) read
// the event list through the school holder, while getMEvent, getMEventListAll and setMEvent go to
// the event holder. Keep the two sources apart when changing either group.
std::vector<MEvent*> EventDataWork::schoolEvents() {
  return MDataManager::sharedManager()->getMSchoolData()->getMEventListAll();
}

// No query of this class calls this, so loading is up to the caller.
void EventDataWork::loadMasterData() { holder()->loadMasterData(); }

// ---- changes

bool EventDataWork::setMEvent(const MEvent& row) {
  holder()->setMEvent(row);
  return true;
}

bool EventDataWork::setMFever(const MFever& row) {
  holder()->setMFever(row);
  return true;
}

bool EventDataWork::setMEventCharacter(const MEventCharacter& row) {
  holder()->setMEventCharacter(row);
  return true;
}

bool EventDataWork::setMEventStory(const MEventStory& row) {
  holder()->setMEventStory(row);
  return true;
}

bool EventDataWork::setMEventItem(const MEventItem& row) {
  holder()->setMEventItem(row);
  return true;
}

bool EventDataWork::setMEventAreaDetail(const MEventAreaDetail& row) {
  holder()->setMEventAreaDetail(row);
  return true;
}

bool EventDataWork::setMEventArea(const MEventArea& row) {
  holder()->setMEventArea(row);
  return true;
}

bool EventDataWork::setMEventGrade(const MEventGrade& row) {
  holder()->setMEventGrade(row);
  return true;
}

// ---- single rows

bool EventDataWork::getMEvent(int eventId, MEvent* out) {
  return copyFirst(holder()->getMEventListAll(), out, [=](const MEvent& row) { return row.eventId == eventId; });
}

bool EventDataWork::getMFever(int feverId, MFever* out) {
  return copyFirst(holder()->getMFeverListAll(), out, [=](const MFever& row) { return row.feverId == feverId; });
}

bool EventDataWork::getMEventCharacter(int eventId, int characterId, MEventCharacter* out) {
  return copyFirst(holder()->getMEventCharacterListAll(), out, [=](const MEventCharacter& row) {
    return row.eventId == eventId && row.characterId == characterId;
  });
}

bool EventDataWork::getMEventStory(int eventId, MEventStory* out) {
  // Only the event id is tested, so of several story rows for one event the first answers.
  return copyFirst(holder()->getMEventStoryListAll(), out,
                   [=](const MEventStory& row) { return row.eventId == eventId; });
}

bool EventDataWork::getMEventItem(int eventId, int itemId, MEventItem* out) {
  return copyFirst(holder()->getMEventItemListAll(), out,
                   [=](const MEventItem& row) { return row.eventId == eventId && row.itemId == itemId; });
}

// The grade comes before the area in the arguments. Both are ints, so a swapped pair compiles and
// looks for another row.
bool EventDataWork::getMEventAreaDetail(int eventId, int gradeId, int areaId, MEventAreaDetail* out) {
  return copyFirst(holder()->getMEventAreaDetailListAll(), out, [=](const MEventAreaDetail& row) {
    return row.eventId == eventId && row.gradeId == gradeId && row.areaId == areaId;
  });
}

bool EventDataWork::getMEventArea(int eventId, MEventArea* out) {
  return copyFirst(holder()->getMEventAreaListAll(), out,
                   [=](const MEventArea& row) { return row.eventId == eventId; });
}

bool EventDataWork::getMEventGrade(int eventId, int gradeId, MEventGrade* out) {
  return copyFirst(holder()->getMEventGradeListAll(), out,
                   [=](const MEventGrade& row) { return row.eventId == eventId && row.gradeId == gradeId; });
}

// ---- lists

std::vector<MEventCharacter> EventDataWork::getMEventCharacterList(int eventId) {
  return copies(holder()->getMEventCharacterListAll(),
                [=](const MEventCharacter& row) { return row.eventId == eventId; });
}

std::vector<MEventAreaDetail> EventDataWork::getMEventAreaDetailListWithGradeId(int eventId, int gradeId) {
  return copies(holder()->getMEventAreaDetailListAll(),
                [=](const MEventAreaDetail& row) { return row.eventId == eventId && row.gradeId == gradeId; });
}

std::vector<MEventGrade> EventDataWork::getMEventGradeListWithEventId(int eventId) {
  // Rows come in table order; pass the result to sortGradesHighestFirst where the order matters.
  return copies(holder()->getMEventGradeListAll(), [=](const MEventGrade& row) { return row.eventId == eventId; });
}

// Takes the list by value, so the sort works on its own copy and a list the caller keeps stays as
// it was.
std::vector<MEventGrade> EventDataWork::sortGradesHighestFirst(std::vector<MEventGrade> grades) {
  // Grades 1, 3, 2 become 3, 2, 1, and rows of equal gradeId keep their incoming order. The
  // comparison must stay strict: with >= equal rows would each precede the other, which
  // std::stable_sort does not allow.
  std::stable_sort(grades.begin(), grades.end(),
                   [](const MEventGrade& a, const MEventGrade& b) { return a.gradeId > b.gradeId; });
  return grades;
}

// ---- by the clock

std::vector<MEvent> EventDataWork::getEnableMEventListAll() { return copies(schoolEvents(), isRunning); }

// Built on the list of running events, so a type whose event is merely public answers false.
bool EventDataWork::isEnableMEvent(int eventType) {
  const std::vector<MEvent> running = getEnableMEventListAll();
  return std::any_of(running.begin(), running.end(), [=](const MEvent& row) { return row.eventType == eventType; });
}

bool EventDataWork::isEnableMEvent() {
  const std::vector<MEvent> running = getEnableMEventListAll();
  return std::any_of(running.begin(), running.end(), [](const MEvent& row) {
    return row.eventType >= kFirstFeatureEventType && row.eventType <= kLastFeatureEventType;
  });
}

bool EventDataWork::getEnableMEvent(int eventType, MEvent* out) {
  // When several events of the type run at once the last row wins, whereas
  // getPlayingOrPublicEventId takes the first.
  return copyLast(schoolEvents(), out, [=](const MEvent& row) { return row.eventType == eventType && isRunning(row); });
}

bool EventDataWork::getPublicMEvent(int eventType, MEvent* out) {
  return copyLast(schoolEvents(), out, [=](const MEvent& row) { return row.eventType == eventType && isPublic(row); });
}

// Two passes, so that a running event beats a public one wherever they stand. With event 4 only
// public and event 5 behind it running and enabled, the answer is 5; a single loop testing both
// conditions would stop at 4.
int EventDataWork::getPlayingOrPublicEventId(int eventType) {
  const std::vector<MEvent> events = getMEventListAll();
  for (const MEvent& event : events) {
    // enableFlg counts in this pass only. A running event with the flag at 0 is passed over here
    // but can still be answered below if its public window is open.
    if (event.eventType == eventType && event.enableFlg != 0 && isRunning(event)) return event.eventId;
  }
  for (const MEvent& event : events) {
    if (event.eventType == eventType && isPublic(event)) return event.eventId;
  }
  // Neither pass found an event, so callers must check for -1 before using the answer as an id.
  return -1;
}

bool EventDataWork::getMostRecentEndedEvent(int eventType, MEvent* out) {
  // Read once, so that every row is measured against the same instant.
  const long present = now();
  const MEvent* latest = nullptr;
  long latestEnd = 0;
  for (const MEvent* row : holder()->getMEventListAll()) {
    if (!row || row->eventType != eventType) continue;
    const long end = gameTime(row->publicEndDatetime);
    // Ended means past the public end, not the end of play; an event whose public end is exactly
    // now already counts.
    if (present < end) continue;
    // Strictly later only: of equal ends the earlier row stays.
    if (latest && end <= latestEnd) continue;
    // With ends 100, 300 and 300 and the present at 500, the second row is kept. The test of
    // latest above lets the first ended row in whatever its end, since the initial latestEnd of 0
    // is only a placeholder.
    latest = row;
    latestEnd = end;
  }
  // A null out answers false as well, even when an ended event was found.
  if (!latest || !out) return false;
  *out = *latest;
  return true;
}

std::vector<MEventStory> EventDataWork::getDisplayedMEventStoryList() {
  const long present = now();
  // Stories have only a display start here: from that instant on a row stays in the list, whether
  // or not its event still runs. Rows of all events are included.
  return copies(holder()->getMEventStoryListAll(),
                [=](const MEventStory& row) { return present >= gameTime(row.displayStartDatetime); });
}

// ---- whole tables

std::vector<MEvent> EventDataWork::getMEventListAll() { return copies(holder()->getMEventListAll()); }

std::vector<MFever> EventDataWork::getMFeverListAll() { return copies(holder()->getMFeverListAll()); }

std::vector<MEventCharacter> EventDataWork::getMEventCharacterListAll() {
  return copies(holder()->getMEventCharacterListAll());
}

std::vector<MEventStory> EventDataWork::getMEventStoryListAll() { return copies(holder()->getMEventStoryListAll()); }

std::vector<MEventItem> EventDataWork::getMEventItemListAll() { return copies(holder()->getMEventItemListAll()); }

std::vector<MEventAreaDetail> EventDataWork::getMEventAreaDetailListAll() {
  return copies(holder()->getMEventAreaDetailListAll());
}

std::vector<MEventArea> EventDataWork::getMEventAreaListAll() { return copies(holder()->getMEventAreaListAll()); }

// Grades of all events together, in table order; gradeId alone does not identify a row, as
// getMEventGrade also needs the event.
std::vector<MEventGrade> EventDataWork::getMEventGradeListAll() { return copies(holder()->getMEventGradeListAll()); }

}  // namespace Data
