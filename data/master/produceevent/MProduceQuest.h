// @file Master row MProduceQuest of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceQuest {
  int eventId {};
  int produceQuestId {};
  int characterId {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceQuest> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceQuest", {
        field("eventId", &MProduceQuest::eventId),
        field("produceQuestId", &MProduceQuest::produceQuestId),
        field("characterId", &MProduceQuest::characterId),
        field("updateDatetime", &MProduceQuest::updateDatetime),
        field("insertDatetime", &MProduceQuest::insertDatetime),
    }, {"eventId", "produceQuestId"});
    return layout;
  }
};

}  // namespace Data
