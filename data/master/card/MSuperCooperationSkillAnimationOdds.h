// @file Master row MSuperCooperationSkillAnimationOdds of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Stores a rate for a pair of animation group ids and a play type, with a layout through which
// generic table code reads or fills the row.
struct MSuperCooperationSkillAnimationOdds {
  // A whole number, so a fractional rate would lose its fraction on assignment: 2.5 becomes 2.
  // Nothing in the row makes the rates of a group add up to a given total.
  int rate {};
  int cutinAnimationGroupId {};
  char insertDatetime[256] {};
  int animationGroupId {};
  int animationPlayType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MSuperCooperationSkillAnimationOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MSuperCooperationSkillAnimationOdds", {
        field("rate", &MSuperCooperationSkillAnimationOdds::rate),
        field("cutinAnimationGroupId", &MSuperCooperationSkillAnimationOdds::cutinAnimationGroupId),
        field("insertDatetime", &MSuperCooperationSkillAnimationOdds::insertDatetime),
        field("animationGroupId", &MSuperCooperationSkillAnimationOdds::animationGroupId),
        field("animationPlayType", &MSuperCooperationSkillAnimationOdds::animationPlayType),
        field("updateDatetime", &MSuperCooperationSkillAnimationOdds::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
