// @file Master row MEffectCorrect of the common master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MEffectCorrect {
  char manageComment[256] {};
  float correctValue {};  // correction factor
  char effectCorrectTargetValue[256] {};  // target value(s) as text
  int effectCorrectTargetType {};  // kind of target the correction applies to
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int effectCorrectId {};
};

namespace Data {

template <>
struct MasterRowLayout<MEffectCorrect> {
  static const TableLayout& get() {
    static const TableLayout layout("MEffectCorrect", {
        field("manageComment", &MEffectCorrect::manageComment),
        field("correctValue", &MEffectCorrect::correctValue),
        field("effectCorrectTargetValue", &MEffectCorrect::effectCorrectTargetValue),
        field("effectCorrectTargetType", &MEffectCorrect::effectCorrectTargetType),
        field("insertDatetime", &MEffectCorrect::insertDatetime),
        field("updateDatetime", &MEffectCorrect::updateDatetime),
        field("effectCorrectId", &MEffectCorrect::effectCorrectId),
    }, {});
    return layout;
  }
};

}  // namespace Data
