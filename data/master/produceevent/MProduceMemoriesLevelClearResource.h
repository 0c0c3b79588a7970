// @file Master row MProduceMemoriesLevelClearResource of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesLevelClearResource {
  int eventId {};
  int produceQuestId {};
  int memoriesLevel {};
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
struct MasterRowLayout<MProduceMemoriesLevelClearResource> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesLevelClearResource", {
        field("eventId", &MProduceMemoriesLevelClearResource::eventId),
        field("produceQuestId", &MProduceMemoriesLevelClearResource::produceQuestId),
        field("memoriesLevel", &MProduceMemoriesLevelClearResource::memoriesLevel),
        field("serif1", &MProduceMemoriesLevelClearResource::serif1),
        field("serif2", &MProduceMemoriesLevelClearResource::serif2),
        field("serif3", &MProduceMemoriesLevelClearResource::serif3),
        field("serif4", &MProduceMemoriesLevelClearResource::serif4),
        field("serif5", &MProduceMemoriesLevelClearResource::serif5),
        field("voiceId", &MProduceMemoriesLevelClearResource::voiceId),
        field("updateDatetime", &MProduceMemoriesLevelClearResource::updateDatetime),
        field("insertDatetime", &MProduceMemoriesLevelClearResource::insertDatetime),
    }, {"eventId", "produceQuestId", "memoriesLevel"});
    return layout;
  }
};

}  // namespace Data
