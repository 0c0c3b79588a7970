// @file Master row MMissionConditionType of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMissionConditionType {
  int missionConditionType {};
  char conditionText[256] {};
  char insertDatetime[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMissionConditionType> {
  static const TableLayout& get() {
    static const TableLayout layout("MMissionConditionType", {
        field("missionConditionType", &MMissionConditionType::missionConditionType),
        field("conditionText", &MMissionConditionType::conditionText),
        field("insertDatetime", &MMissionConditionType::insertDatetime),
        field("updateDatetime", &MMissionConditionType::updateDatetime),
    }, {"missionConditionType"});
    return layout;
  }
};

}  // namespace Data
