// @file Cached user row IUserAccessDateCount: the player's access-day counter of one function, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserAccessDateCount {
  int userId {};
  int functionType {};
  char lastAccessDate[256] {};
  char insertDatetime[256] {};
  int dateCount {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserAccessDateCount> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserAccessDateCount", {
        field("userId", &IUserAccessDateCount::userId),
        field("functionType", &IUserAccessDateCount::functionType),
        field("lastAccessDate", &IUserAccessDateCount::lastAccessDate),
        field("insertDatetime", &IUserAccessDateCount::insertDatetime),
        field("dateCount", &IUserAccessDateCount::dateCount),
        field("updateDatetime", &IUserAccessDateCount::updateDatetime),
    }, {"userId", "functionType"});
    return layout;
  }
};

}  // namespace Data
