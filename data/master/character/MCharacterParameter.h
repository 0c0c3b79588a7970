// @file Master row MCharacterParameter of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Keeps a character's numeric attributes apart from the MCharacter row, with characterId to match
// them up, and lists the column for each member. An age or weight of 0 may simply mean that the
// column was never filled.
struct MCharacterParameter {
  int characterId {};
  int age {};
  int weight {};
  int clubType {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterParameter> {
  static const TableLayout& get() {
    // The column names are plain text that the compiler does not compare with the members, so
    // renaming a member leaves its column name unchanged.
    static const TableLayout layout("MCharacterParameter", {
        field("characterId", &MCharacterParameter::characterId),
        field("age", &MCharacterParameter::age),
        field("weight", &MCharacterParameter::weight),
        field("clubType", &MCharacterParameter::clubType),
        field("updateDatetime", &MCharacterParameter::updateDatetime),
        field("insertDatetime", &MCharacterParameter::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
