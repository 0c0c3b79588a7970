// @file Master row MCampaignReward of the coupon and invitation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCampaignReward {
  char manageComment[256] {};
  int campaignRewardId {};  // reward set id
  char insertDatetime[64] {};
  char description[256] {};  // explanatory text
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCampaignReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MCampaignReward", {
        field("manageComment", &MCampaignReward::manageComment),
        field("campaignRewardId", &MCampaignReward::campaignRewardId),
        field("insertDatetime", &MCampaignReward::insertDatetime),
        field("description", &MCampaignReward::description),
        field("updateDatetime", &MCampaignReward::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
