// @file Master row MSuperCooperationSkill of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Represents a super cooperation skill as a flat row, with a layout for generic access. It
// resembles MCooperationSkill but is an unrelated type: it has an animation group id and lacks the
// skill level and type, so code for one cannot take the other.
struct MSuperCooperationSkill {
  char updateDatetime[256] {};
  // Effect 1 precedes effect 2 here, the reverse of MCooperationSkill, so positional code does not
  // carry over.
  int cardBattleSkillEffect1Id {};
  char insertDatetime[256] {};
  int cardBattleSkillEffect2Id {};
  int animationGroupId {};
  int cooperationSkillId {};
  int priority {};
  char name[256] {};
  int invocationRateId {};
};

namespace Data {

template <>
struct MasterRowLayout<MSuperCooperationSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MSuperCooperationSkill", {
        field("updateDatetime", &MSuperCooperationSkill::updateDatetime),
        field("cardBattleSkillEffect1Id", &MSuperCooperationSkill::cardBattleSkillEffect1Id),
        field("insertDatetime", &MSuperCooperationSkill::insertDatetime),
        field("cardBattleSkillEffect2Id", &MSuperCooperationSkill::cardBattleSkillEffect2Id),
        field("animationGroupId", &MSuperCooperationSkill::animationGroupId),
        field("cooperationSkillId", &MSuperCooperationSkill::cooperationSkillId),
        field("priority", &MSuperCooperationSkill::priority),
        field("name", &MSuperCooperationSkill::name),
        field("invocationRateId", &MSuperCooperationSkill::invocationRateId),
    }, {});
    return layout;
  }
};

}  // namespace Data
