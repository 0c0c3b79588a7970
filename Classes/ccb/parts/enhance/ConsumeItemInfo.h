// @file One consumable item offered on the material strip.
#pragma once

#include "data/master/item/MConsumeItem.h"

struct ConsumeItemInfo {
  unsigned int count { 0 };  // how many the player owns
  MConsumeItem item;
  unsigned int numberSprite { 0 };  // how many are chosen (0 shows none)
  bool grayOut { false };
};
