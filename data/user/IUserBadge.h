// @file Cached user row IUserBadge: a badge the player holds, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserBadge {
  int userId {};
  int badgeId {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  char acquiredBadgeDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserBadge> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserBadge", {
        field("userId", &IUserBadge::userId),
        field("badgeId", &IUserBadge::badgeId),
        field("insertDatetime", &IUserBadge::insertDatetime),
        field("updateDatetime", &IUserBadge::updateDatetime),
        field("acquiredBadgeDatetime", &IUserBadge::acquiredBadgeDatetime),
    }, {"userId", "badgeId"});
    return layout;
  }
};

}  // namespace Data
