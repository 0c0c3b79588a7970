// @file Master row MAppointmentClearAnimation of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Ties a chat animation to an appointment and an elapsed minute, and maps the columns to members.
struct MAppointmentClearAnimation {
  // Second in the layout's closing list, so one appointment can have several distinct entries:
  // appointment 8 at minutes 0 and 30 gives (8, 0) and (8, 30).
  int elapsedMinute {};
  char insertDatetime[256] {};
  int chatAnimationGroupId {};
  int appointmentId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MAppointmentClearAnimation> {
  static const TableLayout& get() {
    static const TableLayout layout("MAppointmentClearAnimation", {
        field("elapsedMinute", &MAppointmentClearAnimation::elapsedMinute),
        field("insertDatetime", &MAppointmentClearAnimation::insertDatetime),
        field("chatAnimationGroupId", &MAppointmentClearAnimation::chatAnimationGroupId),
        field("appointmentId", &MAppointmentClearAnimation::appointmentId),
        field("updateDatetime", &MAppointmentClearAnimation::updateDatetime),
    }, {"appointmentId", "elapsedMinute"});
    return layout;
  }
};

}  // namespace Data
