// @file Cached user row IUserCharacterElectionPoint: the points the player has given one character in one election, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserCharacterElectionPoint {
  int userId {};
  int point {};  // votes given
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserCharacterElectionPoint> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserCharacterElectionPoint", {
        field("userId", &IUserCharacterElectionPoint::userId),
        field("point", &IUserCharacterElectionPoint::point),
        field("insertDatetime", &IUserCharacterElectionPoint::insertDatetime),
        field("eventId", &IUserCharacterElectionPoint::eventId),
        field("updateDatetime", &IUserCharacterElectionPoint::updateDatetime),
        field("characterId", &IUserCharacterElectionPoint::characterId),
    }, {"userId", "eventId", "characterId"});
    return layout;
  }
};

}  // namespace Data
