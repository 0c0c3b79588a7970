// @file Master row MSuperCooperationSkillAnimation of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Links an animation group to a cut-in group and a serif id in a flat row, and names its six
// members in a static layout.
struct MSuperCooperationSkillAnimation {
  // MSuperCooperationSkillSerif has an int member of the same name. The row stores just the
  // number, not a pointer, so finding the matching entry is up to the code that uses it.
  int superCooperationSkillSerifId {};
  int cutinAnimationGroupId {};
  char insertDatetime[256] {};
  int animationGroupId {};
  int value {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MSuperCooperationSkillAnimation> {
  static const TableLayout& get() {
    static const TableLayout layout("MSuperCooperationSkillAnimation", {
        field("superCooperationSkillSerifId", &MSuperCooperationSkillAnimation::superCooperationSkillSerifId),
        field("cutinAnimationGroupId", &MSuperCooperationSkillAnimation::cutinAnimationGroupId),
        field("insertDatetime", &MSuperCooperationSkillAnimation::insertDatetime),
        field("animationGroupId", &MSuperCooperationSkillAnimation::animationGroupId),
        field("value", &MSuperCooperationSkillAnimation::value),
        field("updateDatetime", &MSuperCooperationSkillAnimation::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
