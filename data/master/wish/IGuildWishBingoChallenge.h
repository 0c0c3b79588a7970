// @file Master row IGuildWishBingoChallenge of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// The server's cached wish state, kept in the master database and read like a master table.
struct IGuildWishBingoChallenge {
  int targetValue {};
  char insertDatetime[256] {};
  int value {};
  int eventId {};
  char updateDatetime[256] {};
  char guildId[256] {};
  int wishBingoChallengeType {};
};

namespace Data {

template <>
struct MasterRowLayout<IGuildWishBingoChallenge> {
  static const TableLayout& get() {
    static const TableLayout layout("IGuildWishBingoChallenge", {
        field("targetValue", &IGuildWishBingoChallenge::targetValue),
        field("insertDatetime", &IGuildWishBingoChallenge::insertDatetime),
        field("value", &IGuildWishBingoChallenge::value),
        field("eventId", &IGuildWishBingoChallenge::eventId),
        field("updateDatetime", &IGuildWishBingoChallenge::updateDatetime),
        field("guildId", &IGuildWishBingoChallenge::guildId),
        field("wishBingoChallengeType", &IGuildWishBingoChallenge::wishBingoChallengeType),
    }, {"eventId", "guildId"});
    return layout;
  }
};

}  // namespace Data
