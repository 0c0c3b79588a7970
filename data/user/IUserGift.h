// @file Gift-box row IUserGift: one gift of the server's last gift list, and its layout (the list is never read from the database).
#pragma once

#include "data/master/TableLayout.h"

struct IUserGift {
  int giftId {};
  int userId {};
  int giftType {};  // the gift's division
  int count {};
  char insertDatetime[64] {};  // creation date
  char limitDate[64] {};  // receive limit date
  char userGiftId[64] {};
  char description[256] {};  // comment
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserGift> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserGift", {
        field("giftId", &IUserGift::giftId),
        field("userId", &IUserGift::userId),
        field("giftType", &IUserGift::giftType),
        field("count", &IUserGift::count),
        field("insertDatetime", &IUserGift::insertDatetime),
        field("limitDate", &IUserGift::limitDate),
        field("userGiftId", &IUserGift::userGiftId),
        field("description", &IUserGift::description),
        field("updateDatetime", &IUserGift::updateDatetime),
    }, {"userGiftId"});
    return layout;
  }
};

}  // namespace Data
