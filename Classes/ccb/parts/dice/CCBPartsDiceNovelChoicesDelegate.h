// @file What the answers' list of a novel square tells the novel part.
#pragma once

#include "data/master/dicegame/MDicegameNovelChoiceAnimation.h"

class CCBPartsDiceNovelChoicesDelegate {
 public:
  virtual ~CCBPartsDiceNovelChoicesDelegate() = default;
  // The first answer the player tapped.
  virtual void sendSelectNo(int selectNo) = 0;
  virtual void novelResult(MDicegameNovelChoiceAnimation /*row*/, int /*successType*/) {}
};
