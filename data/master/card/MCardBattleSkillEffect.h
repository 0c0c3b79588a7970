// @file Master row MCardBattleSkillEffect of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a battle skill effect row and the layout that fills it. The category, strength and
// target types are plain ints, so any number in the column is kept as it is.
struct MCardBattleSkillEffect {
  char updateDatetime[64] {};
  // Reads 0 when the column is missing or its text has no leading number, so a 0 here cannot be
  // told apart from a stored 0.
  int effectLevelId {};
  int cardBattleSkillEffectId {};
  int cardBattleSkillEffectCategoryType {};
  int cardBattleSkillEffectStrengthType {};
  char insertDatetime[64] {};
  int cardBattleSkillEffectType {};
  int turnCount {};
  int cardBattleSkillEffectTargetType {};
  char name[128] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBattleSkillEffect> {
  static const TableLayout& get() {
    // Each field() call picks its kind from the member's type, so changing a member's type also
    // changes how its column is read.
    static const TableLayout layout("MCardBattleSkillEffect", {
        field("updateDatetime", &MCardBattleSkillEffect::updateDatetime),
        field("effectLevelId", &MCardBattleSkillEffect::effectLevelId),
        field("cardBattleSkillEffectId", &MCardBattleSkillEffect::cardBattleSkillEffectId),
        field("cardBattleSkillEffectCategoryType", &MCardBattleSkillEffect::cardBattleSkillEffectCategoryType),
        field("cardBattleSkillEffectStrengthType", &MCardBattleSkillEffect::cardBattleSkillEffectStrengthType),
        field("insertDatetime", &MCardBattleSkillEffect::insertDatetime),
        field("cardBattleSkillEffectType", &MCardBattleSkillEffect::cardBattleSkillEffectType),
        field("turnCount", &MCardBattleSkillEffect::turnCount),
        field("cardBattleSkillEffectTargetType", &MCardBattleSkillEffect::cardBattleSkillEffectTargetType),
        field("name", &MCardBattleSkillEffect::name),
    }, {});
    return layout;
  }
};

}  // namespace Data
