// @file Master row MMinivothEmotion of the mini-room master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MMinivothEmotion {
  char insertDatetime[256] {};
  int emotionType {};
  int minivothGimmickId {};
  char updateDatetime[256] {};
};

namespace Data {

template <>
struct MasterRowLayout<MMinivothEmotion> {
  static const TableLayout& get() {
    static const TableLayout layout("MMinivothEmotion", {
        field("insertDatetime", &MMinivothEmotion::insertDatetime),
        field("emotionType", &MMinivothEmotion::emotionType),
        field("minivothGimmickId", &MMinivothEmotion::minivothGimmickId),
        field("updateDatetime", &MMinivothEmotion::updateDatetime),
    }, {"emotionType", "minivothGimmickId"});
    return layout;
  }
};

}  // namespace Data
