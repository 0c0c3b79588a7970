// @file Master row MWishOpeningNovel of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MWishOpeningNovel {
  int openingNovelId {};
  char insertDatetime[256] {};
  int endingNovelId {};
  int eventId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MWishOpeningNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MWishOpeningNovel", {
        field("openingNovelId", &MWishOpeningNovel::openingNovelId),
        field("insertDatetime", &MWishOpeningNovel::insertDatetime),
        field("endingNovelId", &MWishOpeningNovel::endingNovelId),
        field("eventId", &MWishOpeningNovel::eventId),
        field("updateDatetime", &MWishOpeningNovel::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
