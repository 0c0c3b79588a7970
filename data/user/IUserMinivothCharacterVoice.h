// @file Cached user row IUserMinivothCharacterVoice: one unlocked mini-character voice, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct IUserMinivothCharacterVoice {
  int userId {};
  char insertDatetime[256] {};
  int minivothCharacterVoiceId {};  // MMinivothCharacterVoice
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<IUserMinivothCharacterVoice> {
  static const TableLayout& get() {
    static const TableLayout layout("IUserMinivothCharacterVoice", {
        field("userId", &IUserMinivothCharacterVoice::userId),
        field("insertDatetime", &IUserMinivothCharacterVoice::insertDatetime),
        field("minivothCharacterVoiceId", &IUserMinivothCharacterVoice::minivothCharacterVoiceId),
        field("updateDatetime", &IUserMinivothCharacterVoice::updateDatetime),
    }, {"userId", "minivothCharacterVoiceId"});
    return layout;
  }
};

}  // namespace Data
