// @file Gift-box row TUserGiftOpened: one gift the player has received, and its layout (never read from the database).
#pragma once

#include "data/master/TableLayout.h"

struct TUserGiftOpened {
  char userGiftId[64] {};
  int userId {};
  int giftId {};
  int giftType {};  // the gift's division
  int count {};
  char insertDatetime[64] {};  // creation date
  char description[256] {};  // comment
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<TUserGiftOpened> {
  static const TableLayout& get() {
    static const TableLayout layout("TUserGiftOpened", {
        field("userGiftId", &TUserGiftOpened::userGiftId),
        field("userId", &TUserGiftOpened::userId),
        field("giftId", &TUserGiftOpened::giftId),
        field("giftType", &TUserGiftOpened::giftType),
        field("count", &TUserGiftOpened::count),
        field("insertDatetime", &TUserGiftOpened::insertDatetime),
        field("description", &TUserGiftOpened::description),
        field("updateDatetime", &TUserGiftOpened::updateDatetime),
    }, {"userGiftId", "userId"});
    return layout;
  }
};

}  // namespace Data
