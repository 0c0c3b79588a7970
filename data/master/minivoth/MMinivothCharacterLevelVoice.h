// @file Master row MMinivothCharacterLevelVoice of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterLevelVoice {
  int internalNumber {};
  int level {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int minivothCharacterVoiceId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterLevelVoice> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterLevelVoice", {
        field("internalNumber", &MMinivothCharacterLevelVoice::internalNumber),
        field("level", &MMinivothCharacterLevelVoice::level),
        field("insertDatetime", &MMinivothCharacterLevelVoice::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterLevelVoice::minivothCharacterId),
        field("minivothCharacterVoiceId", &MMinivothCharacterLevelVoice::minivothCharacterVoiceId),
        field("updateDatetime", &MMinivothCharacterLevelVoice::updateDatetime),
    }, {"internalNumber", "level", "minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
