// @file Master row MChatAnimation of the school master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MChatAnimation {
  char actionType[256] {};
  char manageComment[256] {};
  int internalNumber {};
  char insertDatetime[256] {};
  int chatAnimationGroupId {};
  char emotionType[256] {};
  int faceType {};
  char otherActionType[256] {};
  char serif[256] {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MChatAnimation> {
  static const TableLayout& get() {
    static const TableLayout layout("MChatAnimation", {
        field("actionType", &MChatAnimation::actionType),
        field("manageComment", &MChatAnimation::manageComment),
        field("internalNumber", &MChatAnimation::internalNumber),
        field("insertDatetime", &MChatAnimation::insertDatetime),
        field("chatAnimationGroupId", &MChatAnimation::chatAnimationGroupId),
        field("emotionType", &MChatAnimation::emotionType),
        field("faceType", &MChatAnimation::faceType),
        field("otherActionType", &MChatAnimation::otherActionType),
        field("serif", &MChatAnimation::serif),
        field("updateDatetime", &MChatAnimation::updateDatetime),
    }, {"chatAnimationGroupId", "internalNumber"});
    return layout;
  }
};

}  // namespace Data
