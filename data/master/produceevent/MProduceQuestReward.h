// @file Master row MProduceQuestReward of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceQuestReward {
  int eventId {};
  int produceQuestId {};
  int memoriesLevel {};
  int exp {};
  int coin {};
  int vital {};
  float cardDropRate {};
  int produceQuestDropCardGroupId {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceQuestReward> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceQuestReward", {
        field("eventId", &MProduceQuestReward::eventId),
        field("produceQuestId", &MProduceQuestReward::produceQuestId),
        field("memoriesLevel", &MProduceQuestReward::memoriesLevel),
        field("exp", &MProduceQuestReward::exp),
        field("coin", &MProduceQuestReward::coin),
        field("vital", &MProduceQuestReward::vital),
        field("cardDropRate", &MProduceQuestReward::cardDropRate),
        field("produceQuestDropCardGroupId", &MProduceQuestReward::produceQuestDropCardGroupId),
        field("updateDatetime", &MProduceQuestReward::updateDatetime),
        field("insertDatetime", &MProduceQuestReward::insertDatetime),
    }, {"eventId", "produceQuestId", "memoriesLevel"});
    return layout;
  }
};

}  // namespace Data
