// @file Master row MMinivothGimmick of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothGimmick {
  int minivothGimmickId {};
  int minivothGimmickCategoryId {};
  int gimmickTargetType {};
  char name[256] {};
  char ccbiName[256] {};  // name of a layout file
  int hideShadowFlg {};
  int gimmickRarityType {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothGimmick", {
        field("minivothGimmickId", &MMinivothGimmick::minivothGimmickId),
        field("minivothGimmickCategoryId", &MMinivothGimmick::minivothGimmickCategoryId),
        field("gimmickTargetType", &MMinivothGimmick::gimmickTargetType),
        field("name", &MMinivothGimmick::name),
        field("ccbiName", &MMinivothGimmick::ccbiName),
        field("hideShadowFlg", &MMinivothGimmick::hideShadowFlg),
        field("gimmickRarityType", &MMinivothGimmick::gimmickRarityType),
        field("insertDatetime", &MMinivothGimmick::insertDatetime),
        field("updateDatetime", &MMinivothGimmick::updateDatetime),
    }, {"minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
