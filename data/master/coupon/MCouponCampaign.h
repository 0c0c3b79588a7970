// @file Master row MCouponCampaign of the coupon and invitation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCouponCampaign {
  char manageComment[256] {};
  char endDatetime[64] {};  // end of the period, date-time text
  int couponCampaignId {};  // campaign id
  int campaignRewardId {};  // reward set granted (MCampaignReward)
  int couponCodeType {};
  char title[128] {};  // title text
  char insertDatetime[64] {};
  char updateDatetime[64] {};
  char startDatetime[64] {};  // start of the period, date-time text
};

namespace Data {

template <>
struct MasterRowLayout<MCouponCampaign> {
  static const TableLayout& get() {
    static const TableLayout layout("MCouponCampaign", {
        field("manageComment", &MCouponCampaign::manageComment),
        field("endDatetime", &MCouponCampaign::endDatetime),
        field("couponCampaignId", &MCouponCampaign::couponCampaignId),
        field("campaignRewardId", &MCouponCampaign::campaignRewardId),
        field("couponCodeType", &MCouponCampaign::couponCodeType),
        field("title", &MCouponCampaign::title),
        field("insertDatetime", &MCouponCampaign::insertDatetime),
        field("updateDatetime", &MCouponCampaign::updateDatetime),
        field("startDatetime", &MCouponCampaign::startDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
