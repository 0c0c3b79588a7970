// @file Cached user row IUserDicegameCharacterNovel: how far the player has come with one character's stories in a dice event, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDicegameCharacterNovel {
  int userId {};
  int successCount {};  // compared with the character stories' success-count conditions
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDicegameCharacterNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDicegameCharacterNovel", {
        field("userId", &IUserDicegameCharacterNovel::userId),
        field("successCount", &IUserDicegameCharacterNovel::successCount),
        field("insertDatetime", &IUserDicegameCharacterNovel::insertDatetime),
        field("eventId", &IUserDicegameCharacterNovel::eventId),
        field("updateDatetime", &IUserDicegameCharacterNovel::updateDatetime),
        field("characterId", &IUserDicegameCharacterNovel::characterId),
    }, {"userId", "eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
