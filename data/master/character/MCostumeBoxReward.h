// @file Master row MCostumeBoxReward of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one costume in a costume box, identified by character and costume type, and maps each
// member to its column. Several rows may share a costumeBoxId, and nothing here checks that the
// matching MCostumeBox row exists.
struct MCostumeBoxReward {
  int costumeBoxId {};
  int characterId {};
  int costumeType {};
  char costumeName[256] {};
  // A reward has its own period, separate from the one on the box, so the two can differ.
  char startDatetime[256] {};
  char endDatetime[256] {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCostumeBoxReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MCostumeBoxReward", {
        field("costumeBoxId", &MCostumeBoxReward::costumeBoxId),
        field("characterId", &MCostumeBoxReward::characterId),
        field("costumeType", &MCostumeBoxReward::costumeType),
        field("costumeName", &MCostumeBoxReward::costumeName),
        field("startDatetime", &MCostumeBoxReward::startDatetime),
        field("endDatetime", &MCostumeBoxReward::endDatetime),
        field("insertDatetime", &MCostumeBoxReward::insertDatetime),
        field("updateDatetime", &MCostumeBoxReward::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
