// @file Master row MGvgSpecialCard of the guild-battle master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one card's effect for a battle event as plain data, together with the column map through
// which MGvgData's table handles it.
struct MGvgSpecialCard {
  int cardId {};
  char updateDatetime[64] {};
  int convergeCount {};
  int effectType {};
  // The one fractional column; the other numbers in the row are whole.
  float effectValue {};
  int eventId {};
  char insertDatetime[64] {};
  int limitBreakCount {};
  int skillLevel {};
};

namespace Data {

template <>
struct MasterRowLayout<MGvgSpecialCard> {
  static const TableLayout& get() {
    // Names and member pointers must stay paired, since a wrong member of the same type would
    // still compile. No key columns are listed, and MGvgData offers no set operation.
    static const TableLayout layout("MGvgSpecialCard", {
        field("cardId", &MGvgSpecialCard::cardId),
        field("updateDatetime", &MGvgSpecialCard::updateDatetime),
        field("convergeCount", &MGvgSpecialCard::convergeCount),
        field("effectType", &MGvgSpecialCard::effectType),
        field("effectValue", &MGvgSpecialCard::effectValue),
        field("eventId", &MGvgSpecialCard::eventId),
        field("insertDatetime", &MGvgSpecialCard::insertDatetime),
        field("limitBreakCount", &MGvgSpecialCard::limitBreakCount),
        field("skillLevel", &MGvgSpecialCard::skillLevel),
    }, {});
    return layout;
  }
};

}  // namespace Data
