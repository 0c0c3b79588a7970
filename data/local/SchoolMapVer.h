// @file Device row SchoolMapVer: the school map's login record on this device, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct SchoolMapVer {
  int dataId {};  // the school map screens use 1
  bool loginFlg {};  // the player has entered the school map
  bool timeChangePopupcheckFlg {};  // the time-change notice is not to be shown again
  int updateDatetime {};  // game seconds of the last entry
};

namespace Data {

template <>
struct MasterRowLayout<SchoolMapVer> {
  static const TableLayout& get() {
    static const TableLayout layout("SchoolMapVer", {
        field("dataId", &SchoolMapVer::dataId),
        field("loginFlg", &SchoolMapVer::loginFlg),
        field("timeChangePopupcheckFlg", &SchoolMapVer::timeChangePopupcheckFlg),
        field("updateDatetime", &SchoolMapVer::updateDatetime),
    }, {"dataId"});
    return layout;
  }
};

}  // namespace Data
