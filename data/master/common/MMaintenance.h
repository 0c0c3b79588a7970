// @file Master row MMaintenance of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMaintenance {
  char manageComment[256] {};
  char updateDatetime[256] {};
  char apiPath[256] {};  // server request path under maintenance
  char insertDatetime[256] {};
  char description[256] {};  // explanatory text
  char outline[256] {};  // short maintenance text
  int maintenanceFlg {};  // 1 = the request path is under maintenance
  int priority {};  // display order, higher first
};

namespace Data {

template <>
struct MasterRowLayout<MMaintenance> {
  static const TableLayout& get() {
    static const TableLayout layout("MMaintenance", {
        field("manageComment", &MMaintenance::manageComment),
        field("updateDatetime", &MMaintenance::updateDatetime),
        field("apiPath", &MMaintenance::apiPath),
        field("insertDatetime", &MMaintenance::insertDatetime),
        field("description", &MMaintenance::description),
        field("outline", &MMaintenance::outline),
        field("maintenanceFlg", &MMaintenance::maintenanceFlg),
        field("priority", &MMaintenance::priority),
    }, {});
    return layout;
  }
};

}  // namespace Data
