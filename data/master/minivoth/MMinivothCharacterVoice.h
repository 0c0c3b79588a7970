// @file Master row MMinivothCharacterVoice of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothCharacterVoice {
  int voiceId {};
  char insertDatetime[256] {};
  int minivothCharacterId {};
  int emotionType {};
  int minivothCharacterVoiceId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothCharacterVoice> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothCharacterVoice", {
        field("voiceId", &MMinivothCharacterVoice::voiceId),
        field("insertDatetime", &MMinivothCharacterVoice::insertDatetime),
        field("minivothCharacterId", &MMinivothCharacterVoice::minivothCharacterId),
        field("emotionType", &MMinivothCharacterVoice::emotionType),
        field("minivothCharacterVoiceId", &MMinivothCharacterVoice::minivothCharacterVoiceId),
        field("updateDatetime", &MMinivothCharacterVoice::updateDatetime),
    }, {"minivothCharacterVoiceId"});
    return layout;
  }
};

}  // namespace Data
