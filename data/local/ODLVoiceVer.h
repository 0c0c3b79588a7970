// @file Device row ODLVoiceVer: the downloaded version of one voice group of a character, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLVoiceVer {
  int voiceGroupType {};
  int version {};
  int updateDatetime {};
  int characterId {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLVoiceVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLVoiceVer", {
        field("voiceGroupType", &ODLVoiceVer::voiceGroupType),
        unsignedWordField("version", &ODLVoiceVer::version),
        field("updateDatetime", &ODLVoiceVer::updateDatetime),
        field("characterId", &ODLVoiceVer::characterId),
    }, {"voiceGroupType", "characterId"});
    return layout;
  }
};

}  // namespace Data
