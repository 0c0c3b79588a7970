// @file Master row MProduceMemoriesLevelRangeImg of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceMemoriesLevelRangeImg {
  int eventId {};
  int produceQuestId {};
  int fromMemoriesLevel {};
  int toMemoriesLevel {};
  char backgroundImagePath[256] {};
  int costumeType {};
  int poseType {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceMemoriesLevelRangeImg> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceMemoriesLevelRangeImg", {
        field("eventId", &MProduceMemoriesLevelRangeImg::eventId),
        field("produceQuestId", &MProduceMemoriesLevelRangeImg::produceQuestId),
        field("fromMemoriesLevel", &MProduceMemoriesLevelRangeImg::fromMemoriesLevel),
        field("toMemoriesLevel", &MProduceMemoriesLevelRangeImg::toMemoriesLevel),
        field("backgroundImagePath", &MProduceMemoriesLevelRangeImg::backgroundImagePath),
        field("costumeType", &MProduceMemoriesLevelRangeImg::costumeType),
        field("poseType", &MProduceMemoriesLevelRangeImg::poseType),
        field("updateDatetime", &MProduceMemoriesLevelRangeImg::updateDatetime),
        field("insertDatetime", &MProduceMemoriesLevelRangeImg::insertDatetime),
    }, {"eventId", "produceQuestId", "fromMemoriesLevel", "toMemoriesLevel"});
    return layout;
  }
};

}  // namespace Data
