// @file Master row MWishQuest of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishQuest {
  float rewardDropRate {};
  char updateDatetime[256] {};
  int vital {};
  char wishQuestTitle[256] {};
  int coin {};
  int eventEncountGroupId {};
  int exp {};
  int eventId {};
  int dropRewardGroupId {};
  float eventEncountRate {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishQuest> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishQuest", {
        field("rewardDropRate", &MWishQuest::rewardDropRate),
        field("updateDatetime", &MWishQuest::updateDatetime),
        field("vital", &MWishQuest::vital),
        field("wishQuestTitle", &MWishQuest::wishQuestTitle),
        field("coin", &MWishQuest::coin),
        field("eventEncountGroupId", &MWishQuest::eventEncountGroupId),
        field("exp", &MWishQuest::exp),
        field("eventId", &MWishQuest::eventId),
        field("dropRewardGroupId", &MWishQuest::dropRewardGroupId),
        field("eventEncountRate", &MWishQuest::eventEncountRate),
        field("insertDatetime", &MWishQuest::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
