// @file Master row MQuestArea of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Describes one quest area inside a chapter, mostly as identifiers that point to bosses, enemies,
// rewards and burst groups held elsewhere, and maps them to columns.
struct MQuestArea {
  int questAreaType {};
  char backgroundImagePath[256] {};
  char updateDatetime[256] {};
  int seqNo {};
  char insertDatetime[256] {};
  int miniEventJudgeGroupId {};
  int questEnemyGroupId {};
  int chapterType {};
  int questAreaId {};
  int totalTapCount {};
  int burstOpenGroupId {};
  // Shares its name with a column of MQuestChapterBurstGroup, where several rows can carry the
  // same group value.
  int chapterBurstGroupId {};
  int questAreaNormalRewardGroupId {};
  // Corresponds by name to the column listed for MQuestBoss. Nothing in this row guarantees that
  // such a boss exists, so a lookup has to cope with no match.
  int questBossId {};
  int chapterId {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestArea> {
  static const TableLayout& get() {
    // The final list includes chapterType as well as chapterId, so areas (1, 1, 7) and (1, 2, 7)
    // count as different combinations even though chapter and area numbers agree.
    static const TableLayout layout("MQuestArea", {
        field("questAreaType", &MQuestArea::questAreaType),
        field("backgroundImagePath", &MQuestArea::backgroundImagePath),
        field("updateDatetime", &MQuestArea::updateDatetime),
        field("seqNo", &MQuestArea::seqNo),
        field("insertDatetime", &MQuestArea::insertDatetime),
        field("miniEventJudgeGroupId", &MQuestArea::miniEventJudgeGroupId),
        field("questEnemyGroupId", &MQuestArea::questEnemyGroupId),
        field("chapterType", &MQuestArea::chapterType),
        field("questAreaId", &MQuestArea::questAreaId),
        field("totalTapCount", &MQuestArea::totalTapCount),
        field("burstOpenGroupId", &MQuestArea::burstOpenGroupId),
        field("chapterBurstGroupId", &MQuestArea::chapterBurstGroupId),
        field("questAreaNormalRewardGroupId", &MQuestArea::questAreaNormalRewardGroupId),
        field("questBossId", &MQuestArea::questBossId),
        field("chapterId", &MQuestArea::chapterId),
    }, {"chapterId", "chapterType", "questAreaId"});
    return layout;
  }
};

}  // namespace Data
