// @file Master row MGachaChanceupBackgroundSceneTypeOdds of the gacha presentation master tables, and its table layout.
#pragma once

#include "data/master/TableLayout.h"

struct MGachaChanceupBackgroundSceneTypeOdds {
  int rate {};  // weight of the row in its lottery
  char insertDatetime[256] {};
  char updateDatetime[256] {};
  int chanceupBackgroundSceneType {};
  int rarityType {};  // card rarity the row applies to
};

namespace Data {

template <>
struct MasterRowLayout<MGachaChanceupBackgroundSceneTypeOdds> {
  static const TableLayout& get() {
    static const TableLayout layout("MGachaChanceupBackgroundSceneTypeOdds", {
        field("rate", &MGachaChanceupBackgroundSceneTypeOdds::rate),
        field("insertDatetime", &MGachaChanceupBackgroundSceneTypeOdds::insertDatetime),
        field("updateDatetime", &MGachaChanceupBackgroundSceneTypeOdds::updateDatetime),
        field("chanceupBackgroundSceneType", &MGachaChanceupBackgroundSceneTypeOdds::chanceupBackgroundSceneType),
        field("rarityType", &MGachaChanceupBackgroundSceneTypeOdds::rarityType),
    }, {"chanceupBackgroundSceneType", "rarityType"});
    return layout;
  }
};

}  // namespace Data
