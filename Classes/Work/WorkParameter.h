// @file The response-record decoders: the four field primitives, the record decoders and the copies into cached user rows.
#pragma once

#include <string>

#include "Classes/Work/APIEntryGet.h"
#include "Classes/Work/APIRegistUser.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/UserAccountShiftDto.h"
#include "Classes/Work/UserCard.h"
#include "Classes/Work/UserCardDictionary.h"
#include "Classes/Work/UserCharacter.h"
#include "Classes/Work/UserConsumeItem.h"
#include "Classes/Work/UserGift.h"
#include "Classes/Work/UserMoney.h"
#include "Classes/Work/UserStatus.h"
#include "Classes/Work/UserWarning.h"

class CCDictionary;
class CCObject;
struct IUserCard;
struct IUserCardDictionary;
struct IUserCharacter;
struct IUserConsumeItem;
struct IUserGift;
struct IUserMoney;
struct IUserStatus;

namespace Work {

// Server replies never fail to decode. The primitives read one value of a reply (or none, for
// an absent key) leniently; a decoder fills its record by the record's description
// (ReplyRecordLayout, read by RecordReader), does nothing when the dictionary or the record is
// null, and ignores keys it does not know. A copy moves the fields that the record and the
// cached user row of the same kind both name (RecordRowCopy) and leaves the row's other fields
// as they were.
class WorkParameter {
 public:
  // ---- field primitives; `key` only names the value in diagnostics and may be null ----
  // Absent, null and containers: -1. Text: its leading decimal integer (0 without digits).
  // Number: its integer part. Boolean: 1 or 0.
  static int getIntFromCCObject(CCObject* value, const char* key);
  // Text: false for "", "0" and "false". Number: its integer part is not 0. Else false.
  static bool getBoolFromCCObject(CCObject* value, const char* key);
  // Text: read as a real. Number: its value. Boolean: 1 or 0. Else 0.
  static float getFloatFromCCObject(CCObject* value, const char* key);
  // Text: itself. Number: its integer part in decimal. Boolean: "true" or "false". Else "".
  static std::string getStringFromCCObject(CCObject* value, const char* key);

  // ---- the common part of every reply ----
  static void getApiCommonResponseFromCCDictionary(CCDictionary* source, ApiCommonResponse* out);

  // ---- session records ----
  static void getAPIRegistUserFromCCDictionary(CCDictionary* source, APIRegistUser* out);
  static void getAPIEntryGetParamFromCCDictionary(CCDictionary* source, APIEntryGet* out);
  static void getUserAccountShiftDtoFromCCDictionary(CCDictionary* source, UserAccountShiftDto* out);
  static void getUserWarningFromCCDictionary(CCDictionary* source, UserWarning* out);

  // ---- user records and their copies into the cached rows ----
  static void getUserStatusFromCCDictionary(CCDictionary* source, UserStatus* out);
  static void getUserMoneyFromCCDictionary(CCDictionary* source, UserMoney* out);
  static void getUserCardFromCCDictionary(CCDictionary* source, UserCard* out);
  static void getUserCardDictionaryFromCCDictionary(CCDictionary* source, UserCardDictionary* out);
  static void getUserCharacterFromCCDictionary(CCDictionary* source, UserCharacter* out);
  static void getUserConsumeItemFromCCDictionary(CCDictionary* source, UserConsumeItem* out);
  static void getUserGiftFromCCDictionary(CCDictionary* source, UserGift* out);

  static void copyUserStatusParam(IUserStatus* row, const UserStatus* record);
  static void copyUserMoneyParam(IUserMoney* row, const UserMoney* record);
  static void copyUserCardParam(IUserCard* row, const UserCard* record);
  static void copyUserCardDictionaryParam(IUserCardDictionary* row, const UserCardDictionary* record);
  static void copyUserCharacterParam(IUserCharacter* row, const UserCharacter* record);
  static void copyUserConsumeItemParam(IUserConsumeItem* row, const UserConsumeItem* record);
  static void copyUserGiftParam(IUserGift* row, const UserGift* record);
  // The quest, quest-card-reward and mini-room rows (IUserQuest, TUserQuestCardReward,
  // IUserMinivoth*) get their copies here when those cached tables exist.
};

}  // namespace Work
