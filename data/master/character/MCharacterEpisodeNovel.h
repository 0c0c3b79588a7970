// @file Master row MCharacterEpisodeNovel of the character master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one episode row and ties each member to a column name through a layout that generic table
// code can find by row type. Members start as zero or empty text, so a column that is never filled
// reads as 0 or "".
struct MCharacterEpisodeNovel {
  int novelId {};
  char title[256] {};
  int limen {};
  int characterEpisodeConditionType {};
  int characterId {};
  // Both date-time texts have 256 bytes here, against 64 in the face and parameter rows, so do not
  // copy them into those smaller buffers unchecked.
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterEpisodeNovel> {
  static const TableLayout& get() {
    static const TableLayout layout("MCharacterEpisodeNovel", {
        field("novelId", &MCharacterEpisodeNovel::novelId),
        field("title", &MCharacterEpisodeNovel::title),
        field("limen", &MCharacterEpisodeNovel::limen),
        field("characterEpisodeConditionType", &MCharacterEpisodeNovel::characterEpisodeConditionType),
        field("characterId", &MCharacterEpisodeNovel::characterId),
        field("updateDatetime", &MCharacterEpisodeNovel::updateDatetime),
        field("insertDatetime", &MCharacterEpisodeNovel::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
