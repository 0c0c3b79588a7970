// @file Master row MVoice of the voice master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Carries one voice line with its sound path, text and grouping types, and maps the row's columns
// to struct members for the generic table code.
struct MVoice {
  int voiceId {};
  int characterId {};
  int applyCardId {};
  int voiceCategoryType {};
  int voiceGroupType {};
  int internalNo {};
  char voicePath[256] {};
  char serif[256] {};
  char updateDatetime[64] {};
  char insertDatetime[64] {};
};

namespace Data {

template <>
struct MasterRowLayout<MVoice> {
  static const TableLayout& get() {
    // Unlike the talk tables, this layout ends in an empty key list, so no column marks two rows
    // as the same voice; the holder MVoiceData accordingly offers no set.
    static const TableLayout layout("MVoice", {
        field("voiceId", &MVoice::voiceId),
        field("characterId", &MVoice::characterId),
        field("applyCardId", &MVoice::applyCardId),
        field("voiceCategoryType", &MVoice::voiceCategoryType),
        field("voiceGroupType", &MVoice::voiceGroupType),
        field("internalNo", &MVoice::internalNo),
        field("voicePath", &MVoice::voicePath),
        field("serif", &MVoice::serif),
        field("updateDatetime", &MVoice::updateDatetime),
        field("insertDatetime", &MVoice::insertDatetime),
    }, {});
    return layout;
  }
};

}  // namespace Data
