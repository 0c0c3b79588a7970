// @file Master row MRaidBoss of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRaidBoss {
  int bossId {};
  char insertDatetime[256] {};
  int escapeTime {};
  char updateDatetime[256] {};
  char bossName[256] {};
  int rarityType {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidBoss> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaidBoss", {
        field("bossId", &MRaidBoss::bossId),
        field("insertDatetime", &MRaidBoss::insertDatetime),
        field("escapeTime", &MRaidBoss::escapeTime),
        field("updateDatetime", &MRaidBoss::updateDatetime),
        field("bossName", &MRaidBoss::bossName),
        field("rarityType", &MRaidBoss::rarityType),
    }, {"bossId"});
    return layout;
  }
};

}  // namespace Data
