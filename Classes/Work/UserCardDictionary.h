// @file Response record of one card-collection entry.
#pragma once

#include "Classes/Work/RecordLayout.h"

namespace Work {

// Decoded by WorkParameter::getUserCardDictionaryFromCCDictionary; copied into
// IUserCardDictionary by WorkParameter::copyUserCardDictionaryParam.
struct UserCardDictionary {
  // Every field has an initialiser, so a record reads as zeros and empty strings until something
  // is decoded into it.
  int cardId { 0 };
  int userId { 0 };
  char insertDatetime[256] {};
  int limitBreakCount { 0 };
  char updateDatetime[256] {};
  int characterId { 0 };
  int finalMaxCardBelovedCount { 0 };
  int cardBelovedPointMax { 0 };
};

// Ties the record type to its field table; a member added to the struct alone stays out of the
// table.
template <>
struct ReplyRecordLayout<UserCardDictionary> {
  static const RecordLayout& get() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls skip the construction.
    static const RecordLayout layout("UserCardDictionary", {
        field("cardId", &UserCardDictionary::cardId),
        field("userId", &UserCardDictionary::userId),
        field("insertDatetime", &UserCardDictionary::insertDatetime),
        field("limitBreakCount", &UserCardDictionary::limitBreakCount),
        field("updateDatetime", &UserCardDictionary::updateDatetime),
        field("characterId", &UserCardDictionary::characterId),
        field("finalMaxCardBelovedCount", &UserCardDictionary::finalMaxCardBelovedCount),
        field("cardBelovedPointMax", &UserCardDictionary::cardBelovedPointMax),
    });
    return layout;
  }
};

}  // namespace Work
