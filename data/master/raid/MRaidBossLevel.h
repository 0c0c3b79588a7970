// @file Master row MRaidBossLevel of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the battle numbers of one raid boss at one level and pairs each column name with its
// member.
struct MRaidBossLevel {
  int bossId {};
  int bossLevel {};
  // Where int is 32 bits, a value above 2147483647 does not fit here.
  int hp {};
  char insertDatetime[256] {};
  int offense {};
  int subjugationPointValue {};
  int defense {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidBossLevel> {
  static const TableLayout& get() {
    // The closing list joins bossId and bossLevel, so boss 3 has separate entries at level 9, (3,
    // 9), and level 10, (3, 10).
    static const TableLayout layout("MRaidBossLevel", {
        field("bossId", &MRaidBossLevel::bossId),
        field("bossLevel", &MRaidBossLevel::bossLevel),
        field("hp", &MRaidBossLevel::hp),
        field("insertDatetime", &MRaidBossLevel::insertDatetime),
        field("offense", &MRaidBossLevel::offense),
        field("subjugationPointValue", &MRaidBossLevel::subjugationPointValue),
        field("defense", &MRaidBossLevel::defense),
        field("updateDatetime", &MRaidBossLevel::updateDatetime),
    }, {"bossId", "bossLevel"});
    return layout;
  }
};

}  // namespace Data
