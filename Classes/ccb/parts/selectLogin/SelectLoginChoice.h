// @file One choice of the student choice: the student, its select-info row and its reward row.
#pragma once

#include <vector>

#include "data/master/stampcard/MStampcardSelectInfo.h"
#include "data/master/stampcard/MStampcardSelectReward.h"

struct SelectLoginChoice {
  int characterId { 0 };  // the characterId of the reward card's MCard
  MStampcardSelectInfo info;
  MStampcardSelectReward reward;  // rewardId is the card id
};

using SelectLoginChoiceList = std::vector<SelectLoginChoice>;
