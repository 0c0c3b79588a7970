// @file Response record of one gift in the player's gift box.
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getUserGiftFromCCDictionary, each field from the key of its name;
// copied into IUserGift by WorkParameter::copyUserGiftParam.
struct UserGift {
  int giftId { 0 };
  int userId { 0 };
  int giftType { 0 };
  int count { 0 };
  char insertDatetime[256] {};
  char limitDate[256] {};
  char userGiftId[256] {};
  char description[256] {};
  char updateDatetime[256] {};
};

template <>
struct ReplyRecordLayout<UserGift> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserGift", {
        field("giftId", &UserGift::giftId),
        field("userId", &UserGift::userId),
        field("giftType", &UserGift::giftType),
        field("count", &UserGift::count),
        field("insertDatetime", &UserGift::insertDatetime),
        field("limitDate", &UserGift::limitDate),
        field("userGiftId", &UserGift::userGiftId),
        field("description", &UserGift::description),
        field("updateDatetime", &UserGift::updateDatetime),
    });
    return layout;
  }
};

}  // namespace Work
