// @file Device row OMyPageLogTime: when the home page last logged one kind of event, and its layout.
#pragma once

#include "data/master/TableLayout.h"

struct OMyPageLogTime {
  int logType {};
  int logDatetime {};  // game seconds
};

namespace Data {

template <>
struct MasterRowLayout<OMyPageLogTime> {
  static const TableLayout& get() {
    static const TableLayout layout("OMyPageLogTime", {
        field("logType", &OMyPageLogTime::logType),
        field("logDatetime", &OMyPageLogTime::logDatetime),
    }, {"logType"});
    return layout;
  }
};

}  // namespace Data
