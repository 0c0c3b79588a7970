// @file Master row MNormalTimeZone of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MNormalTimeZone {
  int enableFlg {};
  int endTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char changesText[256] {};
  char fileSuffix[256] {};
  char animationPath[256] {};
  char insertDatetime[256] {};
  int normalTimeZoneId {};
  char normalTimeZoneName[256] {};
  int startTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MNormalTimeZone> {
  static const TableLayout& get() {
    static const TableLayout layout("MNormalTimeZone", {
        field("enableFlg", &MNormalTimeZone::enableFlg),
        gameTimeField("endTime", &MNormalTimeZone::endTime),
        field("changesText", &MNormalTimeZone::changesText),
        field("fileSuffix", &MNormalTimeZone::fileSuffix),
        field("animationPath", &MNormalTimeZone::animationPath),
        field("insertDatetime", &MNormalTimeZone::insertDatetime),
        field("normalTimeZoneId", &MNormalTimeZone::normalTimeZoneId),
        field("normalTimeZoneName", &MNormalTimeZone::normalTimeZoneName),
        gameTimeField("startTime", &MNormalTimeZone::startTime),
        field("updateDatetime", &MNormalTimeZone::updateDatetime),
    }, {"normalTimeZoneId"});
    return layout;
  }
};

}  // namespace Data
