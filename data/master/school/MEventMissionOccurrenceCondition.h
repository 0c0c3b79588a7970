// @file Master row MEventMissionOccurrenceCondition of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventMissionOccurrenceCondition {
  char insertDatetime[256] {};
  int eventMissionId {};
  int occurrenceConditionEventMissionId {};
  char updateDatetime[256] {};
  int eventMissionOccurrenceConditionId {};
};

namespace Data {

template <>
struct MasterRowLayout<MEventMissionOccurrenceCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventMissionOccurrenceCondition", {
        field("insertDatetime", &MEventMissionOccurrenceCondition::insertDatetime),
        field("eventMissionId", &MEventMissionOccurrenceCondition::eventMissionId),
        field("occurrenceConditionEventMissionId", &MEventMissionOccurrenceCondition::occurrenceConditionEventMissionId),
        field("updateDatetime", &MEventMissionOccurrenceCondition::updateDatetime),
        field("eventMissionOccurrenceConditionId", &MEventMissionOccurrenceCondition::eventMissionOccurrenceConditionId),
    }, {"eventMissionId", "eventMissionOccurrenceConditionId"});
    return layout;
  }
};

}  // namespace Data
