// @file Master row MQuestEnemy of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one enemy row, with its image path as text, and maps its five columns to members through a
// layout that is built once.
struct MQuestEnemy {
  int questEnemyId {};
  char insertDatetime[256] {};
  char imagePath[256] {};
  int questEnemyGroupId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestEnemy> {
  static const TableLayout& get() {
    // The closing list starts with questEnemyGroupId, so enemies 1 and 2 of group 4 read as (4, 1)
    // and (4, 2).
    static const TableLayout layout("MQuestEnemy", {
        field("questEnemyId", &MQuestEnemy::questEnemyId),
        field("insertDatetime", &MQuestEnemy::insertDatetime),
        field("imagePath", &MQuestEnemy::imagePath),
        field("questEnemyGroupId", &MQuestEnemy::questEnemyGroupId),
        field("updateDatetime", &MQuestEnemy::updateDatetime),
    }, {"questEnemyGroupId", "questEnemyId"});
    return layout;
  }
};

}  // namespace Data
