// @file Master row MUserLevel of the user master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MUserLevel {
  int maxVital {};  // the level's maximum vital; the level-up panel shows the gain over the previous level
  int maxCardNum {};  // the level's card capacity; the level-up panel shows the gain
  int level {};  // player level; the key of getMUserLevel
  int deckPoint {};  // the level's deck point limit; the level-up panel shows the gain
  int exp {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MUserLevel> {
  static const TableLayout& get() {
    static const TableLayout layout("MUserLevel", {
        field("maxVital", &MUserLevel::maxVital),
        field("maxCardNum", &MUserLevel::maxCardNum),
        field("level", &MUserLevel::level),
        field("deckPoint", &MUserLevel::deckPoint),
        field("exp", &MUserLevel::exp),
        field("insertDatetime", &MUserLevel::insertDatetime),
        field("updateDatetime", &MUserLevel::updateDatetime),
    }, {"level"});
    return layout;
  }
};

}  // namespace Data
