// @file Response record of one consumable item the player holds.
#pragma once

namespace Work {

// Decoded by WorkParameter::getUserConsumeItemFromCCDictionary, each field from the key of its
// name; copied into IUserConsumeItem by WorkParameter::copyUserConsumeItemParam.
struct UserConsumeItem {
  int userId { 0 };
  int itemId { 0 };
  int count { 0 };
  int useCount { 0 };
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

}  // namespace Work
