// @file Cached user row IUserMinivothMoney: the player's mini-room currencies, one row per player, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothMoney {
  int userId {};
  int boardPoint {};  // skill-board points
  int miniCoin {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int miniCharaMedal {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothMoney> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothMoney", {
        field("userId", &IUserMinivothMoney::userId),
        field("boardPoint", &IUserMinivothMoney::boardPoint),
        field("miniCoin", &IUserMinivothMoney::miniCoin),
        field("insertDatetime", &IUserMinivothMoney::insertDatetime),
        field("updateDatetime", &IUserMinivothMoney::updateDatetime),
        field("miniCharaMedal", &IUserMinivothMoney::miniCharaMedal),
    }, {"userId"});
    return layout;
  }
};

}  // namespace Data
