// @file Cached user row IUserDailyMission: one daily mission of the player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDailyMission {
  int userId {};
  int dailyMissionId {};
  char insertDatetime[256] {};
  int statusType {};  // the mission's status code as the server sends it
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDailyMission> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDailyMission", {
        field("userId", &IUserDailyMission::userId),
        field("dailyMissionId", &IUserDailyMission::dailyMissionId),
        field("insertDatetime", &IUserDailyMission::insertDatetime),
        field("statusType", &IUserDailyMission::statusType),
        field("updateDatetime", &IUserDailyMission::updateDatetime),
    }, {"userId", "dailyMissionId"});
    return layout;
  }
};

}  // namespace Data
