// @file Cached user row IBbsTopic: one community board topic, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IBbsTopic {
  int deleteFlg {};
  int TopicType {};
  char title[128] {};
  int ownerUserId {};
  char insertDatetime[64] {};
  char bbsTopicId[64] {};  // the topic's id, a text key
  int postCount {};
  char lastPostDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IBbsTopic> {
  static const TableLayout& get() {
    static const TableLayout layout("IBbsTopic", {
        field("deleteFlg", &IBbsTopic::deleteFlg),
        field("TopicType", &IBbsTopic::TopicType),
        field("title", &IBbsTopic::title),
        field("ownerUserId", &IBbsTopic::ownerUserId),
        field("insertDatetime", &IBbsTopic::insertDatetime),
        field("bbsTopicId", &IBbsTopic::bbsTopicId),
        field("postCount", &IBbsTopic::postCount),
        field("lastPostDatetime", &IBbsTopic::lastPostDatetime),
        field("updateDatetime", &IBbsTopic::updateDatetime),
    }, {"bbsTopicId"});
    return layout;
  }
};

}  // namespace Data
