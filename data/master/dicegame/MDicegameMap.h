// @file Master row MDicegameMap of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameMap {
  int rate {};  // weight of the map in its group's lottery
  int dicegameMapGroupId {};
  int raiseExp {};  // raise experience
  char insertDatetime[256] {};  // date-time text of the row's creation
  int rewardGroupId {};  // reward group
  int dicegameMapId {};
  int rankingPoint {};  // ranking points
  char updateDatetime[256] {};  // date-time text of the row's last change
  char name[256] {};  // map name
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameMap> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameMap", {
        field("rate", &MDicegameMap::rate),
        field("dicegameMapGroupId", &MDicegameMap::dicegameMapGroupId),
        field("raiseExp", &MDicegameMap::raiseExp),
        field("insertDatetime", &MDicegameMap::insertDatetime),
        field("rewardGroupId", &MDicegameMap::rewardGroupId),
        field("dicegameMapId", &MDicegameMap::dicegameMapId),
        field("rankingPoint", &MDicegameMap::rankingPoint),
        field("updateDatetime", &MDicegameMap::updateDatetime),
        field("name", &MDicegameMap::name),
    }, {"dicegameMapId"});
    return layout;
  }
};

}  // namespace Data
