// @file Cached user row IUserMinivothItem: one owned mini-room item, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothItem {
  int userId {};
  char insertDatetime[256] {};
  int minivothItemId {};  // MMinivothItem
  int protectionFlg {};  // 1: protected against selling
  char updateDatetime[256] {};
  char userMinivothItemId[256] {};  // the server's id of this owned item
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothItem> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothItem", {
        field("userId", &IUserMinivothItem::userId),
        field("insertDatetime", &IUserMinivothItem::insertDatetime),
        field("minivothItemId", &IUserMinivothItem::minivothItemId),
        field("protectionFlg", &IUserMinivothItem::protectionFlg),
        field("updateDatetime", &IUserMinivothItem::updateDatetime),
        field("userMinivothItemId", &IUserMinivothItem::userMinivothItemId),
    }, {"userMinivothItemId"});
    return layout;
  }
};

}  // namespace Data
