// @file A card placed on a strengthening screen: its slot (−1 for the base) and its row.
#pragma once

#include "data/user/IUserCard.h"

struct SceneEvolutionCardMaterial {
  int index { -1 };
  IUserCard userCard;
  bool flag { false };
};
