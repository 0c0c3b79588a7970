// @file Cached user row IUserDicegameChallenge: the dice challenge the player met on a square (one per player and event), and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserDicegameChallenge {
  int massId {};
  int userId {};
  char insertDatetime[256] {};
  int statusType {};  // the challenge's status code as the server sends it
  int dicegameMapId {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserDicegameChallenge> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserDicegameChallenge", {
        field("massId", &IUserDicegameChallenge::massId),
        field("userId", &IUserDicegameChallenge::userId),
        field("insertDatetime", &IUserDicegameChallenge::insertDatetime),
        field("statusType", &IUserDicegameChallenge::statusType),
        field("dicegameMapId", &IUserDicegameChallenge::dicegameMapId),
        field("eventId", &IUserDicegameChallenge::eventId),
        field("updateDatetime", &IUserDicegameChallenge::updateDatetime),
    }, {"userId", "eventId"});
    return layout;
  }
};

}  // namespace Data
