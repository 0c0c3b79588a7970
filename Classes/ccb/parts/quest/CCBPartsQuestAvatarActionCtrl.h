// @file The node the avatar's timelines show and hide: replays its effect each time it is shown from hidden.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestAvatarAction.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestReplayActionCtrl.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestAvatarActionCtrl : public CCBPartsQuestReplayActionCtrl {
 public:
  CCBPartsQuestAvatarActionCtrl() : CCBPartsQuestReplayActionCtrl("アバターアクションがない", "アバターアクション未解放") {}
  static CCBPartsQuestAvatarActionCtrl* create(CCNode* parent, CCBReader* reader);
  CCBPartsQuestAvatarAction* getAction() const { return static_cast<CCBPartsQuestAvatarAction*>(action()); }

 protected:
  CCBPartsQuestReplayAction* asOwnAction(CCNode* child) const override {
    return dynamic_cast<CCBPartsQuestAvatarAction*>(child);
  }
};

class CCBPartsQuestAvatarActionCtrlBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestAvatarActionCtrlBuilderLoader,
                                                   CCBPartsQuestAvatarActionCtrl, CCNodeLoader> {};
