// @file Master row MProduceSpecialCard of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceSpecialCard {
  int cardId {};
  char updateDatetime[256] {};
  int convergeCount {};
  int effectType {};
  int effectValue {};
  int eventId {};
  char insertDatetime[256] {};
  int limitBreakCount {};
  int successType {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceSpecialCard> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceSpecialCard", {
        field("cardId", &MProduceSpecialCard::cardId),
        field("updateDatetime", &MProduceSpecialCard::updateDatetime),
        field("convergeCount", &MProduceSpecialCard::convergeCount),
        field("effectType", &MProduceSpecialCard::effectType),
        field("effectValue", &MProduceSpecialCard::effectValue),
        field("eventId", &MProduceSpecialCard::eventId),
        field("insertDatetime", &MProduceSpecialCard::insertDatetime),
        field("limitBreakCount", &MProduceSpecialCard::limitBreakCount),
        field("successType", &MProduceSpecialCard::successType),
    }, {"cardId", "convergeCount", "effectType", "eventId", "limitBreakCount", "successType"});
    return layout;
  }
};

}  // namespace Data
