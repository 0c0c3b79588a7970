// @file Device row ODLCardVer: the downloaded version of one card's pictures, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLCardVer {
  int cardId {};
  int version {};
  int updateDatetime {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLCardVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLCardVer", {
        field("cardId", &ODLCardVer::cardId),
        unsignedWordField("version", &ODLCardVer::version),
        field("updateDatetime", &ODLCardVer::updateDatetime),
    }, {"cardId"});
    return layout;
  }
};

}  // namespace Data
