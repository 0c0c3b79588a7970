// @file Device row ODLVothInteriorVer: the downloaded version of one mini-room interior, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLVothInteriorVer {
  int minivothInteriorId {};
  int version {};
  int updateDatetime {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLVothInteriorVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLVothInteriorVer", {
        field("minivothInteriorId", &ODLVothInteriorVer::minivothInteriorId),
        unsignedWordField("version", &ODLVothInteriorVer::version),
        field("updateDatetime", &ODLVothInteriorVer::updateDatetime),
    }, {"minivothInteriorId"});
    return layout;
  }
};

}  // namespace Data
