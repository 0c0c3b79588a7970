// @file Master row MEventMissionClearCondition of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventMissionClearCondition {
  int missionConditionType {};
  int playPageId {};
  char pageMoveParam[256] {};
  char insertDatetime[256] {};
  int eventMissionClearConditionId {};
  int eventMissionId {};
  char value[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventMissionClearCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventMissionClearCondition", {
        field("missionConditionType", &MEventMissionClearCondition::missionConditionType),
        field("playPageId", &MEventMissionClearCondition::playPageId),
        field("pageMoveParam", &MEventMissionClearCondition::pageMoveParam),
        field("insertDatetime", &MEventMissionClearCondition::insertDatetime),
        field("eventMissionClearConditionId", &MEventMissionClearCondition::eventMissionClearConditionId),
        field("eventMissionId", &MEventMissionClearCondition::eventMissionId),
        field("value", &MEventMissionClearCondition::value),
        field("updateDatetime", &MEventMissionClearCondition::updateDatetime),
    }, {"eventMissionId", "eventMissionClearConditionId"});
    return layout;
  }
};

}  // namespace Data
