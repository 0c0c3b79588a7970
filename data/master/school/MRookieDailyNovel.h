// @file Master row MRookieDailyNovel of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MRookieDailyNovel {
  int novelId {};
  int accessDayNo {};
  char insertDatetime[256] {};
  char title[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MRookieDailyNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MRookieDailyNovel", {
        field("novelId", &MRookieDailyNovel::novelId),
        field("accessDayNo", &MRookieDailyNovel::accessDayNo),
        field("insertDatetime", &MRookieDailyNovel::insertDatetime),
        field("title", &MRookieDailyNovel::title),
        field("updateDatetime", &MRookieDailyNovel::updateDatetime),
    }, {"accessDayNo"});
    return layout;
  }
};

}  // namespace Data
