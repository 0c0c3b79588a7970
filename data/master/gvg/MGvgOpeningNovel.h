// @file Master row MGvgOpeningNovel of the guild-battle master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGvgOpeningNovel {
  int openingNovelId {};  // story shown at the event's start
  char insertDatetime[256] {};
  int endingNovelId {};  // story shown at the event's end
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MGvgOpeningNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MGvgOpeningNovel", {
        field("openingNovelId", &MGvgOpeningNovel::openingNovelId),
        field("insertDatetime", &MGvgOpeningNovel::insertDatetime),
        field("endingNovelId", &MGvgOpeningNovel::endingNovelId),
        field("eventId", &MGvgOpeningNovel::eventId),
        field("updateDatetime", &MGvgOpeningNovel::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
