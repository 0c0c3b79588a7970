// @file Facade of the event master data: events and their fevers, characters, stories, items, areas and grades, and which events run now.
#pragma once

#include <vector>

#include "data/master/event/MEventData.h"

namespace Data {

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// `out` and answer whether one was found (false leaves it untouched); list queries answer copies
// in table order. Windows hold a time t when start <= t < end, each bound the game time of its
// date-time text (an empty text is 0); the running and public windows are read from the school
// holder's copy of the events, the rest from the event holder.
class EventDataWork {
 public:
  // Event kinds (eventType of MEvent) that the features ask for.
  static constexpr int kEventTypePvp = 3;
  static constexpr int kEventTypeProduce = 4;
  static constexpr int kEventTypeRaid = 5;
  static constexpr int kEventTypeGuildBattle = 7;
  static constexpr int kEventTypeElection = 8;
  static constexpr int kEventTypeDicegame = 9;
  static constexpr int kEventTypeWish = 10;

  EventDataWork() = default;
  virtual ~EventDataWork() = default;

  // The event holder cleared and read whole again.
  void loadMasterData();

  // Changes, memory only.
  bool setMEvent(const MEvent& row);
  bool setMFever(const MFever& row);
  bool setMEventCharacter(const MEventCharacter& row);
  bool setMEventStory(const MEventStory& row);
  bool setMEventItem(const MEventItem& row);
  bool setMEventAreaDetail(const MEventAreaDetail& row);
  bool setMEventArea(const MEventArea& row);
  bool setMEventGrade(const MEventGrade& row);

  // Single rows.
  bool getMEvent(int eventId, MEvent* out);
  bool getMFever(int feverId, MFever* out);
  bool getMEventCharacter(int eventId, int characterId, MEventCharacter* out);
  bool getMEventStory(int eventId, MEventStory* out);
  bool getMEventItem(int eventId, int itemId, MEventItem* out);
  bool getMEventAreaDetail(int eventId, int gradeId, int areaId, MEventAreaDetail* out);
  bool getMEventArea(int eventId, MEventArea* out);
  bool getMEventGrade(int eventId, int gradeId, MEventGrade* out);

  // Filtered lists.
  std::vector<MEventCharacter> getMEventCharacterList(int eventId);
  std::vector<MEventAreaDetail> getMEventAreaDetailListWithGradeId(int eventId, int gradeId);
  std::vector<MEventGrade> getMEventGradeListWithEventId(int eventId);
  // The grades sorted by id, highest first (rows of one id keep their order).
  static std::vector<MEventGrade> sortGradesHighestFirst(std::vector<MEventGrade> grades);

  // By the clock.
  // The events whose running window [startDatetime, endDatetime) holds now.
  std::vector<MEvent> getEnableMEventListAll();
  // True when a running event of the kind exists.
  bool isEnableMEvent(int eventType);
  // True when a running event of kind 3 to 8 exists.
  bool isEnableMEvent();
  // The running event of the kind; of several, the last in table order.
  bool getEnableMEvent(int eventType, MEvent* out);
  // The event of the kind whose public window holds now; of several, the last in table order.
  bool getPublicMEvent(int eventType, MEvent* out);
  // Of the kind, in table order: the first enabled event inside its running window, else the
  // first inside its public window (which outlasts the running one); -1 for none.
  int getPlayingOrPublicEventId(int eventType);
  // Of the events of the kind whose public window has ended (now >= publicEndDatetime), the one
  // that ended last; the earlier row wins a shared end.
  bool getMostRecentEndedEvent(int eventType, MEvent* out);
  // The stories whose display start has come (now >= displayStartDatetime).
  std::vector<MEventStory> getDisplayedMEventStoryList();

  // Whole tables.
  std::vector<MEvent> getMEventListAll();
  std::vector<MFever> getMFeverListAll();
  std::vector<MEventCharacter> getMEventCharacterListAll();
  std::vector<MEventStory> getMEventStoryListAll();
  std::vector<MEventItem> getMEventItemListAll();
  std::vector<MEventAreaDetail> getMEventAreaDetailListAll();
  std::vector<MEventArea> getMEventAreaListAll();
  std::vector<MEventGrade> getMEventGradeListAll();

 private:
  static MEventData* holder();
  // The school holder's copy of the event rows, which the window queries read.
  static std::vector<MEvent*> schoolEvents();
};

}  // namespace Data
