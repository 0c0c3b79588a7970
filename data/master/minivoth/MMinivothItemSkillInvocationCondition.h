// @file Master row MMinivothItemSkillInvocationCondition of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothItemSkillInvocationCondition {
  int minivothItemSkillId {};
  int skillInvocationConditionType {};
  int internalNo {};
  char conditionValue[256] {};
  char updateDatetime[256] {};
  char insertDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothItemSkillInvocationCondition> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothItemSkillInvocationCondition", {
        field("minivothItemSkillId", &MMinivothItemSkillInvocationCondition::minivothItemSkillId),
        field("skillInvocationConditionType", &MMinivothItemSkillInvocationCondition::skillInvocationConditionType),
        field("internalNo", &MMinivothItemSkillInvocationCondition::internalNo),
        field("conditionValue", &MMinivothItemSkillInvocationCondition::conditionValue),
        field("updateDatetime", &MMinivothItemSkillInvocationCondition::updateDatetime),
        field("insertDatetime", &MMinivothItemSkillInvocationCondition::insertDatetime),
    }, {"minivothItemSkillId", "skillInvocationConditionType", "internalNo"});
    return layout;
  }
};

}  // namespace Data
