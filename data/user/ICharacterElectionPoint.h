// @file Cached user row ICharacterElectionPoint: a character's point total in one election, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct ICharacterElectionPoint {
  int point {};  // votes of the character
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<ICharacterElectionPoint> {
  static const TableLayout& get() {
    static const TableLayout layout("ICharacterElectionPoint", {
        field("point", &ICharacterElectionPoint::point),
        field("insertDatetime", &ICharacterElectionPoint::insertDatetime),
        field("eventId", &ICharacterElectionPoint::eventId),
        field("updateDatetime", &ICharacterElectionPoint::updateDatetime),
        field("characterId", &ICharacterElectionPoint::characterId),
    }, {"eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
