// @file Master row MPlace of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPlace {
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char openDatetime[256] {};
  int placeId {};
  int areaId {};
  int dispNo {};
  int weatherFlg {};
  int openLevel {};
  char placeName[256] {};
  char backgroundImagePath[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPlace> {
  static const TableLayout& get() {
    static const TableLayout layout("MPlace", {
        field("insertDatetime", &MPlace::insertDatetime),
        field("updateDatetime", &MPlace::updateDatetime),
        field("openDatetime", &MPlace::openDatetime),
        field("placeId", &MPlace::placeId),
        field("areaId", &MPlace::areaId),
        field("dispNo", &MPlace::dispNo),
        field("weatherFlg", &MPlace::weatherFlg),
        field("openLevel", &MPlace::openLevel),
        field("placeName", &MPlace::placeName),
        field("backgroundImagePath", &MPlace::backgroundImagePath),
    }, {"areaId", "placeId"});
    return layout;
  }
};

}  // namespace Data
