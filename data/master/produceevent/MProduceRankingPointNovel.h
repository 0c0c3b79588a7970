// @file Master row MProduceRankingPointNovel of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceRankingPointNovel {
  int eventId {};
  int rankingPoint {};
  int novelId {};
  char novelTitle[256] {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceRankingPointNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceRankingPointNovel", {
        field("eventId", &MProduceRankingPointNovel::eventId),
        field("rankingPoint", &MProduceRankingPointNovel::rankingPoint),
        field("novelId", &MProduceRankingPointNovel::novelId),
        field("novelTitle", &MProduceRankingPointNovel::novelTitle),
        field("updateDatetime", &MProduceRankingPointNovel::updateDatetime),
        field("insertDatetime", &MProduceRankingPointNovel::insertDatetime),
    }, {"eventId", "rankingPoint"});
    return layout;
  }
};

}  // namespace Data
