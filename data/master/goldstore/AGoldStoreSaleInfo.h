// @file One sale campaign of the paid-currency store, with its own products.
#pragma once

#include <string>
#include <vector>

#include "data/master/goldstore/MIosStoreProduct.h"

namespace Work {

// Its reply description is in Classes/Work/ShopRecords.h.
struct AGoldStoreSaleInfo {
  int saleType {};
  int userPurchaseCount {};
  int maxPurchaseCount {};
  std::string imgPath;
  char startDate[256] {};
  char endDate[256] {};
  std::vector<MIosStoreProduct> mandroidStoreProductList;
};

}  // namespace Work
