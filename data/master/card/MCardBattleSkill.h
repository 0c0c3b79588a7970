// @file Master row MCardBattleSkill of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a battle skill row and its column layout; the row refers to effects and to an invocation
// rate by integer ids, which the layout copies without checking that they exist.
struct MCardBattleSkill {
  int cardBattleSkillEffect1Id {};
  int cardBattleSkillId {};
  char insertDatetime[64] {};
  int cardBattleSkillEffect2Id {};
  char updateDatetime[64] {};
  // Cut to 127 bytes on a character boundary, so 42 three-byte characters (126 bytes) fit and a
  // 43rd is dropped whole.
  char name[128] {};
  int invocationRateId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBattleSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardBattleSkill", {
        field("cardBattleSkillEffect1Id", &MCardBattleSkill::cardBattleSkillEffect1Id),
        field("cardBattleSkillId", &MCardBattleSkill::cardBattleSkillId),
        field("insertDatetime", &MCardBattleSkill::insertDatetime),
        field("cardBattleSkillEffect2Id", &MCardBattleSkill::cardBattleSkillEffect2Id),
        field("updateDatetime", &MCardBattleSkill::updateDatetime),
        field("name", &MCardBattleSkill::name),
        field("invocationRateId", &MCardBattleSkill::invocationRateId),
    }, {});
    return layout;
  }
};

}  // namespace Data
