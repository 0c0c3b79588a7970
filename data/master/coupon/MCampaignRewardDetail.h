// @file Master row MCampaignRewardDetail of the coupon and invitation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCampaignRewardDetail {
  int campaignRewardId {};  // reward set the row belongs to
  int count {};  // number granted
  char insertDatetime[64] {};
  int campaignRewardDetailId {};
  int internalNo {};  // running number inside its group
  int rewardType {};  // kind of reward
  char updateDatetime[64] {};
  int rewardId {};  // id of the rewarded thing
};

namespace Data {

template <>
struct MasterRowLayout<MCampaignRewardDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MCampaignRewardDetail", {
        field("campaignRewardId", &MCampaignRewardDetail::campaignRewardId),
        field("count", &MCampaignRewardDetail::count),
        field("insertDatetime", &MCampaignRewardDetail::insertDatetime),
        field("campaignRewardDetailId", &MCampaignRewardDetail::campaignRewardDetailId),
        field("internalNo", &MCampaignRewardDetail::internalNo),
        field("rewardType", &MCampaignRewardDetail::rewardType),
        field("updateDatetime", &MCampaignRewardDetail::updateDatetime),
        field("rewardId", &MCampaignRewardDetail::rewardId),
    }, {});
    return layout;
  }
};

}  // namespace Data
