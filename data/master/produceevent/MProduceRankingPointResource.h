// @file Master row MProduceRankingPointResource of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceRankingPointResource {
  int produceRankingPointRewardId {};
  int eventId {};
  int rankingPoint {};
  char serif1[256] {};
  char serif2[256] {};
  char serif3[256] {};
  char serif4[256] {};
  char serif5[256] {};
  int voiceId {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceRankingPointResource> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceRankingPointResource", {
        field("produceRankingPointRewardId", &MProduceRankingPointResource::produceRankingPointRewardId),
        field("eventId", &MProduceRankingPointResource::eventId),
        field("rankingPoint", &MProduceRankingPointResource::rankingPoint),
        field("serif1", &MProduceRankingPointResource::serif1),
        field("serif2", &MProduceRankingPointResource::serif2),
        field("serif3", &MProduceRankingPointResource::serif3),
        field("serif4", &MProduceRankingPointResource::serif4),
        field("serif5", &MProduceRankingPointResource::serif5),
        field("voiceId", &MProduceRankingPointResource::voiceId),
        field("updateDatetime", &MProduceRankingPointResource::updateDatetime),
        field("insertDatetime", &MProduceRankingPointResource::insertDatetime),
    }, {"produceRankingPointRewardId"});
    return layout;
  }
};

}  // namespace Data
