// @file Master row MCardCooperationSkill of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row that links a card and a limit break count to a cooperation skill, and the layout
// that loads it.
struct MCardCooperationSkill {
  int cardId {};
  char insertDatetime[256] {};
  int limitBreakCount {};
  int cooperationSkillId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardCooperationSkill> {
  static const TableLayout& get() {
    // Declares no key, so several rows may share one cardId, for instance with different
    // limitBreakCount values.
    static const TableLayout layout("MCardCooperationSkill", {
        field("cardId", &MCardCooperationSkill::cardId),
        field("insertDatetime", &MCardCooperationSkill::insertDatetime),
        field("limitBreakCount", &MCardCooperationSkill::limitBreakCount),
        field("cooperationSkillId", &MCardCooperationSkill::cooperationSkillId),
        field("updateDatetime", &MCardCooperationSkill::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
