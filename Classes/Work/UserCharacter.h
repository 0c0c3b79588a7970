// @file Response record of the player's standing with one character.
#pragma once

namespace Work {

// Decoded by WorkParameter::getUserCharacterFromCCDictionary, each field from the key of its
// name; copied into IUserCharacter by WorkParameter::copyUserCharacterParam.
struct UserCharacter {
  int userId { 0 };
  int characterId { 0 };
  char nickName[256] {};
  int belovedPoint { 0 };
  int totalUsedKizunaBurstCost { 0 };
  int totalKizunaBurstCount { 0 };
  int totalPowerupMaterialCardCount { 0 };
  int totalLimitbreakMaterialCardCount { 0 };
  int totalSellCardCount { 0 };
  int totalConvergeMaterialCardCount { 0 };
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

}  // namespace Work
