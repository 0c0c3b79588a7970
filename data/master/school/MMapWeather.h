// @file Master row MMapWeather of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMapWeather {
  int mapId {};
  char targetDate[256] {};
  int timeZoneType {};
  int timeZoneId {};
  char insertDatetime[256] {};
  int weatherId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMapWeather> {
  static const TableLayout& get() {
    static const TableLayout layout("MMapWeather", {
        field("mapId", &MMapWeather::mapId),
        field("targetDate", &MMapWeather::targetDate),
        field("timeZoneType", &MMapWeather::timeZoneType),
        field("timeZoneId", &MMapWeather::timeZoneId),
        field("insertDatetime", &MMapWeather::insertDatetime),
        field("weatherId", &MMapWeather::weatherId),
        field("updateDatetime", &MMapWeather::updateDatetime),
    }, {"mapId"});
    return layout;
  }
};

}  // namespace Data
