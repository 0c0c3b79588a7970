// @file Cached user row IUserPvpEvent: the player's entry in the PvP event, one row per player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserPvpEvent {
  int userId {};
  int enterNpcPoint {};  // point value of the event entry
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserPvpEvent> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserPvpEvent", {
        field("userId", &IUserPvpEvent::userId),
        field("enterNpcPoint", &IUserPvpEvent::enterNpcPoint),
        field("insertDatetime", &IUserPvpEvent::insertDatetime),
        field("eventId", &IUserPvpEvent::eventId),
        field("updateDatetime", &IUserPvpEvent::updateDatetime),
    }, {"userId"});
    return layout;
  }
};

}  // namespace Data
