// @file Cached user row IUserStampcard: the player's progress on one kind of stamp card, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserStampcard {
  int stampcardId {};
  int userId {};
  int totalAcquireCount {};
  char insertDatetime[64] {};
  int dayCount {};  // the day of the card reached
  char lastAcquiringDate[128] {};
  int stampcardCount {};
  char updateDatetime[64] {};
  int stampcardType {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserStampcard> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserStampcard", {
        field("stampcardId", &IUserStampcard::stampcardId),
        field("userId", &IUserStampcard::userId),
        field("totalAcquireCount", &IUserStampcard::totalAcquireCount),
        field("insertDatetime", &IUserStampcard::insertDatetime),
        field("dayCount", &IUserStampcard::dayCount),
        field("lastAcquiringDate", &IUserStampcard::lastAcquiringDate),
        field("stampcardCount", &IUserStampcard::stampcardCount),
        field("updateDatetime", &IUserStampcard::updateDatetime),
        field("stampcardType", &IUserStampcard::stampcardType),
    }, {"userId", "stampcardType"});
    return layout;
  }
};

}  // namespace Data
