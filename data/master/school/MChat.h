// @file Master row MChat of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MChat {
  int chatGroupId {};
  int chatId {};
  int internalNumber {};
  int placeId {};
  char insertDatetime[256] {};
  int normalTimeZoneId {};
  int faceType {};
  int poseType {};
  int costumeType {};
  char updateDatetime[256] {};
  int characterId {};
  int serifGroupId {};
};

namespace Data {

template <>
struct MasterRowLayout<MChat> {
  static const TableLayout& get() {
    static const TableLayout layout("MChat", {
        field("chatGroupId", &MChat::chatGroupId),
        field("chatId", &MChat::chatId),
        field("internalNumber", &MChat::internalNumber),
        field("placeId", &MChat::placeId),
        field("insertDatetime", &MChat::insertDatetime),
        field("normalTimeZoneId", &MChat::normalTimeZoneId),
        field("faceType", &MChat::faceType),
        field("poseType", &MChat::poseType),
        field("costumeType", &MChat::costumeType),
        field("updateDatetime", &MChat::updateDatetime),
        field("characterId", &MChat::characterId),
        field("serifGroupId", &MChat::serifGroupId),
    }, {"chatId"});
    return layout;
  }
};

}  // namespace Data
