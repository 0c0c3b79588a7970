// @file Master row MWishSpecialCard of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishSpecialCard {
  int cardId {};
  char updateDatetime[256] {};
  int convergeCount {};
  int effectType {};
  float effectValue {};
  int eventId {};
  char insertDatetime[256] {};
  int limitBreakCount {};
  int skillLevel {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishSpecialCard> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishSpecialCard", {
        field("cardId", &MWishSpecialCard::cardId),
        field("updateDatetime", &MWishSpecialCard::updateDatetime),
        field("convergeCount", &MWishSpecialCard::convergeCount),
        field("effectType", &MWishSpecialCard::effectType),
        field("effectValue", &MWishSpecialCard::effectValue),
        field("eventId", &MWishSpecialCard::eventId),
        field("insertDatetime", &MWishSpecialCard::insertDatetime),
        field("limitBreakCount", &MWishSpecialCard::limitBreakCount),
        field("skillLevel", &MWishSpecialCard::skillLevel),
    }, {});
    return layout;
  }
};

}  // namespace Data
