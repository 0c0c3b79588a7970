// @file Device row ODLCharacterVer: the downloaded version of one character picture set, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLCharacterVer {
  int characterId {};
  int costumeType {};
  int poseType {};
  int version {};
  int updateDatetime {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLCharacterVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLCharacterVer", {
        field("characterId", &ODLCharacterVer::characterId),
        field("costumeType", &ODLCharacterVer::costumeType),
        field("poseType", &ODLCharacterVer::poseType),
        unsignedWordField("version", &ODLCharacterVer::version),
        field("updateDatetime", &ODLCharacterVer::updateDatetime),
    }, {"characterId", "costumeType", "poseType"});
    return layout;
  }
};

}  // namespace Data
