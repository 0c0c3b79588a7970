// @file Master row MWeather of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWeather {
  char insertDatetime[256] {};
  char animationPath[256] {};
  int weatherId {};
  char weatherName[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWeather> {
  static const TableLayout& get() {
    static const TableLayout layout("MWeather", {
        field("insertDatetime", &MWeather::insertDatetime),
        field("animationPath", &MWeather::animationPath),
        field("weatherId", &MWeather::weatherId),
        field("weatherName", &MWeather::weatherName),
        field("updateDatetime", &MWeather::updateDatetime),
    }, {"weatherId"});
    return layout;
  }
};

}  // namespace Data
