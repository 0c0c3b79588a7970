// @file Master row MRaidSpecialCard2g of the raid master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one card effect for an event, told apart more finely than in MRaidSpecialCard, and keeps
// its target value as text.
struct MRaidSpecialCard2g {
  int cardId {};
  char updateDatetime[256] {};
  // Code that needs a number must parse this, and a fresh row holds an empty string.
  char targetValue[256] {};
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
struct MasterRowLayout<MRaidSpecialCard2g> {
  static const TableLayout& get() {
    // The closing list adds skillLevel and convergeCount to the four names used by
    // MRaidSpecialCard, so (30, 5, 1, 10, 0, 2) and (30, 5, 1, 20, 0, 2) are distinct, differing
    // in skillLevel.
    static const TableLayout layout("MRaidSpecialCard2g", {
        field("cardId", &MRaidSpecialCard2g::cardId),
        field("updateDatetime", &MRaidSpecialCard2g::updateDatetime),
        field("targetValue", &MRaidSpecialCard2g::targetValue),
        field("convergeCount", &MRaidSpecialCard2g::convergeCount),
        field("effectType", &MRaidSpecialCard2g::effectType),
        field("effectValue", &MRaidSpecialCard2g::effectValue),
        field("eventId", &MRaidSpecialCard2g::eventId),
        field("insertDatetime", &MRaidSpecialCard2g::insertDatetime),
        field("limitBreakCount", &MRaidSpecialCard2g::limitBreakCount),
        field("skillLevel", &MRaidSpecialCard2g::skillLevel),
    }, {"eventId", "cardId", "limitBreakCount", "skillLevel", "convergeCount", "effectType"});
    return layout;
  }
};

}  // namespace Data
