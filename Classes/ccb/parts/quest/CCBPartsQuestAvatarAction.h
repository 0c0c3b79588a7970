// @file An effect node inside the avatar's layout: replays its own layout's auto-play timeline on demand.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestReplayAction.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestAvatarAction : public CCBPartsQuestReplayAction {
 public:
  CCBPartsQuestAvatarAction() : CCBPartsQuestReplayAction("オートプレイIDが無い") {}
  static CCBPartsQuestAvatarAction* create(CCNode* parent, CCBReader* reader);
};

class CCBPartsQuestAvatarActionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestAvatarActionBuilderLoader, CCBPartsQuestAvatarAction,
                                                   CCNodeLoader> {};
