// @file Response record of the player's status ("userStatus").
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getUserStatusFromCCDictionary, each field from the key of its name;
// copied into IUserStatus by WorkParameter::copyUserStatusParam.
struct UserStatus {
  char updateDatetime[256] {};
  int exp { 0 };
  int kizunaPoint { 0 };
  char maxVitalRecoveryTime[256] {};
  char insertDatetime[256] {};
  int tutorialStatus { 0 };
  int level { 0 };
  int userId { 0 };
  int deckPoint { 0 };
  int maxVital { 0 };
  int maxCardNum { 0 };
  // Twice the size of the other text fields: up to 511 bytes plus the terminating zero.
  char profileMessage[512] {};
  int badgeId { 0 };
  int maxWarehouseCardNum { 0 };
};

// Lists the same fields as the struct, pairing each key with a member pointer. A new field needs
// both a member and an entry here, and the key must stay spelled as the answer spells it.
template <>
struct ReplyRecordLayout<UserStatus> {
  static const RecordLayout& get() {
    // The table is shared by all callers and const, so it cannot be changed per record; it is
    // built on first use.
    static const RecordLayout layout("UserStatus", {
        field("updateDatetime", &UserStatus::updateDatetime),
        field("exp", &UserStatus::exp),
        field("kizunaPoint", &UserStatus::kizunaPoint),
        field("maxVitalRecoveryTime", &UserStatus::maxVitalRecoveryTime),
        field("insertDatetime", &UserStatus::insertDatetime),
        field("tutorialStatus", &UserStatus::tutorialStatus),
        field("level", &UserStatus::level),
        field("userId", &UserStatus::userId),
        field("deckPoint", &UserStatus::deckPoint),
        field("maxVital", &UserStatus::maxVital),
        field("maxCardNum", &UserStatus::maxCardNum),
        field("profileMessage", &UserStatus::profileMessage),
        field("badgeId", &UserStatus::badgeId),
        field("maxWarehouseCardNum", &UserStatus::maxWarehouseCardNum),
    });
    // Returning a reference is sound because the static outlives the call.
    return layout;
  }
};

}  // namespace Work
