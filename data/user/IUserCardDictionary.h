// @file Cached user row IUserCardDictionary: one card kind at one evolution stage in the player's album, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Each evolution stage of a card kind is a row of its own, so the stage is part of the key.
struct IUserCardDictionary {
  int cardId {};
  int userId {};
  char insertDatetime[64] {};
  int limitBreakCount {};
  char updateDatetime[64] {};
  int characterId {};
  int finalMaxCardBelovedCount {};
  int cardBelovedPointMax {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCardDictionary> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCardDictionary", {
        field("cardId", &IUserCardDictionary::cardId),
        field("userId", &IUserCardDictionary::userId),
        field("insertDatetime", &IUserCardDictionary::insertDatetime),
        field("limitBreakCount", &IUserCardDictionary::limitBreakCount),
        field("updateDatetime", &IUserCardDictionary::updateDatetime),
        field("characterId", &IUserCardDictionary::characterId),
        field("finalMaxCardBelovedCount", &IUserCardDictionary::finalMaxCardBelovedCount),
        field("cardBelovedPointMax", &IUserCardDictionary::cardBelovedPointMax),
    }, {"userId", "cardId", "limitBreakCount"});
    return layout;
  }
};

}  // namespace Data
