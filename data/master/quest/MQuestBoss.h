// @file Master row MQuestBoss of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one quest boss with its attack, hit points, image and name, and maps the row to its
// columns.
struct MQuestBoss {
  int attack {};
  int hitPoint {};
  char insertDatetime[256] {};
  char imagePath[256] {};
  // The value an MQuestArea row carries under the same name to refer to its boss.
  int questBossId {};
  int questRewardGroupId {};
  char updateDatetime[256] {};
  char bossName[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestBoss> {
  static const TableLayout& get() {
    // Only questBossId is in the final list; questRewardGroupId is an ordinary column there, so
    // two bosses may name the same reward group.
    static const TableLayout layout("MQuestBoss", {
        field("attack", &MQuestBoss::attack),
        field("hitPoint", &MQuestBoss::hitPoint),
        field("insertDatetime", &MQuestBoss::insertDatetime),
        field("imagePath", &MQuestBoss::imagePath),
        field("questBossId", &MQuestBoss::questBossId),
        field("questRewardGroupId", &MQuestBoss::questRewardGroupId),
        field("updateDatetime", &MQuestBoss::updateDatetime),
        field("bossName", &MQuestBoss::bossName),
    }, {"questBossId"});
    return layout;
  }
};

}  // namespace Data
