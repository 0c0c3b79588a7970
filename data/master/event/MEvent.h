// @file Master row MEvent of the event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEvent {
  int enableFlg {};  // 1 = event enabled
  char endDatetime[256] {};  // end of the period, date-time text
  int eventType {};  // kind of event
  char publicEndDatetime[256] {};  // end of the visible period
  char insertDatetime[256] {};
  char eventName[256] {};  // event name
  int roundFlg {};
  char publicStartDatetime[256] {};  // start of the visible period
  int eventId {};  // event the row belongs to
  char updateDatetime[256] {};
  char startDatetime[256] {};  // start of the period, date-time text
};

namespace Data {

template <>
struct MasterRowLayout<MEvent> {
  static const TableLayout& get() {
    static const TableLayout layout("MEvent", {
        field("enableFlg", &MEvent::enableFlg),
        field("endDatetime", &MEvent::endDatetime),
        field("eventType", &MEvent::eventType),
        field("publicEndDatetime", &MEvent::publicEndDatetime),
        field("insertDatetime", &MEvent::insertDatetime),
        field("eventName", &MEvent::eventName),
        field("roundFlg", &MEvent::roundFlg),
        field("publicStartDatetime", &MEvent::publicStartDatetime),
        field("eventId", &MEvent::eventId),
        field("updateDatetime", &MEvent::updateDatetime),
        field("startDatetime", &MEvent::startDatetime),
    }, {"eventId"});
    return layout;
  }
};

}  // namespace Data
