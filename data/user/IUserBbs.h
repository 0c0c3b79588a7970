// @file Cached user row IUserBbs: the player's link to one board topic, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserBbs {
  int userId {};
  char bbsResponseId[64] {};  // the player's latest response in the topic
  char insertDatetime[64] {};
  char bbsTopicId[64] {};
  char lastPostDatetime[64] {};
  int topicOwnerUserId {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserBbs> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserBbs", {
        field("userId", &IUserBbs::userId),
        field("bbsResponseId", &IUserBbs::bbsResponseId),
        field("insertDatetime", &IUserBbs::insertDatetime),
        field("bbsTopicId", &IUserBbs::bbsTopicId),
        field("lastPostDatetime", &IUserBbs::lastPostDatetime),
        field("topicOwnerUserId", &IUserBbs::topicOwnerUserId),
        field("updateDatetime", &IUserBbs::updateDatetime),
    }, {"userId", "bbsTopicId"});
    return layout;
  }
};

}  // namespace Data
