// @file Master row MStampcardReward of the stamp-card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the texts and picture path shown for a reward in a flat row, and maps them to column names
// in a layout built once. Card and day are plain numbers that also appear in
// MStampcardRewardDetail.
struct MStampcardReward {
  int stampcardId {};
  char insertDatetime[64] {};
  // Together with stampcardId this matches the columns of MStampcardRewardDetail, so card 3, day 5
  // can be looked up in both tables by the same pair.
  int dayCount {};
  char description[256] {};
  char rewardImagePath[256] {};
  char updateDatetime[64] {};
  int featureType {};
  char featureMessage[256] {};
  char featureMessageSecond[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MStampcardReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MStampcardReward", {
        field("stampcardId", &MStampcardReward::stampcardId),
        field("insertDatetime", &MStampcardReward::insertDatetime),
        field("dayCount", &MStampcardReward::dayCount),
        field("description", &MStampcardReward::description),
        field("rewardImagePath", &MStampcardReward::rewardImagePath),
        field("updateDatetime", &MStampcardReward::updateDatetime),
        field("featureType", &MStampcardReward::featureType),
        field("featureMessage", &MStampcardReward::featureMessage),
        field("featureMessageSecond", &MStampcardReward::featureMessageSecond),
    }, {});
    return layout;
  }
};

}  // namespace Data
