// @file Master row MRaidSpecialCard of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one effect that a card has in an event at a given limit break count, and maps the columns
// to members.
struct MRaidSpecialCard {
  int cardId {};
  char insertDatetime[256] {};
  int effectType {};
  float effectValue {};
  int eventId {};
  // Left out of the layout's closing list, so rows with the same eventId, cardId, limitBreakCount
  // and effectType look alike there even when skillLevel differs.
  int skillLevel {};
  int limitBreakCount {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MRaidSpecialCard> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaidSpecialCard", {
        field("cardId", &MRaidSpecialCard::cardId),
        field("insertDatetime", &MRaidSpecialCard::insertDatetime),
        field("effectType", &MRaidSpecialCard::effectType),
        field("effectValue", &MRaidSpecialCard::effectValue),
        field("eventId", &MRaidSpecialCard::eventId),
        field("skillLevel", &MRaidSpecialCard::skillLevel),
        field("limitBreakCount", &MRaidSpecialCard::limitBreakCount),
        field("updateDatetime", &MRaidSpecialCard::updateDatetime),
    }, {"eventId", "cardId", "limitBreakCount", "effectType"});
    return layout;
  }
};

}  // namespace Data
