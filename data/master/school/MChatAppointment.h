// @file Master row MChatAppointment of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MChatAppointment {
  int chatId {};
  int endTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char insertDatetime[256] {};
  int appointmentId {};
  int startTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MChatAppointment> {
  static const TableLayout& get() {
    static const TableLayout layout("MChatAppointment", {
        field("chatId", &MChatAppointment::chatId),
        gameTimeField("endTime", &MChatAppointment::endTime),
        field("insertDatetime", &MChatAppointment::insertDatetime),
        field("appointmentId", &MChatAppointment::appointmentId),
        gameTimeField("startTime", &MChatAppointment::startTime),
        field("updateDatetime", &MChatAppointment::updateDatetime),
    }, {"chatId", "startTime"});
    return layout;
  }
};

}  // namespace Data
