// @file Master row MCharacterMissionClearCondition of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one clear condition of a character mission, with its type, its value and the page to open,
// and maps the columns to members.
struct MCharacterMissionClearCondition {
  int missionConditionType {};
  int characterMissionId {};
  char pageMoveParam[256] {};
  int playPageId {};
  char insertDatetime[256] {};
  // Text, unlike the int of the same name in MQuestMiniEventJudge, so a stored "10" has to be
  // parsed before it can be compared as a number.
  char value[256] {};
  char updateDatetime[256] {};
  int characterMissionClearConditionId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterMissionClearCondition> {
  static const TableLayout& get() {
    // The closing list puts the mission first, so conditions 1 and 2 of mission 12 read as (12, 1)
    // and (12, 2).
    static const TableLayout layout("MCharacterMissionClearCondition", {
        field("missionConditionType", &MCharacterMissionClearCondition::missionConditionType),
        field("characterMissionId", &MCharacterMissionClearCondition::characterMissionId),
        field("pageMoveParam", &MCharacterMissionClearCondition::pageMoveParam),
        field("playPageId", &MCharacterMissionClearCondition::playPageId),
        field("insertDatetime", &MCharacterMissionClearCondition::insertDatetime),
        field("value", &MCharacterMissionClearCondition::value),
        field("updateDatetime", &MCharacterMissionClearCondition::updateDatetime),
        field("characterMissionClearConditionId", &MCharacterMissionClearCondition::characterMissionClearConditionId),
    }, {"characterMissionId", "characterMissionClearConditionId"});
    // The layout is static, so this reference stays valid after the call returns.
    return layout;
  }
};

}  // namespace Data
