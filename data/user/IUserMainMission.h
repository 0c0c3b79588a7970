// @file Cached user row IUserMainMission: one main (story) mission of the player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMainMission {
  int mainMissionId {};
  int userId {};
  char insertDatetime[256] {};
  int statusType {};  // the mission's status code as the server sends it
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMainMission> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMainMission", {
        field("mainMissionId", &IUserMainMission::mainMissionId),
        field("userId", &IUserMainMission::userId),
        field("insertDatetime", &IUserMainMission::insertDatetime),
        field("statusType", &IUserMainMission::statusType),
        field("updateDatetime", &IUserMainMission::updateDatetime),
    }, {"mainMissionId", "userId"});
    return layout;
  }
};

}  // namespace Data
