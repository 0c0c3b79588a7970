// @file The player's age-registration state of the paid-currency store.
#pragma once

#include <vector>

#include "data/master/goldstore/TargetAgeInfo.h"

namespace Work {

// Its reply description is in Classes/Work/ShopRecords.h.
struct AgeAuthorizationInfo {
  bool authorizationRequiredFlg {};
  int age {};
  int monthlyPurchaseAmount {};
  int monthlyPurchaseLimit {};
  std::vector<TargetAgeInfo> targetAgeInfoList;
};

}  // namespace Work
