// @file Master row MCostumeBox of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one costume box with its period and the item id and count tied to its use, and maps
// each member to its column. The contents are separate MCostumeBoxReward rows that carry the same
// costumeBoxId.
struct MCostumeBox {
  int costumeBoxId {};
  char name[256] {};
  // The spelling thumnailImagePath also appears as the column name in the layout, so respelling
  // that text would ask for a different column.
  char thumnailImagePath[256] {};
  int targetItemId {};
  int useItemCount {};
  char startDatetime[256] {};
  char endDatetime[256] {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCostumeBox> {
  static const TableLayout& get() {
    static const TableLayout layout("MCostumeBox", {
        field("costumeBoxId", &MCostumeBox::costumeBoxId),
        field("name", &MCostumeBox::name),
        field("thumnailImagePath", &MCostumeBox::thumnailImagePath),
        field("targetItemId", &MCostumeBox::targetItemId),
        field("useItemCount", &MCostumeBox::useItemCount),
        field("startDatetime", &MCostumeBox::startDatetime),
        field("endDatetime", &MCostumeBox::endDatetime),
        field("insertDatetime", &MCostumeBox::insertDatetime),
        field("updateDatetime", &MCostumeBox::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
