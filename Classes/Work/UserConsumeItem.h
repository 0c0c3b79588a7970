// @file Response record of one consumable item the player holds.
#pragma once

#include "Classes/Work/RecordLayout.h"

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

template <>
struct ReplyRecordLayout<UserConsumeItem> {
  static const RecordLayout& get() {
    static const RecordLayout layout("UserConsumeItem", {
        field("userId", &UserConsumeItem::userId),
        field("itemId", &UserConsumeItem::itemId),
        field("count", &UserConsumeItem::count),
        field("useCount", &UserConsumeItem::useCount),
        field("insertDatetime", &UserConsumeItem::insertDatetime),
        field("updateDatetime", &UserConsumeItem::updateDatetime),
    });
    return layout;
  }
};

}  // namespace Work
