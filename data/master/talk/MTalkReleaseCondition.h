// @file Master row MTalkReleaseCondition of the talk master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one condition attached to a talk, and gives the generic table code its column names,
// member pointers and key columns.
struct MTalkReleaseCondition {
  int talkId {};
  int talkRoomId {};
  char insertDatetime[256] {};
  char conditionValue[256] {};
  int talkReleaseConditionType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MTalkReleaseCondition> {
  static const TableLayout& get() {
    // The condition type is part of the key, so one talk can have several conditions as long as
    // their types differ; conditionValue is outside the key and is held as text for each type.
    static const TableLayout layout("MTalkReleaseCondition", {
        field("talkId", &MTalkReleaseCondition::talkId),
        field("talkRoomId", &MTalkReleaseCondition::talkRoomId),
        field("insertDatetime", &MTalkReleaseCondition::insertDatetime),
        field("conditionValue", &MTalkReleaseCondition::conditionValue),
        field("talkReleaseConditionType", &MTalkReleaseCondition::talkReleaseConditionType),
        field("updateDatetime", &MTalkReleaseCondition::updateDatetime),
    }, {"talkRoomId", "talkId", "talkReleaseConditionType"});
    return layout;
  }
};

}  // namespace Data
