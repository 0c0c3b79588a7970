// @file Master row MMinivothCharacterLevel of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterLevel {
  int level {};
  char insertDatetime[256] {};
  int exp {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterLevel> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterLevel", {
        field("level", &MMinivothCharacterLevel::level),
        field("insertDatetime", &MMinivothCharacterLevel::insertDatetime),
        field("exp", &MMinivothCharacterLevel::exp),
        field("updateDatetime", &MMinivothCharacterLevel::updateDatetime),
    }, {"level"});
    return layout;
  }
};

}  // namespace Data
