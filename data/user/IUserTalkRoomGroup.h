// @file Cached user row IUserTalkRoomGroup: the player's state of one talk room group, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserTalkRoomGroup {
  char favoriteAddDatetime[256] {};
  int talkRoomGroupId {};
  int userId {};
  int favoriteFlg {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserTalkRoomGroup> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserTalkRoomGroup", {
        field("favoriteAddDatetime", &IUserTalkRoomGroup::favoriteAddDatetime),
        field("talkRoomGroupId", &IUserTalkRoomGroup::talkRoomGroupId),
        field("userId", &IUserTalkRoomGroup::userId),
        field("favoriteFlg", &IUserTalkRoomGroup::favoriteFlg),
        field("insertDatetime", &IUserTalkRoomGroup::insertDatetime),
        field("updateDatetime", &IUserTalkRoomGroup::updateDatetime),
    }, {"userId", "talkRoomGroupId"});
    return layout;
  }
};

}  // namespace Data
