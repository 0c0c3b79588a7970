// @file Master row MArea of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one named area of a map with its position, and maps the columns to members.
struct MArea {
  int areaId {};
  int mapId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  // Signed like positionY, so negative coordinates can be stored; a fresh row sits at (0, 0).
  int positionX {};
  int positionY {};
  char areaName[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MArea> {
  static const TableLayout& get() {
    // The closing list puts mapId before areaId, the reverse of the struct.
    static const TableLayout layout("MArea", {
        field("areaId", &MArea::areaId),
        field("mapId", &MArea::mapId),
        field("insertDatetime", &MArea::insertDatetime),
        field("updateDatetime", &MArea::updateDatetime),
        field("positionX", &MArea::positionX),
        field("positionY", &MArea::positionY),
        field("areaName", &MArea::areaName),
    }, {"mapId", "areaId"});
    return layout;
  }
};

}  // namespace Data
