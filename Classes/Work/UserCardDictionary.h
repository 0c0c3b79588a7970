// @file Response record of one card-collection entry.
#pragma once

namespace Work {

// Decoded by WorkParameter::getUserCardDictionaryFromCCDictionary; copied into
// IUserCardDictionary by WorkParameter::copyUserCardDictionaryParam.
struct UserCardDictionary {
  int cardId { 0 };
  int userId { 0 };
  char insertDatetime[256] {};
  int limitBreakCount { 0 };
  char updateDatetime[256] {};
  int characterId { 0 };
  int finalMaxCardBelovedCount { 0 };
  int cardBelovedPointMax { 0 };
};

}  // namespace Work
