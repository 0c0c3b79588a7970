// @file Master row of the cards that give an effect in an event's dice game, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDicegameSpecialCard {
  int cardId {};  // card
  int convergeCount {};
  int effectType {};
  float effectValue {};  // bonus value
  int eventId {};  // event the row belongs to
  char insertDatetime[256] {};  // date-time text of the row's creation
  int limitBreakCount {};
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MDicegameSpecialCard> {
  static const TableLayout& get() {
    static const TableLayout layout("MDicegameSpecialCard", {
        field("cardId", &MDicegameSpecialCard::cardId),
        field("convergeCount", &MDicegameSpecialCard::convergeCount),
        field("effectType", &MDicegameSpecialCard::effectType),
        field("effectValue", &MDicegameSpecialCard::effectValue),
        field("eventId", &MDicegameSpecialCard::eventId),
        field("insertDatetime", &MDicegameSpecialCard::insertDatetime),
        field("limitBreakCount", &MDicegameSpecialCard::limitBreakCount),
        field("updateDatetime", &MDicegameSpecialCard::updateDatetime),
    }, {"cardId", "convergeCount", "eventId", "limitBreakCount"});
    return layout;
  }
};

}  // namespace Data
