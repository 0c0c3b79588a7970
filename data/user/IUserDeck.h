// @file Cached user row IUserDeck: one deck with the card ids of its two formations, and its table layout.
#pragma once

#include <string>
#include <vector>

#include "data/master/TableLayout.h"

struct IUserDeck {
  int userId {};
  int deckNo {};  // decks are numbered from 1
  int useType {};  // 1 offence deck, 2 defence deck
  char name[256] {};  // at most 254 bytes are ever stored
  int activeFlg {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
  // Derived from the deck cards of this deck number: formation 1 and formation 2, in deck-card order.
  std::vector<std::string> mainUserCardIds;
  std::vector<std::string> subUserCardIds;
};

namespace Data {

template <>
struct MasterRowLayout<IUserDeck> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDeck", {
        field("userId", &IUserDeck::userId),
        field("deckNo", &IUserDeck::deckNo),
        field("useType", &IUserDeck::useType),
        field("name", &IUserDeck::name),
        field("activeFlg", &IUserDeck::activeFlg),
        field("insertDatetime", &IUserDeck::insertDatetime),
        field("updateDatetime", &IUserDeck::updateDatetime),
    }, {"userId", "deckNo"});
    return layout;
  }
};

}  // namespace Data
