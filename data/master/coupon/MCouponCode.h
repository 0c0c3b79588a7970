// @file Master row MCouponCode of the coupon and invitation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCouponCode {
  char couponCodeId[128] {};  // the code text
  int couponCampaignId {};  // campaign the code belongs to
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCouponCode> {
  static const TableLayout& get() {
    static const TableLayout layout("MCouponCode", {
        field("couponCodeId", &MCouponCode::couponCodeId),
        field("couponCampaignId", &MCouponCode::couponCampaignId),
        field("insertDatetime", &MCouponCode::insertDatetime),
        field("updateDatetime", &MCouponCode::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
