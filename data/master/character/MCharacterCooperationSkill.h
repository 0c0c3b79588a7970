// @file Master row MCharacterCooperationSkill of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Links a character to a cooperation skill with a lowerRarityType, and binds the columns of that
// link.
struct MCharacterCooperationSkill {
  char insertDatetime[256] {};
  int lowerRarityType {};
  int cooperationSkillId {};
  char updateDatetime[256] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterCooperationSkill> {
  static const TableLayout& get() {
    // No key is named, but a query is passed that sorts by skill and then character: (2, 1), (1,
    // 9), (1, 3) come back as (1, 3), (1, 9), (2, 1).
    static const TableLayout layout("MCharacterCooperationSkill", {
        field("insertDatetime", &MCharacterCooperationSkill::insertDatetime),
        field("lowerRarityType", &MCharacterCooperationSkill::lowerRarityType),
        field("cooperationSkillId", &MCharacterCooperationSkill::cooperationSkillId),
        field("updateDatetime", &MCharacterCooperationSkill::updateDatetime),
        field("characterId", &MCharacterCooperationSkill::characterId),
    }, {},
        "SELECT * FROM MCharacterCooperationSkill ORDER BY cooperationSkillId ASC , characterId ASC");
    return layout;
  }
};

}  // namespace Data
