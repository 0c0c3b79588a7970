// @file Master row MCharacterSuperCooperationSkill of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Ties a character id to a cooperation skill id, with two further condition numbers, in a flat row
// that its layout describes to generic table code.
struct MCharacterSuperCooperationSkill {
  // 256 bytes, where rows such as MCardSupportSkill use 64 for the same text, so a buffer sized
  // for those can be too small here.
  char insertDatetime[256] {};
  int lowerRarityType {};
  int cooperationSkillId {};
  char updateDatetime[256] {};
  int characterId {};
  int requireType {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterSuperCooperationSkill> {
  static const TableLayout& get() {
    static const TableLayout layout("MCharacterSuperCooperationSkill", {
        field("insertDatetime", &MCharacterSuperCooperationSkill::insertDatetime),
        field("lowerRarityType", &MCharacterSuperCooperationSkill::lowerRarityType),
        field("cooperationSkillId", &MCharacterSuperCooperationSkill::cooperationSkillId),
        field("updateDatetime", &MCharacterSuperCooperationSkill::updateDatetime),
        field("characterId", &MCharacterSuperCooperationSkill::characterId),
        field("requireType", &MCharacterSuperCooperationSkill::requireType),
    }, {});
    return layout;
  }
};

}  // namespace Data
