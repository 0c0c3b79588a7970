// @file Master row MCommonTimeRange of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

// Holds one time range with its type, use type and numeric bounds, and maps each member to its
// column. Nothing here requires startTime to be below endTime, so code that reads a range must not
// assume it.
struct MCommonTimeRange {
  char manageComment[256] {};
  int timeRangeType {};
  // Bound with plain field, not with gameTimeField as in MCalculationApply, so this number is not
  // declared as converted date-time text.
  int endTime {};
  int timeRangeId {};
  char insertDatetime[256] {};
  int startTime {};
  int timeRangeUseType {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MCommonTimeRange> {
  static const TableLayout& get() {
    // timeRangeId is also named in the second list at the end, so a renamed column has to be
    // changed in both places.
    static const TableLayout layout("MCommonTimeRange", {
        field("manageComment", &MCommonTimeRange::manageComment),
        field("timeRangeType", &MCommonTimeRange::timeRangeType),
        field("endTime", &MCommonTimeRange::endTime),
        field("timeRangeId", &MCommonTimeRange::timeRangeId),
        field("insertDatetime", &MCommonTimeRange::insertDatetime),
        field("startTime", &MCommonTimeRange::startTime),
        field("timeRangeUseType", &MCommonTimeRange::timeRangeUseType),
        field("updateDatetime", &MCommonTimeRange::updateDatetime),
    }, {"timeRangeId"});
    return layout;
  }
};

}  // namespace Data
