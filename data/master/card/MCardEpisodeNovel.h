// @file Master row MCardEpisodeNovel of the card master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one novel entry as a flat row and describes it through a MasterRowLayout specialization,
// so generic table code can reach the members by name and member pointer.
struct MCardEpisodeNovel {
  int cardId {};
  int limitBreakCount {};
  int novelId {};
  // 256 bytes including any terminator, four times the room of the two datetime texts below.
  char title[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCardEpisodeNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MCardEpisodeNovel", {
        field("cardId", &MCardEpisodeNovel::cardId),
        field("limitBreakCount", &MCardEpisodeNovel::limitBreakCount),
        field("novelId", &MCardEpisodeNovel::novelId),
        field("title", &MCardEpisodeNovel::title),
        field("updateDatetime", &MCardEpisodeNovel::updateDatetime),
        field("insertDatetime", &MCardEpisodeNovel::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
