// @file Cached user row IUserSettings: one server-side setting of the player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSettings {
  int userId {};
  char insertDatetime[256] {};
  char settingValue[256] {};
  int settingType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserSettings> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSettings", {
        field("userId", &IUserSettings::userId),
        field("insertDatetime", &IUserSettings::insertDatetime),
        field("settingValue", &IUserSettings::settingValue),
        field("settingType", &IUserSettings::settingType),
        field("updateDatetime", &IUserSettings::updateDatetime),
    }, {"userId", "settingType"});
    return layout;
  }
};

}  // namespace Data
