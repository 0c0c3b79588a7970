// @file Master row MRaiseCardPoint of the dice-game master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRaiseCardPoint {
  int cardId {};  // card
  int raiseType {};
  int raiseValue {};
  char insertDatetime[256] {};  // date-time text of the row's creation
  int eventId {};  // event the row belongs to
  int raisePoint {};
  char updateDatetime[256] {};  // date-time text of the row's last change
  char raiseValueName[256] {};  // display name of the raised value
};

namespace Data {

template <>
struct MasterRowLayout<MRaiseCardPoint> {
  static const TableLayout& get() {
    static const TableLayout layout("MRaiseCardPoint", {
        field("cardId", &MRaiseCardPoint::cardId),
        field("raiseType", &MRaiseCardPoint::raiseType),
        field("raiseValue", &MRaiseCardPoint::raiseValue),
        field("insertDatetime", &MRaiseCardPoint::insertDatetime),
        field("eventId", &MRaiseCardPoint::eventId),
        field("raisePoint", &MRaiseCardPoint::raisePoint),
        field("updateDatetime", &MRaiseCardPoint::updateDatetime),
        field("raiseValueName", &MRaiseCardPoint::raiseValueName),
    }, {"cardId", "raiseType", "eventId", "raisePoint"});
    return layout;
  }
};

}  // namespace Data
