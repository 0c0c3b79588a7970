// @file Cached user row IUserSeasonPvpDeck: one season deck slot the player holds, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserSeasonPvpDeck {
  int dispNo {};  // slot number (dispNo of MSeasonPvpDeckCondition)
  int userId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserSeasonPvpDeck> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserSeasonPvpDeck", {
        field("dispNo", &IUserSeasonPvpDeck::dispNo),
        field("userId", &IUserSeasonPvpDeck::userId),
        field("insertDatetime", &IUserSeasonPvpDeck::insertDatetime),
        field("updateDatetime", &IUserSeasonPvpDeck::updateDatetime),
    }, {"userId", "dispNo"});
    return layout;
  }
};

}  // namespace Data
