// @file Master row MEventTimeZone of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEventTimeZone {
  char updateDatetime[256] {};
  char changesText[256] {};
  char eventTimeZoneName[256] {};
  char insertDatetime[256] {};
  int eventTimeZoneId {};
  char endDate[256] {};
  char fileSuffix[256] {};
  char animationPath[256] {};
  int endTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char startDate[256] {};
  int enableFlg {};
  int startTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
};

namespace Data {

template <>
struct MasterRowLayout<MEventTimeZone> {
  static const TableLayout& get() {
    static const TableLayout layout("MEventTimeZone", {
        field("updateDatetime", &MEventTimeZone::updateDatetime),
        field("changesText", &MEventTimeZone::changesText),
        field("eventTimeZoneName", &MEventTimeZone::eventTimeZoneName),
        field("insertDatetime", &MEventTimeZone::insertDatetime),
        field("eventTimeZoneId", &MEventTimeZone::eventTimeZoneId),
        field("endDate", &MEventTimeZone::endDate),
        field("fileSuffix", &MEventTimeZone::fileSuffix),
        field("animationPath", &MEventTimeZone::animationPath),
        gameTimeField("endTime", &MEventTimeZone::endTime),
        field("startDate", &MEventTimeZone::startDate),
        field("enableFlg", &MEventTimeZone::enableFlg),
        gameTimeField("startTime", &MEventTimeZone::startTime),
    }, {"eventTimeZoneId"});
    return layout;
  }
};

}  // namespace Data
