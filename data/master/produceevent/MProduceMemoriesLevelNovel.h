// @file Master row MProduceMemoriesLevelNovel of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesLevelNovel {
  int novelId {};
  char novelTitle[256] {};
  char insertDatetime[256] {};
  int memoriesLevel {};
  int produceQuestId {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceMemoriesLevelNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesLevelNovel", {
        field("novelId", &MProduceMemoriesLevelNovel::novelId),
        field("novelTitle", &MProduceMemoriesLevelNovel::novelTitle),
        field("insertDatetime", &MProduceMemoriesLevelNovel::insertDatetime),
        field("memoriesLevel", &MProduceMemoriesLevelNovel::memoriesLevel),
        field("produceQuestId", &MProduceMemoriesLevelNovel::produceQuestId),
        field("eventId", &MProduceMemoriesLevelNovel::eventId),
        field("updateDatetime", &MProduceMemoriesLevelNovel::updateDatetime),
    }, {"memoriesLevel", "produceQuestId", "eventId"});
    return layout;
  }
};

}  // namespace Data
