// @file Master row MProduceMemoriesReward of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesReward {
  int eventId {};
  int produceQuestId {};
  int communicationType {};
  int successType {};
  int memoriesGage {};
  int rankingPoint {};
  float highTensionModeRate {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceMemoriesReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesReward", {
        field("eventId", &MProduceMemoriesReward::eventId),
        field("produceQuestId", &MProduceMemoriesReward::produceQuestId),
        field("communicationType", &MProduceMemoriesReward::communicationType),
        field("successType", &MProduceMemoriesReward::successType),
        field("memoriesGage", &MProduceMemoriesReward::memoriesGage),
        field("rankingPoint", &MProduceMemoriesReward::rankingPoint),
        field("highTensionModeRate", &MProduceMemoriesReward::highTensionModeRate),
        field("updateDatetime", &MProduceMemoriesReward::updateDatetime),
        field("insertDatetime", &MProduceMemoriesReward::insertDatetime),
    }, {"eventId", "produceQuestId", "communicationType", "successType"});
    return layout;
  }
};

}  // namespace Data
