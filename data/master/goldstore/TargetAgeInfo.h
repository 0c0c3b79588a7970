// @file One age band of the purchase limits, as the store-list answer sends it.
#pragma once

namespace Work {

struct TargetAgeInfo {
  int targetAgeId {};
  int age {};
  int monthlyPurchaseLimit {};
};

}  // namespace Work
