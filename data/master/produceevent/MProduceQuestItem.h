// @file Master row MProduceQuestItem of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceQuestItem {
  int produceItemId {};
  int eventId {};
  int produceItemType {};
  int itemId {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceQuestItem> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceQuestItem", {
        field("produceItemId", &MProduceQuestItem::produceItemId),
        field("eventId", &MProduceQuestItem::eventId),
        field("produceItemType", &MProduceQuestItem::produceItemType),
        field("itemId", &MProduceQuestItem::itemId),
        field("updateDatetime", &MProduceQuestItem::updateDatetime),
        field("insertDatetime", &MProduceQuestItem::insertDatetime),
    }, {"produceItemId"});
    return layout;
  }
};

}  // namespace Data
