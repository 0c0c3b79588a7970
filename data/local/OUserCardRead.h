// @file Device row OUserCardRead (table oUserCardRead): a card at one evolution stage the player has seen, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OUserCardRead {
  int characterId {};
  int cardId {};
  int limitBreakCount {};
};

namespace Data {

template <>
struct MasterRowLayout<OUserCardRead> {
  static const TableLayout& get() {
    static const TableLayout layout("oUserCardRead", {
        field("characterId", &OUserCardRead::characterId),
        field("cardId", &OUserCardRead::cardId),
        field("limitBreakCount", &OUserCardRead::limitBreakCount),
    }, {"cardId", "limitBreakCount"});
    return layout;
  }
};

}  // namespace Data
