// @file Master row MTalkRoom of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one talk room with its group, type and active period, and maps the row's columns to
// struct members for the generic table code.
struct MTalkRoom {
  int talkRoomGroupId {};
  char activeStartDatetime[256] {};
  int talkRoomId {};
  char activeEndDatetime[256] {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int talkRoomType {};
  int version {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkRoom> {
  static const TableLayout& get() {
    // The room id alone is the key. The group id is a plain column, so a room belongs to one group
    // at a time, and a row with a known room id and another group id moves that room.
    static const TableLayout layout("MTalkRoom", {
        field("talkRoomGroupId", &MTalkRoom::talkRoomGroupId),
        field("activeStartDatetime", &MTalkRoom::activeStartDatetime),
        field("talkRoomId", &MTalkRoom::talkRoomId),
        field("activeEndDatetime", &MTalkRoom::activeEndDatetime),
        field("insertDatetime", &MTalkRoom::insertDatetime),
        field("updateDatetime", &MTalkRoom::updateDatetime),
        field("talkRoomType", &MTalkRoom::talkRoomType),
        field("version", &MTalkRoom::version),
    }, {"talkRoomId"});
    return layout;
  }
};

}  // namespace Data
