// @file Master row MCardDictionaryReward of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Defines a plain row whose members start as zero or empty text, and the layout that pairs each
// member with its name string for code working on rows generically.
struct MCardDictionaryReward {
  int cardKindLimen {};
  char insertDatetime[64] {};
  int rewardGroupId {};
  int cardDictionaryRewardId {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardDictionaryReward> {
  static const TableLayout& get() {
    // Built on the first call and reused afterwards, so the returned reference stays valid until
    // static objects are destroyed.
    static const TableLayout layout("MCardDictionaryReward", {
        field("cardKindLimen", &MCardDictionaryReward::cardKindLimen),
        field("insertDatetime", &MCardDictionaryReward::insertDatetime),
        field("rewardGroupId", &MCardDictionaryReward::rewardGroupId),
        field("cardDictionaryRewardId", &MCardDictionaryReward::cardDictionaryRewardId),
        field("updateDatetime", &MCardDictionaryReward::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
