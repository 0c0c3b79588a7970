// @file Master row of the animations in a rare draw animation group, rated by rarity, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaSpecialAnimationDetail {
  int rate {};  // weight of the row in its lottery
  int animationNo {};
  char insertDatetime[256] {};
  int internalNo {};  // running number inside its group
  char updateDatetime[256] {};
  int gachaSpecialAnimationGroupId {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaSpecialAnimationDetail> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaSpecialAnimationDetail", {
        field("rate", &MGachaSpecialAnimationDetail::rate),
        field("animationNo", &MGachaSpecialAnimationDetail::animationNo),
        field("insertDatetime", &MGachaSpecialAnimationDetail::insertDatetime),
        field("internalNo", &MGachaSpecialAnimationDetail::internalNo),
        field("updateDatetime", &MGachaSpecialAnimationDetail::updateDatetime),
        field("gachaSpecialAnimationGroupId", &MGachaSpecialAnimationDetail::gachaSpecialAnimationGroupId),
        field("rarityType", &MGachaSpecialAnimationDetail::rarityType),
    }, {"animationNo", "internalNo", "gachaSpecialAnimationGroupId", "rarityType"});
    return layout;
  }
};

}  // namespace Data
