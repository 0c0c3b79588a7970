// @file Master row MDailyNovel of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDailyNovel {
  char targetDate[256] {};
  int novelId {};
  char title[256] {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MDailyNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MDailyNovel", {
        field("targetDate", &MDailyNovel::targetDate),
        field("novelId", &MDailyNovel::novelId),
        field("title", &MDailyNovel::title),
        field("insertDatetime", &MDailyNovel::insertDatetime),
        field("updateDatetime", &MDailyNovel::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
