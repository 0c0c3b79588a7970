// @file Master row MCharacterMissionOccurrenceCondition of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCharacterMissionOccurrenceCondition {
  int characterMissionId {};
  int occurrenceConditionMissionId {};
  char insertDatetime[256] {};
  int occurrenceMissionType {};
  char updateDatetime[256] {};
  int characterMissionOccurrenceConditionId {};
};

namespace Data {

template <>
struct MasterRowLayout<MCharacterMissionOccurrenceCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MCharacterMissionOccurrenceCondition", {
        field("characterMissionId", &MCharacterMissionOccurrenceCondition::characterMissionId),
        field("occurrenceConditionMissionId", &MCharacterMissionOccurrenceCondition::occurrenceConditionMissionId),
        field("insertDatetime", &MCharacterMissionOccurrenceCondition::insertDatetime),
        field("occurrenceMissionType", &MCharacterMissionOccurrenceCondition::occurrenceMissionType),
        field("updateDatetime", &MCharacterMissionOccurrenceCondition::updateDatetime),
        field("characterMissionOccurrenceConditionId", &MCharacterMissionOccurrenceCondition::characterMissionOccurrenceConditionId),
    }, {"characterMissionId", "characterMissionOccurrenceConditionId"});
    return layout;
  }
};

}  // namespace Data
