// @file Master row MShopCharacterImg of the shop master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the shop pictures for one period, with a pose, a costume and a background path each for
// the ticket exchange and the school store, and maps the columns to these members by name.
struct MShopCharacterImg {
  char updateDatetime[256] {};
  char endDatetime[256] {};
  // The only key column, so periods and poses don't identify a row.
  int shopCharacterImgId {};
  char insertDatetime[256] {};
  char ticketExchangeBackgroundImagePath[256] {};
  int poseType {};
  int costumeType {};
  char schoolStoreBackgroundImagePath[256] {};
  char startDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MShopCharacterImg> {
  static const TableLayout& get() {
    // The key is given as text, so renaming the column means changing both the `field` entry and
    // the key list.
    static const TableLayout layout("MShopCharacterImg", {
        field("updateDatetime", &MShopCharacterImg::updateDatetime),
        field("endDatetime", &MShopCharacterImg::endDatetime),
        field("shopCharacterImgId", &MShopCharacterImg::shopCharacterImgId),
        field("insertDatetime", &MShopCharacterImg::insertDatetime),
        field("ticketExchangeBackgroundImagePath", &MShopCharacterImg::ticketExchangeBackgroundImagePath),
        field("poseType", &MShopCharacterImg::poseType),
        field("costumeType", &MShopCharacterImg::costumeType),
        field("schoolStoreBackgroundImagePath", &MShopCharacterImg::schoolStoreBackgroundImagePath),
        field("startDatetime", &MShopCharacterImg::startDatetime),
    }, {"shopCharacterImgId"});
    return layout;
  }
};

}  // namespace Data
