// @file Master row MMinivothCharacter of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacter {
  char absentImagePath[256] {};
  char updateDatetime[256] {};
  int maxLovePoint {};
  int growthPatternType {};
  char insertDatetime[256] {};
  int maxFriendshipPoint {};
  int minivothCharacterId {};
  int initialFriendshipPoint {};
  char absentName[256] {};
  int maxTrustPoint {};
  int initialTrustPoint {};
  int characterId {};
  char name[256] {};
  int initialLovePoint {};
  char phoneticShortName[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacter> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacter", {
        field("absentImagePath", &MMinivothCharacter::absentImagePath),
        field("updateDatetime", &MMinivothCharacter::updateDatetime),
        field("maxLovePoint", &MMinivothCharacter::maxLovePoint),
        field("growthPatternType", &MMinivothCharacter::growthPatternType),
        field("insertDatetime", &MMinivothCharacter::insertDatetime),
        field("maxFriendshipPoint", &MMinivothCharacter::maxFriendshipPoint),
        field("minivothCharacterId", &MMinivothCharacter::minivothCharacterId),
        field("initialFriendshipPoint", &MMinivothCharacter::initialFriendshipPoint),
        field("absentName", &MMinivothCharacter::absentName),
        field("maxTrustPoint", &MMinivothCharacter::maxTrustPoint),
        field("initialTrustPoint", &MMinivothCharacter::initialTrustPoint),
        field("characterId", &MMinivothCharacter::characterId),
        field("name", &MMinivothCharacter::name),
        field("initialLovePoint", &MMinivothCharacter::initialLovePoint),
        field("phoneticShortName", &MMinivothCharacter::phoneticShortName),
    }, {"minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
