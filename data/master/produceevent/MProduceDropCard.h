// @file Master row MProduceDropCard of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceDropCard {
  int produceQuestDropCardGroupId {};
  int internalNumber {};
  int cardId {};
  float dropRate {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceDropCard> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceDropCard", {
        field("produceQuestDropCardGroupId", &MProduceDropCard::produceQuestDropCardGroupId),
        field("internalNumber", &MProduceDropCard::internalNumber),
        field("cardId", &MProduceDropCard::cardId),
        field("dropRate", &MProduceDropCard::dropRate),
        field("updateDatetime", &MProduceDropCard::updateDatetime),
        field("insertDatetime", &MProduceDropCard::insertDatetime),
    }, {"produceQuestDropCardGroupId", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
