// @file Master row MPvpNpcDeckCard of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one card entry of an NPC deck as a flat row, with a layout through which templates can
// reach its columns by name.
struct MPvpNpcDeckCard {
  int cardId {};
  int dispNo {};
  int level {};
  char insertDatetime[256] {};
  int npcId {};
  // Stored as an int, not a bool; a default-built row holds 0.
  int kizunaBurstFlg {};
  int limitBreakCount {};
  int skillLevel {};
  int formationType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpNpcDeckCard> {
  static const TableLayout& get() {
    // npcId is also a column of MPvpNpc, but the layout declares no link between the two tables,
    // so matching rows is left to the code that reads them.
    static const TableLayout layout("MPvpNpcDeckCard", {
        field("cardId", &MPvpNpcDeckCard::cardId),
        field("dispNo", &MPvpNpcDeckCard::dispNo),
        field("level", &MPvpNpcDeckCard::level),
        field("insertDatetime", &MPvpNpcDeckCard::insertDatetime),
        field("npcId", &MPvpNpcDeckCard::npcId),
        field("kizunaBurstFlg", &MPvpNpcDeckCard::kizunaBurstFlg),
        field("limitBreakCount", &MPvpNpcDeckCard::limitBreakCount),
        field("skillLevel", &MPvpNpcDeckCard::skillLevel),
        field("formationType", &MPvpNpcDeckCard::formationType),
        field("updateDatetime", &MPvpNpcDeckCard::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
