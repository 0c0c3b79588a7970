// @file Master row MAppointmentTime of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one time choice for appointments, with its title and length, and maps the columns to
// members.
struct MAppointmentTime {
  char title[256] {};
  char insertDatetime[256] {};
  // The column string uses this same spelling, so the two need to be looked at together when
  // either changes.
  int wateTime {};
  char updateDatetime[256] {};
  int appointmentTimeId {};
};

namespace Data {

template <>
struct MasterRowLayout<MAppointmentTime> {
  static const TableLayout& get() {
    static const TableLayout layout("MAppointmentTime", {
        field("title", &MAppointmentTime::title),
        field("insertDatetime", &MAppointmentTime::insertDatetime),
        field("wateTime", &MAppointmentTime::wateTime),
        field("updateDatetime", &MAppointmentTime::updateDatetime),
        field("appointmentTimeId", &MAppointmentTime::appointmentTimeId),
    }, {"appointmentTimeId"});
    return layout;
  }
};

}  // namespace Data
