// @file Device row ODLVothCharacterVer: the downloaded version of one mini-room character, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLVothCharacterVer {
  int minivothCharacterId {};
  int version {};
  int updateDatetime {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLVothCharacterVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLVothCharacterVer", {
        field("minivothCharacterId", &ODLVothCharacterVer::minivothCharacterId),
        unsignedWordField("version", &ODLVothCharacterVer::version),
        field("updateDatetime", &ODLVothCharacterVer::updateDatetime),
    }, {"minivothCharacterId"});
    return layout;
  }
};

}  // namespace Data
