// @file The master view of one card kind at one evolution stage.
#pragma once

#include "data/master/card/MCard.h"
#include "data/master/card/MCardEvolution.h"
#include "data/master/card/MCardRarity.h"

namespace Data {

struct DetailCardData {
  MCard mCard;
  MCardEvolution mCardEvolution;  // the kind at the asked evolution stage
  MCardRarity mCardRarity;        // the rarity of that stage
};

}  // namespace Data
