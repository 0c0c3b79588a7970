// @file Master row MTalkCostumeReward of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one talk reward row, naming a pose and a costume type for a character, and pairs its
// columns with struct members for the generic table code.
struct MTalkCostumeReward {
  int talkId {};
  int talkRoomId {};
  char insertDatetime[256] {};
  int poseType {};
  int costumeType {};
  char updateDatetime[256] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkCostumeReward> {
  static const TableLayout& get() {
    // Both listed key columns identify the talk, so rows that differ only in costumeType, poseType
    // or characterId share one key.
    static const TableLayout layout("MTalkCostumeReward", {
        field("talkId", &MTalkCostumeReward::talkId),
        field("talkRoomId", &MTalkCostumeReward::talkRoomId),
        field("insertDatetime", &MTalkCostumeReward::insertDatetime),
        field("poseType", &MTalkCostumeReward::poseType),
        field("costumeType", &MTalkCostumeReward::costumeType),
        field("updateDatetime", &MTalkCostumeReward::updateDatetime),
        field("characterId", &MTalkCostumeReward::characterId),
    }, {"talkRoomId", "talkId"});
    return layout;
  }
};

}  // namespace Data
