// @file Master row MChatDetail of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MChatDetail {
  int chatId {};
  int endTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char insertDatetime[256] {};
  int chatAnimationGroupId {};
  int chip {};
  int startTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MChatDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MChatDetail", {
        field("chatId", &MChatDetail::chatId),
        gameTimeField("endTime", &MChatDetail::endTime),
        field("insertDatetime", &MChatDetail::insertDatetime),
        field("chatAnimationGroupId", &MChatDetail::chatAnimationGroupId),
        field("chip", &MChatDetail::chip),
        gameTimeField("startTime", &MChatDetail::startTime),
        field("updateDatetime", &MChatDetail::updateDatetime),
    }, {"chatId", "startTime"});
    return layout;
  }
};

}  // namespace Data
