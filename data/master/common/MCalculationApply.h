// @file Master row MCalculationApply of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MCalculationApply {
  char description[256] {};  // explanatory text
  int applyValueId {};  // id of the applied value
  char endDatetime[256] {};  // end of the period, date-time text
  char updateDatetime[256] {};
  char startDatetime[256] {};  // start of the period, date-time text
  char insertDatetime[256] {};
  int changeTargetType {};  // which calculation the row changes
  char menuImagePath[256] {};  // menu image file path
  char title[256] {};  // title text
  int endTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
  char balloonImagePath[256] {};  // balloon image file path
  int functionMenuType {};
  int startTime {};  // game-clock seconds of the column's Japan-time date-time text (empty: 0)
};

namespace Data {

template <>
struct MasterRowLayout<MCalculationApply> {
  static const TableLayout& get() {
    static const TableLayout layout("MCalculationApply", {
        field("description", &MCalculationApply::description),
        field("applyValueId", &MCalculationApply::applyValueId),
        field("endDatetime", &MCalculationApply::endDatetime),
        field("updateDatetime", &MCalculationApply::updateDatetime),
        field("startDatetime", &MCalculationApply::startDatetime),
        field("insertDatetime", &MCalculationApply::insertDatetime),
        field("changeTargetType", &MCalculationApply::changeTargetType),
        field("menuImagePath", &MCalculationApply::menuImagePath),
        field("title", &MCalculationApply::title),
        gameTimeField("endTime", &MCalculationApply::endTime),
        field("balloonImagePath", &MCalculationApply::balloonImagePath),
        field("functionMenuType", &MCalculationApply::functionMenuType),
        gameTimeField("startTime", &MCalculationApply::startTime),
    }, {});
    return layout;
  }
};

}  // namespace Data
