// @file Cached user row IUserConsumeItemExpire: one stock of an expiring item, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserConsumeItemExpire {
  int itemId {};
  int userId {};
  char expireDatetime[256] {};  // end of validity, API date-time text
  int parentItemId {};  // the item kind the stock is shown and counted under
  int count {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserConsumeItemExpire> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserConsumeItemExpire", {
        field("itemId", &IUserConsumeItemExpire::itemId),
        field("userId", &IUserConsumeItemExpire::userId),
        field("expireDatetime", &IUserConsumeItemExpire::expireDatetime),
        field("parentItemId", &IUserConsumeItemExpire::parentItemId),
        field("count", &IUserConsumeItemExpire::count),
        field("insertDatetime", &IUserConsumeItemExpire::insertDatetime),
        field("updateDatetime", &IUserConsumeItemExpire::updateDatetime),
    }, {"userId", "itemId", "expireDatetime"});
    return layout;
  }
};

}  // namespace Data
