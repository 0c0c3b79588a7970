// @file Cached user row IUserMinivothGimmick: one gimmick (action) unlocked for a mini character, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothGimmick {
  int userId {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothGimmickId {};  // MMinivothGimmick
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothGimmick> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothGimmick", {
        field("userId", &IUserMinivothGimmick::userId),
        field("insertDatetime", &IUserMinivothGimmick::insertDatetime),
        field("minivothCharacterId", &IUserMinivothGimmick::minivothCharacterId),
        field("minivothGimmickId", &IUserMinivothGimmick::minivothGimmickId),
        field("updateDatetime", &IUserMinivothGimmick::updateDatetime),
    }, {"userId", "minivothCharacterId", "minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
