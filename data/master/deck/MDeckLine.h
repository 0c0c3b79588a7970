// @file Master row MDeckLine of the deck line master table, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDeckLine {
  int lineNo {};  // deck line number
  char insertDatetime[256] {};
  float skillInvocationRateCoefficient {};  // factor on the skill invocation rate of cards in that line
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MDeckLine> {
  static const TableLayout& get() {
    static const TableLayout layout("MDeckLine", {
        field("lineNo", &MDeckLine::lineNo),
        field("insertDatetime", &MDeckLine::insertDatetime),
        field("skillInvocationRateCoefficient", &MDeckLine::skillInvocationRateCoefficient),
        field("updateDatetime", &MDeckLine::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
