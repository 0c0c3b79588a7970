// @file Master row MQuestGachaMerchantJudge of the quest master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds the rate of one gacha within a judge group and pairs each column name with the member that
// stores it.
struct MQuestGachaMerchantJudge {
  int gachaId {};
  char insertDatetime[256] {};
  // A float among ints and char arrays, so field() has to accept member pointers of different
  // types within one layout list.
  float questGachaRate {};
  int questGachaJudgeGroupId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MQuestGachaMerchantJudge> {
  static const TableLayout& get() {
    static const TableLayout layout("MQuestGachaMerchantJudge", {
        field("gachaId", &MQuestGachaMerchantJudge::gachaId),
        field("insertDatetime", &MQuestGachaMerchantJudge::insertDatetime),
        field("questGachaRate", &MQuestGachaMerchantJudge::questGachaRate),
        field("questGachaJudgeGroupId", &MQuestGachaMerchantJudge::questGachaJudgeGroupId),
        field("updateDatetime", &MQuestGachaMerchantJudge::updateDatetime),
    }, {"questGachaJudgeGroupId", "gachaId"});
    return layout;
  }
};

}  // namespace Data
