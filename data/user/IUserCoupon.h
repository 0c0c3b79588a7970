// @file Cached user row IUserCoupon: a coupon campaign the player has redeemed, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCoupon {
  int userId {};
  int couponCampaignId {};
  char couponCodeId[128] {};  // the code entered (MCouponCode's id)
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCoupon> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCoupon", {
        field("userId", &IUserCoupon::userId),
        field("couponCampaignId", &IUserCoupon::couponCampaignId),
        field("couponCodeId", &IUserCoupon::couponCodeId),
        field("insertDatetime", &IUserCoupon::insertDatetime),
        field("updateDatetime", &IUserCoupon::updateDatetime),
    }, {"userId", "couponCampaignId"});
    return layout;
  }
};

}  // namespace Data
