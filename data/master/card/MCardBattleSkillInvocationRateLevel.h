// @file Master row MCardBattleSkillInvocationRateLevel of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row giving an invocation rate for a rate id and skill level, and the layout that loads
// it.
struct MCardBattleSkillInvocationRateLevel {
  char updateDatetime[64] {};
  char insertDatetime[64] {};
  // Loaded as stored, with no scaling or range check; a value that is not finite or exceeds a
  // float's range becomes 0.
  float invocationRate {};
  int skillLevel {};
  int invocationRateId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBattleSkillInvocationRateLevel> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardBattleSkillInvocationRateLevel", {
        field("updateDatetime", &MCardBattleSkillInvocationRateLevel::updateDatetime),
        field("insertDatetime", &MCardBattleSkillInvocationRateLevel::insertDatetime),
        field("invocationRate", &MCardBattleSkillInvocationRateLevel::invocationRate),
        field("skillLevel", &MCardBattleSkillInvocationRateLevel::skillLevel),
        field("invocationRateId", &MCardBattleSkillInvocationRateLevel::invocationRateId),
    }, {});
    return layout;
  }
};

}  // namespace Data
