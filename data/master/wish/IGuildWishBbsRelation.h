// @file Master row IGuildWishBbsRelation of the wish-event tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// The server's cached wish state, kept in the master database and read like a master table.
struct IGuildWishBbsRelation {
  char insertDatetime[256] {};
  char bbsTopicId[256] {};
  char updateDatetime[256] {};
  char guildId[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IGuildWishBbsRelation> {
  static const TableLayout& get() {
    static const TableLayout layout("IGuildWishBbsRelation", {
        field("insertDatetime", &IGuildWishBbsRelation::insertDatetime),
        field("bbsTopicId", &IGuildWishBbsRelation::bbsTopicId),
        field("updateDatetime", &IGuildWishBbsRelation::updateDatetime),
        field("guildId", &IGuildWishBbsRelation::guildId),
    }, {"guildId"});
    return layout;
  }
};

}  // namespace Data
