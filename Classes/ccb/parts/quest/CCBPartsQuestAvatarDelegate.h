// @file What the quest avatar tells its owner: a finished timeline and the two cancel marks of an attack.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatar.h"

class CCBPartsQuestAvatarDelegate {
 public:
  virtual ~CCBPartsQuestAvatarDelegate() = default;
  // The finished timeline's id; -1 for a timeline the avatar does not know.
  virtual void onQuestAvatarAnimationCompleted(CCBPartsQuestAvatar::AnimId id) = 0;
  virtual void onCmdCancelInput() = 0;
  virtual void onCmdCancelPoint() = 0;
};
