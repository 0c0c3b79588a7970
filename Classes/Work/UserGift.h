// @file Response record of one gift in the player's gift box.
#pragma once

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

}  // namespace Work
