// @file Master row MMainMissionCondition of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMainMissionCondition {
  int mainMissionId {};
  int missionConditionType {};
  int playPageId {};
  char pageMoveParam[256] {};
  char insertDatetime[256] {};
  int mainMissionConditionId {};
  char value[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMainMissionCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MMainMissionCondition", {
        field("mainMissionId", &MMainMissionCondition::mainMissionId),
        field("missionConditionType", &MMainMissionCondition::missionConditionType),
        field("playPageId", &MMainMissionCondition::playPageId),
        field("pageMoveParam", &MMainMissionCondition::pageMoveParam),
        field("insertDatetime", &MMainMissionCondition::insertDatetime),
        field("mainMissionConditionId", &MMainMissionCondition::mainMissionConditionId),
        field("value", &MMainMissionCondition::value),
        field("updateDatetime", &MMainMissionCondition::updateDatetime),
    }, {"mainMissionId", "mainMissionConditionId"});
    return layout;
  }
};

}  // namespace Data
