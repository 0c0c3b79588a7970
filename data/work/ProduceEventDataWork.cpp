// @file Facade of the produce-event master data: the event row by its id.
#include "data/work/ProduceEventDataWork.h"

#include "data/master/MDataManager.h"
#include "data/master/produceevent/MProduceEventData.h"
#include "data/work/FacadeQuery.h"

namespace Data {

MProduceEventData* ProduceEventDataWork::holder() { return MDataManager::sharedManager()->getMProduceEventData(); }

bool ProduceEventDataWork::getMProduceEvent(MProduceEvent* out, int eventId) {
  MProduceEventData* events = holder();
  events->loadCheckMProduceEvent();
  return FacadeQuery::copyFirst(events->getMProduceEventListAll(), out,
                                [=](const MProduceEvent& row) { return row.eventId == eventId; });
}

}  // namespace Data
