// @file Cached user row IUserCharacterCostume: one costume in one pose owned for a character, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCharacterCostume {
  int userId {};
  char insertDatetime[256] {};
  int poseType {};
  int costumeType {};
  int characterId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCharacterCostume> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCharacterCostume", {
        field("userId", &IUserCharacterCostume::userId),
        field("insertDatetime", &IUserCharacterCostume::insertDatetime),
        field("poseType", &IUserCharacterCostume::poseType),
        field("costumeType", &IUserCharacterCostume::costumeType),
        field("characterId", &IUserCharacterCostume::characterId),
        field("updateDatetime", &IUserCharacterCostume::updateDatetime),
    }, {"userId", "characterId", "costumeType", "poseType"});
    return layout;
  }
};

}  // namespace Data
