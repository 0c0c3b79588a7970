// @file Master row MDailyMissionCondition of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MDailyMissionCondition {
  int missionConditionType {};
  int playPageId {};
  char pageMoveParam[256] {};
  int dailyMissionId {};
  char insertDatetime[256] {};
  char value[256] {};
  int dailyMissionConditionId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MDailyMissionCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MDailyMissionCondition", {
        field("missionConditionType", &MDailyMissionCondition::missionConditionType),
        field("playPageId", &MDailyMissionCondition::playPageId),
        field("pageMoveParam", &MDailyMissionCondition::pageMoveParam),
        field("dailyMissionId", &MDailyMissionCondition::dailyMissionId),
        field("insertDatetime", &MDailyMissionCondition::insertDatetime),
        field("value", &MDailyMissionCondition::value),
        field("dailyMissionConditionId", &MDailyMissionCondition::dailyMissionConditionId),
        field("updateDatetime", &MDailyMissionCondition::updateDatetime),
    }, {"dailyMissionId", "dailyMissionConditionId"});
    return layout;
  }
};

}  // namespace Data
