// @file Master row IUserWish of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// The server's cached wish state, kept in the master database and read like a master table.
struct IUserWish {
  char updateDatetime[256] {};
  int userId {};
  int storedRoulette {};
  char insertDatetime[256] {};
  int encountEventType {};
  int eventId {};
  int eventTargetValue {};
  int currentGauge {};
  int pvpTargetUserId {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserWish> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserWish", {
        field("updateDatetime", &IUserWish::updateDatetime),
        field("userId", &IUserWish::userId),
        field("storedRoulette", &IUserWish::storedRoulette),
        field("insertDatetime", &IUserWish::insertDatetime),
        field("encountEventType", &IUserWish::encountEventType),
        field("eventId", &IUserWish::eventId),
        field("eventTargetValue", &IUserWish::eventTargetValue),
        field("currentGauge", &IUserWish::currentGauge),
        field("pvpTargetUserId", &IUserWish::pvpTargetUserId),
    }, {"eventId", "userId"});
    return layout;
  }
};

}  // namespace Data
