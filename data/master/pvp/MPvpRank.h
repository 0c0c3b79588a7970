// @file Master row MPvpRank of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Keeps the settings of one PvP rank, including the win and lose counts for promotion and
// demotion, and maps them to named columns.
struct MPvpRank {
  int capacity {};
  int promotionBattleSuccessWinCount {};
  int promotionWinCount {};
  int promotionBattleMaxBattleCount {};
  int pvpRank {};
  char insertDatetime[256] {};
  int promotionBattleType {};
  char updateDatetime[256] {};
  // Room for 255 bytes plus the terminating zero; text in three-byte UTF-8 characters therefore
  // stops at 85 of them.
  char name[256] {};
  int demotionLoseCount {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpRank> {
  static const TableLayout& get() {
    // Seven columns are plain ints, so swapping two of their member pointers still compiles and
    // silently binds each name to the wrong value.
    static const TableLayout layout("MPvpRank", {
        field("capacity", &MPvpRank::capacity),
        field("promotionBattleSuccessWinCount", &MPvpRank::promotionBattleSuccessWinCount),
        field("promotionWinCount", &MPvpRank::promotionWinCount),
        field("promotionBattleMaxBattleCount", &MPvpRank::promotionBattleMaxBattleCount),
        field("pvpRank", &MPvpRank::pvpRank),
        field("insertDatetime", &MPvpRank::insertDatetime),
        field("promotionBattleType", &MPvpRank::promotionBattleType),
        field("updateDatetime", &MPvpRank::updateDatetime),
        field("name", &MPvpRank::name),
        field("demotionLoseCount", &MPvpRank::demotionLoseCount),
    }, {});
    return layout;
  }
};

}  // namespace Data
