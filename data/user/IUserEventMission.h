// @file Cached user row IUserEventMission: one event mission of the player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserEventMission {
  int userId {};
  char clearDatetime[256] {};
  char insertDatetime[256] {};
  int statusType {};  // the mission's status code as the server sends it
  int eventMissionId {};
  char updateDatetime[256] {};
  char acceptDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserEventMission> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserEventMission", {
        field("userId", &IUserEventMission::userId),
        field("clearDatetime", &IUserEventMission::clearDatetime),
        field("insertDatetime", &IUserEventMission::insertDatetime),
        field("statusType", &IUserEventMission::statusType),
        field("eventMissionId", &IUserEventMission::eventMissionId),
        field("updateDatetime", &IUserEventMission::updateDatetime),
        field("acceptDatetime", &IUserEventMission::acceptDatetime),
    }, {"userId", "eventMissionId"});
    return layout;
  }
};

}  // namespace Data
