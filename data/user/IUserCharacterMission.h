// @file Cached user row IUserCharacterMission: one character mission the player has met, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCharacterMission {
  int userId {};
  int characterMissionId {};
  char clearDatetime[256] {};
  char insertDatetime[256] {};
  int statusType {};  // the mission's status code as the server sends it
  char updateDatetime[256] {};
  char acceptDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCharacterMission> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCharacterMission", {
        field("userId", &IUserCharacterMission::userId),
        field("characterMissionId", &IUserCharacterMission::characterMissionId),
        field("clearDatetime", &IUserCharacterMission::clearDatetime),
        field("insertDatetime", &IUserCharacterMission::insertDatetime),
        field("statusType", &IUserCharacterMission::statusType),
        field("updateDatetime", &IUserCharacterMission::updateDatetime),
        field("acceptDatetime", &IUserCharacterMission::acceptDatetime),
    }, {"userId", "characterMissionId"});
    return layout;
  }
};

}  // namespace Data
