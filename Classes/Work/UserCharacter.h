// @file Response record of the player's standing with one character.
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getUserCharacterFromCCDictionary, each field from the key of its
// name; copied into IUserCharacter by WorkParameter::copyUserCharacterParam.
struct UserCharacter {
  int userId { 0 };
  int characterId { 0 };
  // The size counts bytes and includes the terminating zero, so at most 255 bytes of text fit;
  // multi-byte characters reach that limit with fewer characters.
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

// Code that knows just the record type can reach its fields through this specialisation. Each
// entry pairs a key with a member, so renaming a member must leave the quoted key alone, or the
// field no longer matches its key.
template <>
struct ReplyRecordLayout<UserCharacter> {
  static const RecordLayout& get() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together.
    static const RecordLayout layout("UserCharacter", {
        field("userId", &UserCharacter::userId),
        field("characterId", &UserCharacter::characterId),
        field("nickName", &UserCharacter::nickName),
        field("belovedPoint", &UserCharacter::belovedPoint),
        field("totalUsedKizunaBurstCost", &UserCharacter::totalUsedKizunaBurstCost),
        field("totalKizunaBurstCount", &UserCharacter::totalKizunaBurstCount),
        field("totalPowerupMaterialCardCount", &UserCharacter::totalPowerupMaterialCardCount),
        field("totalLimitbreakMaterialCardCount", &UserCharacter::totalLimitbreakMaterialCardCount),
        field("totalSellCardCount", &UserCharacter::totalSellCardCount),
        field("totalConvergeMaterialCardCount", &UserCharacter::totalConvergeMaterialCardCount),
        field("updateDatetime", &UserCharacter::updateDatetime),
        field("insertDatetime", &UserCharacter::insertDatetime),
    });
    return layout;
  }
};

}  // namespace Work
