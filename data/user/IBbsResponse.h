// @file Cached user row IBbsResponse: one response (post) in a board topic, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IBbsResponse {
  char bbsResponseId[64] {};  // the response's id, a text key
  int deleteFlg {};
  int commentDataId {};  // a fixed comment (template phrase or stamp)
  int commentType {};
  int ownerUserId {};
  char insertDatetime[64] {};
  char bbsTopicId[64] {};
  char comment[512] {};
  char postDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IBbsResponse> {
  static const TableLayout& get() {
    static const TableLayout layout("IBbsResponse", {
        field("bbsResponseId", &IBbsResponse::bbsResponseId),
        field("deleteFlg", &IBbsResponse::deleteFlg),
        field("commentDataId", &IBbsResponse::commentDataId),
        field("commentType", &IBbsResponse::commentType),
        field("ownerUserId", &IBbsResponse::ownerUserId),
        field("insertDatetime", &IBbsResponse::insertDatetime),
        field("bbsTopicId", &IBbsResponse::bbsTopicId),
        field("comment", &IBbsResponse::comment),
        field("postDatetime", &IBbsResponse::postDatetime),
        field("updateDatetime", &IBbsResponse::updateDatetime),
    }, {"bbsTopicId", "bbsResponseId"});
    return layout;
  }
};

}  // namespace Data
