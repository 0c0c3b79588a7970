// @file Master row MMap of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMap {
  int mapId {};
  char endDatetime[256] {};
  char startDatetime[256] {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char mapName[256] {};
  char mapImagePath[256] {};
  int moveRightMapId {};
  int moveLeftMapId {};
};

namespace Data {

template <>
struct MasterRowLayout<MMap> {
  static const TableLayout& get() {
    static const TableLayout layout("MMap", {
        field("mapId", &MMap::mapId),
        field("endDatetime", &MMap::endDatetime),
        field("startDatetime", &MMap::startDatetime),
        field("insertDatetime", &MMap::insertDatetime),
        field("updateDatetime", &MMap::updateDatetime),
        field("mapName", &MMap::mapName),
        field("mapImagePath", &MMap::mapImagePath),
        field("moveRightMapId", &MMap::moveRightMapId),
        field("moveLeftMapId", &MMap::moveLeftMapId),
    }, {"mapId"});
    return layout;
  }
};

}  // namespace Data
