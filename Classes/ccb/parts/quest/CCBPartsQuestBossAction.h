// @file An action inside a boss figure's layout: replays its own layout's auto-play timeline on demand.
// The damage digits and the raid boss's breakable pieces build on it.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestReplayAction.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestBossAction : public CCBPartsQuestReplayAction {
 public:
  CCBPartsQuestBossAction() : CCBPartsQuestReplayAction(nullptr) {}
  static CCBPartsQuestBossAction* create(CCNode* parent, CCBReader* reader);
};

class CCBPartsQuestBossActionBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestBossActionBuilderLoader, CCBPartsQuestBossAction,
                                                   CCNodeLoader> {};
