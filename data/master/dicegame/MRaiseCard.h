// @file Master row MRaiseCard of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRaiseCard {
  int cardId {};  // card
  char insertDatetime[256] {};  // date-time text of the row's creation
  int eventId {};  // event the row belongs to
  int raiseLevelCondition {};  // raise level required
  char updateDatetime[256] {};  // date-time text of the row's last change
};

namespace Data {

template <>
struct MasterRowLayout<MRaiseCard> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaiseCard", {
        field("cardId", &MRaiseCard::cardId),
        field("insertDatetime", &MRaiseCard::insertDatetime),
        field("eventId", &MRaiseCard::eventId),
        field("raiseLevelCondition", &MRaiseCard::raiseLevelCondition),
        field("updateDatetime", &MRaiseCard::updateDatetime),
    }, {"cardId", "eventId"});
    return layout;
  }
};

}  // namespace Data
