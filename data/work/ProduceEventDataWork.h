// @file Facade of the produce-event master data: the event row by its id.
#pragma once

#include "data/master/produceevent/MProduceEvent.h"

namespace Data {

class MProduceEventData;

// Built on the caller's stack; holds nothing.
class ProduceEventDataWork {
 public:
  // Copies the event row of `eventId` into `out`; false (and `out` untouched) when there is none.
  bool getMProduceEvent(MProduceEvent* out, int eventId);

 private:
  static MProduceEventData* holder();
};

}  // namespace Data
