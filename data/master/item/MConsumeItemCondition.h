// @file Master row MConsumeItemCondition of the item master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MConsumeItemCondition {
  int itemId {};
  int itemConditionType {};  // 1 to 4
  int conditionValue {};
  char insertDatetime[64] {};
  char updateDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MConsumeItemCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("mConsumeItemCondition", {
        field("itemId", &MConsumeItemCondition::itemId),
        field("itemConditionType", &MConsumeItemCondition::itemConditionType),
        field("conditionValue", &MConsumeItemCondition::conditionValue),
        field("insertDatetime", &MConsumeItemCondition::insertDatetime),
        field("updateDatetime", &MConsumeItemCondition::updateDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
