// @file Device row ODLVothGimmickVer: the downloaded version of one mini-room gimmick, and its layout.
#pragma once

#include "data/local/DeviceFields.h"
#include "data/master/TableLayout.h"

struct ODLVothGimmickVer {
  int minivothGimmickId {};
  int version {};
  int updateDatetime {};
};

namespace Data {

template <>
struct MasterRowLayout<ODLVothGimmickVer> {
  static const TableLayout& get() {
    static const TableLayout layout("ODLVothGimmickVer", {
        field("minivothGimmickId", &ODLVothGimmickVer::minivothGimmickId),
        unsignedWordField("version", &ODLVothGimmickVer::version),
        field("updateDatetime", &ODLVothGimmickVer::updateDatetime),
    }, {"minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
