// @file Master row MCardBattleSkillEffectLevel of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row with a minimum and maximum effect for a level id and skill level, and the layout
// that loads it.
struct MCardBattleSkillEffectLevel {
  // Must stay a real type to keep fractions: the text 0.5 reads as 0.5 here but as 0 in an int
  // field.
  float minEffect {};
  int effectLevelId {};
  char insertDatetime[64] {};
  int skillLevel {};
  char updateDatetime[64] {};
  float maxEffect {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBattleSkillEffectLevel> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardBattleSkillEffectLevel", {
        field("minEffect", &MCardBattleSkillEffectLevel::minEffect),
        field("effectLevelId", &MCardBattleSkillEffectLevel::effectLevelId),
        field("insertDatetime", &MCardBattleSkillEffectLevel::insertDatetime),
        field("skillLevel", &MCardBattleSkillEffectLevel::skillLevel),
        field("updateDatetime", &MCardBattleSkillEffectLevel::updateDatetime),
        field("maxEffect", &MCardBattleSkillEffectLevel::maxEffect),
    }, {});
    return layout;
  }
};

}  // namespace Data
