// @file Master row MQuestMiniEventJudge of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one mini event entry of a judge group, with its rate, type and value, and names the column
// behind each member.
struct MQuestMiniEventJudge {
  char insertDatetime[256] {};
  int miniEventJudgeGroupId {};
  // Listed after miniEventJudgeGroupId in the layout, so number 1 in group 5 and number 1 in group
  // 6 give different pairs, (5, 1) and (6, 1).
  int internalNo {};
  float miniEventRate {};
  char updateDatetime[256] {};
  int miniEventType {};
  int value {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestMiniEventJudge> {
  static const TableLayout& get() {
    static const TableLayout layout("MQuestMiniEventJudge", {
        field("insertDatetime", &MQuestMiniEventJudge::insertDatetime),
        field("miniEventJudgeGroupId", &MQuestMiniEventJudge::miniEventJudgeGroupId),
        field("internalNo", &MQuestMiniEventJudge::internalNo),
        field("miniEventRate", &MQuestMiniEventJudge::miniEventRate),
        field("updateDatetime", &MQuestMiniEventJudge::updateDatetime),
        field("miniEventType", &MQuestMiniEventJudge::miniEventType),
        field("value", &MQuestMiniEventJudge::value),
    }, {"miniEventJudgeGroupId", "internalNo"});
    return layout;
  }
};

}  // namespace Data
