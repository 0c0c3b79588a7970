// @file Cached user row IUserDeckCard: one card placed in a deck, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDeckCard {
  int userId {};
  int deckNo {};
  int dispNo {};
  int lineNo {};
  int formationType {};  // 1, 2: the deck's formations; 3: the season formation; 0 is invalid
  char userCardId[64] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDeckCard> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDeckCard", {
        field("userId", &IUserDeckCard::userId),
        field("deckNo", &IUserDeckCard::deckNo),
        field("dispNo", &IUserDeckCard::dispNo),
        field("lineNo", &IUserDeckCard::lineNo),
        field("formationType", &IUserDeckCard::formationType),
        field("userCardId", &IUserDeckCard::userCardId),
        field("updateDatetime", &IUserDeckCard::updateDatetime),
        field("insertDatetime", &IUserDeckCard::insertDatetime),
    }, {"userId", "deckNo", "userCardId"});
    return layout;
  }
};

}  // namespace Data
