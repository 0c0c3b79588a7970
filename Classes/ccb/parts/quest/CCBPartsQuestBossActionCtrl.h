// @file The node a boss figure's timelines show and hide: replays its action each time it is shown from hidden.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestBossAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestReplayActionCtrl.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestBossActionCtrl : public CCBPartsQuestReplayActionCtrl {
 public:
  CCBPartsQuestBossActionCtrl() : CCBPartsQuestReplayActionCtrl("ボスアクションがない", "ボスアクション未解放") {}
  static CCBPartsQuestBossActionCtrl* create(CCNode* parent, CCBReader* reader);
  CCBPartsQuestBossAction* getAction() const { return static_cast<CCBPartsQuestBossAction*>(action()); }

 protected:
  CCBPartsQuestReplayAction* asOwnAction(CCNode* child) const override {
    return dynamic_cast<CCBPartsQuestBossAction*>(child);
  }
};

class CCBPartsQuestBossActionCtrlBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestBossActionCtrlBuilderLoader, CCBPartsQuestBossActionCtrl,
                                                   CCNodeLoader> {};
