// @file Master row MVoiceCondition of the voice master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one condition for a voice, linked to it by voiceId, and maps the row's columns to struct
// members for the generic table code.
struct MVoiceCondition {
  int voiceId {};
  int voiceConditionType {};
  char value[256] {};
  char description[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MVoiceCondition> {
  static const TableLayout& get() {
    // The key list is empty, so nothing here stops several rows from sharing a voiceId or even a
    // condition type.
    static const TableLayout layout("MVoiceCondition", {
        field("voiceId", &MVoiceCondition::voiceId),
        field("voiceConditionType", &MVoiceCondition::voiceConditionType),
        field("value", &MVoiceCondition::value),
        field("description", &MVoiceCondition::description),
        field("updateDatetime", &MVoiceCondition::updateDatetime),
        field("insertDatetime", &MVoiceCondition::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
