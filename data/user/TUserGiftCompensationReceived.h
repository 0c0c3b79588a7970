// @file Gift-box row TUserGiftCompensationReceived: a received compensation gift, and its layout (never read from the database).
#pragma once

#include "data/master/TableLayout.h"

struct TUserGiftCompensationReceived {
  int userId {};
  int userCompesationGiftId {};  // MGiftCompensation id, spelled so
  int giftId {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<TUserGiftCompensationReceived> {
  static const TableLayout& get() {
    static const TableLayout layout("TUserGiftCompensationReceived", {
        field("userId", &TUserGiftCompensationReceived::userId),
        field("userCompesationGiftId", &TUserGiftCompensationReceived::userCompesationGiftId),
        field("giftId", &TUserGiftCompensationReceived::giftId),
        field("insertDatetime", &TUserGiftCompensationReceived::insertDatetime),
        field("updateDatetime", &TUserGiftCompensationReceived::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
