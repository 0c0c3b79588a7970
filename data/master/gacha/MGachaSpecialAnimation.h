// @file Master row of the gacha's rare draw animations, the chance of each group by type, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaSpecialAnimation {
  int deleteFlg {};  // 1 = row withdrawn
  int gachaSpecialAnimationType {};
  char insertDatetime[256] {};
  int internalNo {};  // running number inside its group
  int rate {};  // weight of the row in its lottery
  char updateDatetime[256] {};
  int gachaSpecialAnimationGroupId {};
};

namespace Data {

template <>
struct MasterRowLayout<MGachaSpecialAnimation> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaSpecialAnimation", {
        field("deleteFlg", &MGachaSpecialAnimation::deleteFlg),
        field("gachaSpecialAnimationType", &MGachaSpecialAnimation::gachaSpecialAnimationType),
        field("insertDatetime", &MGachaSpecialAnimation::insertDatetime),
        field("internalNo", &MGachaSpecialAnimation::internalNo),
        field("rate", &MGachaSpecialAnimation::rate),
        field("updateDatetime", &MGachaSpecialAnimation::updateDatetime),
        field("gachaSpecialAnimationGroupId", &MGachaSpecialAnimation::gachaSpecialAnimationGroupId),
    }, {"gachaSpecialAnimationType", "internalNo"});
    return layout;
  }
};

}  // namespace Data
