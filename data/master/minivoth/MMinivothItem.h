// @file Master row MMinivothItem of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothItem {
  int minivothItemId {};
  int minivothItemSkillId {};
  int lovePoint {};
  int friendshipPoint {};
  int minivothItemType1 {};
  int minivothItemType2 {};
  int minivothItemType3 {};
  char insertDatetime[256] {};
  int rate {};
  int trustPoint {};
  char updateDatetime[256] {};
  char name[256] {};
  int canNotSellFlg {};
  int soldPrice {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothItem> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothItem", {
        field("minivothItemId", &MMinivothItem::minivothItemId),
        field("minivothItemSkillId", &MMinivothItem::minivothItemSkillId),
        field("lovePoint", &MMinivothItem::lovePoint),
        field("friendshipPoint", &MMinivothItem::friendshipPoint),
        field("minivothItemType1", &MMinivothItem::minivothItemType1),
        field("minivothItemType2", &MMinivothItem::minivothItemType2),
        field("minivothItemType3", &MMinivothItem::minivothItemType3),
        field("insertDatetime", &MMinivothItem::insertDatetime),
        field("rate", &MMinivothItem::rate),
        field("trustPoint", &MMinivothItem::trustPoint),
        field("updateDatetime", &MMinivothItem::updateDatetime),
        field("name", &MMinivothItem::name),
        field("canNotSellFlg", &MMinivothItem::canNotSellFlg),
        field("soldPrice", &MMinivothItem::soldPrice),
    }, {"minivothItemId"});
    return layout;
  }
};

}  // namespace Data
