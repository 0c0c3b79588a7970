// @file The guild-battle work's event lookups: the running guild-battle event and its running battle.
#include <vector>

#include "Classes/Work/GvgWork.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/event/MEvent.h"
#include "data/work/EventDataWork.h"
#include "data/work/GvgDataWork.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Finds the running guild-battle event and its running battle by scanning the master tables on
// each call and comparing their time texts with the game clock. Event lookups test the type and a
// time window, and the battle lookup then matches the event id against each battle's own window.
// Nothing is kept between calls, so answers change as windows open and close.
constexpr int kEventType = Data::EventDataWork::kEventTypeGuildBattle;

// Half-open windows of the game clock over the server's time texts.
bool inside(const char* start, const char* end) {
  return ZelvothTime::sharedTime()->betweenTime(ZelvothTime::getTimeFromAPIFormatJST(start),
                                                ZelvothTime::getTimeFromAPIFormatJST(end));
}

bool isRunning(const MEvent& event) {
  return event.eventType == kEventType && event.enableFlg != 0 && inside(event.startDatetime, event.endDatetime);
}

bool isPublic(const MEvent& event) {
  return event.eventType == kEventType && inside(event.publicStartDatetime, event.publicEndDatetime);
}

// The battle of the event whose window holds now; 0 when none does.
unsigned int runningBattleId(unsigned int eventId) {
  // The first match in table order wins when windows of the same event overlap.
  for (const MGvgEvent& battle : Data::GvgDataWork().getMGvgEventListAll()) {
    if (battle.eventId != static_cast<int>(eventId)) continue;
    if (inside(battle.gvgStartDatetime.c_str(), battle.gvgEndDatetime.c_str())) {
      return static_cast<unsigned int>(battle.gvgBattleId);
    }
  }
  return 0;
}

}  // namespace

bool GvgWork::isEnableGvgEvent() {
  for (const MEvent& event : Data::EventDataWork().getMEventListAll()) {
    if (isRunning(event)) return true;
  }
  return false;
}

// Two passes rank the answers: a running event beats a merely public one even if the public row
// comes first. The public pass ignores the enable flag. -1 means neither exists.
int GvgWork::getGvgEventId() {
  const std::vector<MEvent> events = Data::EventDataWork().getMEventListAll();
  for (const MEvent& event : events) {
    if (isRunning(event)) return event.eventId;
  }
  for (const MEvent& event : events) {
    if (isPublic(event)) return event.eventId;
  }
  return -1;
}

unsigned int GvgWork::getEnableGvgBattleId(unsigned int eventId) {
  const unsigned int battleId = runningBattleId(eventId);
  if (battleId == 0) engine::assertFailed("開催中のGvgEventIdがありません。");
  return battleId;
}

MGvgEvent GvgWork::getEnableMGvgEvent() {
  for (const MEvent& event : Data::EventDataWork().getEnableMEventListAll()) {
    if (event.eventType != kEventType) continue;
    const unsigned int battleId = runningBattleId(static_cast<unsigned int>(event.eventId));
    // An event between two battles is passed over, so a later event can still supply the row.
    if (battleId == 0) continue;
    MGvgEvent row;
    if (Data::GvgDataWork().getMGvgEvent(&row, event.eventId, static_cast<int>(battleId))) return row;
  }
  return {};
}

}  // namespace Work
