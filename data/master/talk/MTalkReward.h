// @file Master row MTalkReward of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one numbered reward of a talk, and maps the row's columns to struct members for the
// generic table code.
struct MTalkReward {
  char manageComment[256] {};
  int talkId {};
  int talkRoomId {};
  int count {};
  char insertDatetime[256] {};
  int rewardType {};
  int no {};
  char updateDatetime[256] {};
  int rewardId {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkReward> {
  static const TableLayout& get() {
    // The key ends in no, so a talk can hold several rewards, such as no 1 and no 2. A row with
    // the same three key values but another rewardId or count is the same reward with new content.
    static const TableLayout layout("MTalkReward", {
        field("manageComment", &MTalkReward::manageComment),
        field("talkId", &MTalkReward::talkId),
        field("talkRoomId", &MTalkReward::talkRoomId),
        field("count", &MTalkReward::count),
        field("insertDatetime", &MTalkReward::insertDatetime),
        field("rewardType", &MTalkReward::rewardType),
        field("no", &MTalkReward::no),
        field("updateDatetime", &MTalkReward::updateDatetime),
        field("rewardId", &MTalkReward::rewardId),
    }, {"talkRoomId", "talkId", "no"});
    return layout;
  }
};

}  // namespace Data
