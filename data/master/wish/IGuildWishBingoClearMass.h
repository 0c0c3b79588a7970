// @file Master row IGuildWishBingoClearMass of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// The server's cached wish state, kept in the master database and read like a master table.
struct IGuildWishBingoClearMass {
  int massNo {};
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  char guildId[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IGuildWishBingoClearMass> {
  static const TableLayout& get() {
    static const TableLayout layout("IGuildWishBingoClearMass", {
        field("massNo", &IGuildWishBingoClearMass::massNo),
        field("insertDatetime", &IGuildWishBingoClearMass::insertDatetime),
        field("eventId", &IGuildWishBingoClearMass::eventId),
        field("updateDatetime", &IGuildWishBingoClearMass::updateDatetime),
        field("guildId", &IGuildWishBingoClearMass::guildId),
    }, {"eventId", "guildId"});
    return layout;
  }
};

}  // namespace Data
