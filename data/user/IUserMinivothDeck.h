// @file Cached user row IUserMinivothDeck: one mini character placed in one of the player's mini-room decks, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothDeck {
  int deckNo {};
  int userId {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothDeckFrameType {};  // the kind of deck frame the character occupies
  int leaderFlg {};  // 1: the deck's leader
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothDeck> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothDeck", {
        field("deckNo", &IUserMinivothDeck::deckNo),
        field("userId", &IUserMinivothDeck::userId),
        field("insertDatetime", &IUserMinivothDeck::insertDatetime),
        field("minivothCharacterId", &IUserMinivothDeck::minivothCharacterId),
        field("minivothDeckFrameType", &IUserMinivothDeck::minivothDeckFrameType),
        field("leaderFlg", &IUserMinivothDeck::leaderFlg),
        field("updateDatetime", &IUserMinivothDeck::updateDatetime),
    }, {"userId", "deckNo"});
    return layout;
  }
};

}  // namespace Data
