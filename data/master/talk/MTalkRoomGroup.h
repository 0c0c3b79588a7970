// @file Master row MTalkRoomGroup of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one group of talk rooms with its name and image paths, and maps the row's columns to
// struct members for the generic table code.
struct MTalkRoomGroup {
  int talkRoomGroupId {};
  int talkRoomGroupType {};
  // Text is stored inside the row, not behind pointers: the five 256-byte arrays take 1280 bytes
  // per group, and each starts as an empty string.
  char talkRoomGroupBackgroundImagePath[256] {};
  char talkRoomGroupName[256] {};
  char insertDatetime[256] {};
  char talkRoomGroupIconImagePath[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkRoomGroup> {
  static const TableLayout& get() {
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const TableLayout layout("MTalkRoomGroup", {
        field("talkRoomGroupId", &MTalkRoomGroup::talkRoomGroupId),
        field("talkRoomGroupType", &MTalkRoomGroup::talkRoomGroupType),
        field("talkRoomGroupBackgroundImagePath", &MTalkRoomGroup::talkRoomGroupBackgroundImagePath),
        field("talkRoomGroupName", &MTalkRoomGroup::talkRoomGroupName),
        field("insertDatetime", &MTalkRoomGroup::insertDatetime),
        field("talkRoomGroupIconImagePath", &MTalkRoomGroup::talkRoomGroupIconImagePath),
        field("updateDatetime", &MTalkRoomGroup::updateDatetime),
    }, {"talkRoomGroupId"});
    return layout;
  }
};

}  // namespace Data
