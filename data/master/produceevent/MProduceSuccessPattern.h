// @file Master row MProduceSuccessPattern of the produce-event master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MProduceSuccessPattern {
  int successPatternId {};
  int produceItemId {};
  float successRate {};
  float greatSuccessRate {};
  float superGreatSuccessRate {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MProduceSuccessPattern> {
  static const TableLayout& get() {
    static const TableLayout layout("MProduceSuccessPattern", {
        field("successPatternId", &MProduceSuccessPattern::successPatternId),
        field("produceItemId", &MProduceSuccessPattern::produceItemId),
        field("successRate", &MProduceSuccessPattern::successRate),
        field("greatSuccessRate", &MProduceSuccessPattern::greatSuccessRate),
        field("superGreatSuccessRate", &MProduceSuccessPattern::superGreatSuccessRate),
        field("updateDatetime", &MProduceSuccessPattern::updateDatetime),
        field("insertDatetime", &MProduceSuccessPattern::insertDatetime),
    }, {"successPatternId", "produceItemId"});
    return layout;
  }
};

}  // namespace Data
