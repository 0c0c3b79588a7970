// @file Master row MProduceMemoriesLevel of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesLevel {
  int eventId {};
  int produceQuestId {};
  int memoriesLevel {};
  int memoriesGage {};
  int successPatternId {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceMemoriesLevel> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesLevel", {
        field("eventId", &MProduceMemoriesLevel::eventId),
        field("produceQuestId", &MProduceMemoriesLevel::produceQuestId),
        field("memoriesLevel", &MProduceMemoriesLevel::memoriesLevel),
        field("memoriesGage", &MProduceMemoriesLevel::memoriesGage),
        field("successPatternId", &MProduceMemoriesLevel::successPatternId),
        field("updateDatetime", &MProduceMemoriesLevel::updateDatetime),
        field("insertDatetime", &MProduceMemoriesLevel::insertDatetime),
    }, {"eventId", "produceQuestId", "memoriesLevel"});
    return layout;
  }
};

}  // namespace Data
