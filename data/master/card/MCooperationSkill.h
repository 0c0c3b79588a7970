// @file Master row MCooperationSkill of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Represents a cooperation skill as a flat row with a level, a priority and two effect ids, and
// lists the ten members in a layout that is created once and shared.
struct MCooperationSkill {
  // The second effect id comes before the first in memory and in the layout, so a positional
  // initializer starts with effect 2. Assign by member name to avoid swapping them.
  int cardBattleSkillEffect2Id {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
  int skillLevel {};
  int priority {};
  int invocationRateId {};
  int cooperationSkillId {};
  int cardBattleSkillEffect1Id {};
  int cooperationSkillType {};
  char name[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCooperationSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MCooperationSkill", {
        field("cardBattleSkillEffect2Id", &MCooperationSkill::cardBattleSkillEffect2Id),
        field("updateDatetime", &MCooperationSkill::updateDatetime),
        field("insertDatetime", &MCooperationSkill::insertDatetime),
        field("skillLevel", &MCooperationSkill::skillLevel),
        field("priority", &MCooperationSkill::priority),
        field("invocationRateId", &MCooperationSkill::invocationRateId),
        field("cooperationSkillId", &MCooperationSkill::cooperationSkillId),
        field("cardBattleSkillEffect1Id", &MCooperationSkill::cardBattleSkillEffect1Id),
        field("cooperationSkillType", &MCooperationSkill::cooperationSkillType),
        field("name", &MCooperationSkill::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
