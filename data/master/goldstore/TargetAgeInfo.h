// @file One age band of the purchase limits, as the store-list answer sends it.
#pragma once

namespace Work {

// Its reply description is in Classes/Work/ShopRecords.h.
struct TargetAgeInfo {
  int targetAgeId {};
  int age {};
  int monthlyPurchaseLimit {};
};

}  // namespace Work
