// @file Response record of the player's status ("userStatus").
#pragma once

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
  char profileMessage[512] {};
  int badgeId { 0 };
  int maxWarehouseCardNum { 0 };
};

}  // namespace Work
