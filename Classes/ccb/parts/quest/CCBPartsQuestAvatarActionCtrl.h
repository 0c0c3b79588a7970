// @file The node the avatar's timelines show and hide: replays its effect each time it is shown from hidden.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsQuestAvatarAction;

class CCBPartsQuestAvatarActionCtrl : public CCNode {
 public:
  static CCBPartsQuestAvatarActionCtrl* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  // Finds its action child (the one tagged for it) once its children have entered.
  void onEnter() override;
  void setVisible(bool visible) override;
  CCBPartsQuestAvatarAction* getAction() const { return m_action.get(); }

 private:
  engine::RetainPtr<CCBPartsQuestAvatarAction> m_action;
};

class CCBPartsQuestAvatarActionCtrlBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestAvatarActionCtrlBuilderLoader,
                                                   CCBPartsQuestAvatarActionCtrl, CCNodeLoader> {};
