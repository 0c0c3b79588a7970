// @file Master row MCharacterMissionWeather of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCharacterMissionWeather {
  int characterMissionId {};
  char insertDatetime[256] {};
  int weatherId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterMissionWeather> {
  static const TableLayout& get() {
    static const TableLayout layout("MCharacterMissionWeather", {
        field("characterMissionId", &MCharacterMissionWeather::characterMissionId),
        field("insertDatetime", &MCharacterMissionWeather::insertDatetime),
        field("weatherId", &MCharacterMissionWeather::weatherId),
        field("updateDatetime", &MCharacterMissionWeather::updateDatetime),
    }, {"characterMissionId", "weatherId"});
    return layout;
  }
};

}  // namespace Data
