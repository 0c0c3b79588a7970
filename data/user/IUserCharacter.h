// @file Cached user row IUserCharacter: the player's standing with one character, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the player's totals with one character as plain fields, and describes to the table code
// how a row maps to named columns. The layout pairs each column name with a member pointer and
// names userId and characterId as the key, so two rows for the same user and character count as
// the same row.
struct IUserCharacter {
  int userId {};
  int characterId {};
  char nickName[256] {};
  int belovedPoint {};
  int totalUsedKizunaBurstCost {};
  int totalKizunaBurstCount {};
  int totalPowerupMaterialCardCount {};
  int totalLimitbreakMaterialCardCount {};
  int totalSellCardCount {};
  int totalConvergeMaterialCardCount {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCharacter> {
  static const TableLayout& get() {
    // Built once, on the first call, and shared by every later one, so the returned reference
    // stays valid. A member added to the struct needs its own entry here, or the layout won't know
    // it.
    static const TableLayout layout("IUserCharacter", {
        field("userId", &IUserCharacter::userId),
        field("characterId", &IUserCharacter::characterId),
        field("nickName", &IUserCharacter::nickName),
        field("belovedPoint", &IUserCharacter::belovedPoint),
        field("totalUsedKizunaBurstCost", &IUserCharacter::totalUsedKizunaBurstCost),
        field("totalKizunaBurstCount", &IUserCharacter::totalKizunaBurstCount),
        field("totalPowerupMaterialCardCount", &IUserCharacter::totalPowerupMaterialCardCount),
        field("totalLimitbreakMaterialCardCount", &IUserCharacter::totalLimitbreakMaterialCardCount),
        field("totalSellCardCount", &IUserCharacter::totalSellCardCount),
        field("totalConvergeMaterialCardCount", &IUserCharacter::totalConvergeMaterialCardCount),
        field("updateDatetime", &IUserCharacter::updateDatetime),
        field("insertDatetime", &IUserCharacter::insertDatetime),
    }, {"userId", "characterId"});
    return layout;
  }
};

}  // namespace Data
