// @file What the wish quest's message window tells the quest scene.
#pragma once

#include "Classes/ccb/parts/wish/WishCommon.h"

class CCBPartsWishQuestMsgWindowDelegate {
 public:
  virtual ~CCBPartsWishQuestMsgWindowDelegate() = default;
  // The line of that situation has been typed out (or shown whole).
  virtual void wishMsgEnded(WishCommon::eWishSituationType situation) = 0;
};
