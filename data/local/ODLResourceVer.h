// @file Device row ODLResourceVer: the version of one downloaded resource kind on this device, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLResourceVer {
  int resouceType {};  // resource kind: 1 master data, 2 images, 3 sounds, 4 layouts, 8 school map, 11 mini room
  int version {};  // -1 after a reset of the master data
  int updateDatetime {};  // game seconds of the last write
};

namespace Data {

template <>
struct MasterRowLayout<ODLResourceVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLResourceVer", {
        field("resouceType", &ODLResourceVer::resouceType),
        unsignedWordField("version", &ODLResourceVer::version),
        field("updateDatetime", &ODLResourceVer::updateDatetime),
    }, {"resouceType"});
    return layout;
  }
};

}  // namespace Data
