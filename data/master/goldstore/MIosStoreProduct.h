// @file Master row MIosStoreProduct of the paid-currency store, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Filled from the store-list answer of the server, not from a table.
struct MIosStoreProduct {
  int productId {};  // the game's product id
  char description[256] {};
  char endDatetime[64] {};  // end of the sales period
  char bonusImagePath[256] {};
  char startDatetime[64] {};  // start of the sales period
  char insertDatetime[64] {};
  char storeProductId[256] {};  // the product id of the platform's billing store; a finished purchase is matched to its product by the value of this field
  char updateDatetime[64] {};
  int maxPurchaseCount {};
  int dispNo {};  // display order
  int purchasePrice {};
  int paidGameMoney {};  // paid currency granted
  int freeGameMoney {};  // free currency granted
  char name[128] {};
  char imagePath[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MIosStoreProduct> {
  static const TableLayout& get() {
    static const TableLayout layout("MIosStoreProduct", {
        field("productId", &MIosStoreProduct::productId),
        field("description", &MIosStoreProduct::description),
        field("endDatetime", &MIosStoreProduct::endDatetime),
        field("bonusImagePath", &MIosStoreProduct::bonusImagePath),
        field("startDatetime", &MIosStoreProduct::startDatetime),
        field("insertDatetime", &MIosStoreProduct::insertDatetime),
        field("storeProductId", &MIosStoreProduct::storeProductId),
        field("updateDatetime", &MIosStoreProduct::updateDatetime),
        field("maxPurchaseCount", &MIosStoreProduct::maxPurchaseCount),
        field("dispNo", &MIosStoreProduct::dispNo),
        field("purchasePrice", &MIosStoreProduct::purchasePrice),
        field("paidGameMoney", &MIosStoreProduct::paidGameMoney),
        field("freeGameMoney", &MIosStoreProduct::freeGameMoney),
        field("name", &MIosStoreProduct::name),
        field("imagePath", &MIosStoreProduct::imagePath),
    }, {"productId"});
    return layout;
  }
};

}  // namespace Data
