// @file What the wish quest stage tells the quest scene.
#pragma once

#include "Classes/ccb/parts/wish/CCBPartsWishQuest.h"

class CCBPartsWishQuestDelegate {
 public:
  virtual ~CCBPartsWishQuestDelegate() = default;
  virtual void wishQuestAnimationEnded(CCBPartsWishQuest::eWishQuestAnimationEndType type) = 0;
};
