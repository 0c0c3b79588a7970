// @file Master row MCardBelovedReward of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a row that links an attribute and a kind limen to a reward group, and the layout that
// loads it.
struct MCardBelovedReward {
  int attribute {};
  // A missing column gives 0, so a reader comparing against this limen sees the lowest
  // non-negative threshold rather than an error.
  int finalMaxCardBelovedKindLimen {};
  char insertDatetime[64] {};
  int rewardGroupId {};
  char updateDatetime[64] {};
  int cardBelovedRewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardBelovedReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardBelovedReward", {
        field("attribute", &MCardBelovedReward::attribute),
        field("finalMaxCardBelovedKindLimen", &MCardBelovedReward::finalMaxCardBelovedKindLimen),
        field("insertDatetime", &MCardBelovedReward::insertDatetime),
        field("rewardGroupId", &MCardBelovedReward::rewardGroupId),
        field("updateDatetime", &MCardBelovedReward::updateDatetime),
        field("cardBelovedRewardId", &MCardBelovedReward::cardBelovedRewardId),
    }, {});
    return layout;
  }
};

}  // namespace Data
