// @file Master row MCardBattleSkillEffectAnimation of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row that joins an effect's category, strength and type numbers to an animation path,
// with the layout that loads it.
struct MCardBattleSkillEffectAnimation {
  int cardBattleSkillEffectCategoryType {};
  // A path longer than 255 bytes is cut without an error and would then name something else.
  char animationPath[256] {};
  int cardBattleSkillEffectStrengthType {};
  int cardBattleSkillEffectType {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBattleSkillEffectAnimation> {
  static const TableLayout& get() {
    // No key columns are declared, so the three type numbers are not enforced as a unique
    // combination by this layout.
    static const TableLayout layout("MCardBattleSkillEffectAnimation", {
        field("cardBattleSkillEffectCategoryType", &MCardBattleSkillEffectAnimation::cardBattleSkillEffectCategoryType),
        field("animationPath", &MCardBattleSkillEffectAnimation::animationPath),
        field("cardBattleSkillEffectStrengthType", &MCardBattleSkillEffectAnimation::cardBattleSkillEffectStrengthType),
        field("cardBattleSkillEffectType", &MCardBattleSkillEffectAnimation::cardBattleSkillEffectType),
        field("insertDatetime", &MCardBattleSkillEffectAnimation::insertDatetime),
        field("updateDatetime", &MCardBattleSkillEffectAnimation::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
