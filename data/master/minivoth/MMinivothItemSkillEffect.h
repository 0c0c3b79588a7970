// @file Master row MMinivothItemSkillEffect of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothItemSkillEffect {
  int minivothItemSkillId {};
  int skillEffectType {};
  int skillEffectTargetType {};
  float skillEffectValue {};
  int invocationNumber {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothItemSkillEffect> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothItemSkillEffect", {
        field("minivothItemSkillId", &MMinivothItemSkillEffect::minivothItemSkillId),
        field("skillEffectType", &MMinivothItemSkillEffect::skillEffectType),
        field("skillEffectTargetType", &MMinivothItemSkillEffect::skillEffectTargetType),
        field("skillEffectValue", &MMinivothItemSkillEffect::skillEffectValue),
        field("invocationNumber", &MMinivothItemSkillEffect::invocationNumber),
        field("updateDatetime", &MMinivothItemSkillEffect::updateDatetime),
        field("insertDatetime", &MMinivothItemSkillEffect::insertDatetime),
    }, {"minivothItemSkillId", "skillEffectType", "skillEffectTargetType"});
    return layout;
  }
};

}  // namespace Data
