// @file Master row MQuestDropJudge of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one drop rate row as plain data and pairs each column name with the member that stores it,
// so the struct and its layout must change together.
struct MQuestDropJudge {
  int cardRewardId {};
  float rate {};
  char insertDatetime[256] {};
  int cardRewardType {};
  char updateDatetime[256] {};
  int questDropJudgeId {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestDropJudge> {
  static const TableLayout& get() {
    // Built on the first call and shared by later ones; the closing list puts questDropJudgeId
    // before cardRewardType, the reverse of the struct.
    static const TableLayout layout("MQuestDropJudge", {
        field("cardRewardId", &MQuestDropJudge::cardRewardId),
        field("rate", &MQuestDropJudge::rate),
        field("insertDatetime", &MQuestDropJudge::insertDatetime),
        field("cardRewardType", &MQuestDropJudge::cardRewardType),
        field("updateDatetime", &MQuestDropJudge::updateDatetime),
        field("questDropJudgeId", &MQuestDropJudge::questDropJudgeId),
    }, {"questDropJudgeId", "cardRewardType"});
    return layout;
  }
};

}  // namespace Data
