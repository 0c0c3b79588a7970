// @file Master row IGuildWishBingo of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// The server's cached wish state, kept in the master database and read like a master table.
struct IGuildWishBingo {
  char feverModeEndDatetime[256] {};
  int currentBingoSheetId {};
  int bingoAchievedCount {};
  char insertDatetime[256] {};
  int eventId {};
  char updateDatetime[256] {};
  char guildId[256] {};
  int roundId {};
  int nextBingoSheetId {};
  int sheetCount {};
};

namespace Data {

template <>
struct MasterRowLayout<IGuildWishBingo> {
  static const TableLayout& get() {
    static const TableLayout layout("IGuildWishBingo", {
        field("feverModeEndDatetime", &IGuildWishBingo::feverModeEndDatetime),
        field("currentBingoSheetId", &IGuildWishBingo::currentBingoSheetId),
        field("bingoAchievedCount", &IGuildWishBingo::bingoAchievedCount),
        field("insertDatetime", &IGuildWishBingo::insertDatetime),
        field("eventId", &IGuildWishBingo::eventId),
        field("updateDatetime", &IGuildWishBingo::updateDatetime),
        field("guildId", &IGuildWishBingo::guildId),
        field("roundId", &IGuildWishBingo::roundId),
        field("nextBingoSheetId", &IGuildWishBingo::nextBingoSheetId),
        field("sheetCount", &IGuildWishBingo::sheetCount),
    }, {"eventId", "guildId"});
    return layout;
  }
};

}  // namespace Data
