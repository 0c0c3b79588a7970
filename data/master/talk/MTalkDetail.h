// @file Master row MTalkDetail of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MTalkDetail {
  int selectNo {};  // position of the line within its talk; order of the talk index lists
  int talkId {};  // second part of the talk index key
  int talkRoomId {};  // first part of the talk index key
  char insertDatetime[64] {};
  char talkValue[512] {};  // the line's content
  char updateDatetime[64] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MTalkDetail", {
        field("selectNo", &MTalkDetail::selectNo),
        field("talkId", &MTalkDetail::talkId),
        field("talkRoomId", &MTalkDetail::talkRoomId),
        field("insertDatetime", &MTalkDetail::insertDatetime),
        field("talkValue", &MTalkDetail::talkValue),
        field("updateDatetime", &MTalkDetail::updateDatetime),
        field("characterId", &MTalkDetail::characterId),
    }, {"talkRoomId", "talkId", "selectNo"});
    return layout;
  }
};

}  // namespace Data
