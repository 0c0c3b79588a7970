// @file Master row MTalkRoomGroupMember of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MTalkRoomGroupMember {
  int talkRoomGroupId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkRoomGroupMember> {
  static const TableLayout& get() {
    static const TableLayout layout("MTalkRoomGroupMember", {
        field("talkRoomGroupId", &MTalkRoomGroupMember::talkRoomGroupId),
        field("insertDatetime", &MTalkRoomGroupMember::insertDatetime),
        field("updateDatetime", &MTalkRoomGroupMember::updateDatetime),
        field("characterId", &MTalkRoomGroupMember::characterId),
    }, {"talkRoomGroupId", "characterId"});
    return layout;
  }
};

}  // namespace Data
