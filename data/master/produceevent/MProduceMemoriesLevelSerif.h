// @file Master row MProduceMemoriesLevelSerif of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesLevelSerif {
  int eventId {};
  int produceQuestId {};
  int memoriesLevel {};
  int internalNumber {};
  char serif[256] {};
  int selfType {};
  int faceType {};
  char emotionType[256] {};
  char actionType[256] {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceMemoriesLevelSerif> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesLevelSerif", {
        field("eventId", &MProduceMemoriesLevelSerif::eventId),
        field("produceQuestId", &MProduceMemoriesLevelSerif::produceQuestId),
        field("memoriesLevel", &MProduceMemoriesLevelSerif::memoriesLevel),
        field("internalNumber", &MProduceMemoriesLevelSerif::internalNumber),
        field("serif", &MProduceMemoriesLevelSerif::serif),
        field("selfType", &MProduceMemoriesLevelSerif::selfType),
        field("faceType", &MProduceMemoriesLevelSerif::faceType),
        field("emotionType", &MProduceMemoriesLevelSerif::emotionType),
        field("actionType", &MProduceMemoriesLevelSerif::actionType),
        field("updateDatetime", &MProduceMemoriesLevelSerif::updateDatetime),
        field("insertDatetime", &MProduceMemoriesLevelSerif::insertDatetime),
    }, {"eventId", "produceQuestId", "memoriesLevel", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
