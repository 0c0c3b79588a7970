// @file Master row MPvpOpeningNovel of the PvP master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MPvpOpeningNovel {
  int endingNovelId {};
  int eventId {};
  char insertDatetime[256] {};
  int openingNovelId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MPvpOpeningNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MPvpOpeningNovel", {
        field("endingNovelId", &MPvpOpeningNovel::endingNovelId),
        field("eventId", &MPvpOpeningNovel::eventId),
        field("insertDatetime", &MPvpOpeningNovel::insertDatetime),
        field("openingNovelId", &MPvpOpeningNovel::openingNovelId),
        field("updateDatetime", &MPvpOpeningNovel::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
