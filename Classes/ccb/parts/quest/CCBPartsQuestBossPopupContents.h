// @file The win/lose panel of the boss popups: one of its two nodes shown, the labels as the layout has them.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCLabelTTF;

class CCBPartsQuestBossPopupContents : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static CCBPartsQuestBossPopupContents* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsQuestBossPopupContents"; null when it cannot be read.
  static CCBPartsQuestBossPopupContents* createFromCCB();
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // Shows the win node and hides the lose node for a win; the reverse for a loss.
  void setVisibleWin(bool win);
  CCNode* getWinNode() const { return m_winNode.get(); }
  CCNode* getLoseNode() const { return m_loseNode.get(); }

 private:
  engine::RetainPtr<CCNode> m_winNode;
  engine::RetainPtr<CCNode> m_loseNode;
  engine::RetainPtr<CCLabelTTF> m_winLabel;
  engine::RetainPtr<CCLabelTTF> m_loseLabel;
  engine::RetainPtr<CCLabelTTF> m_loseLabelRed;
};

class CCBPartsQuestBossPopupContentsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsQuestBossPopupContentsBuilderLoader,
                                                   CCBPartsQuestBossPopupContents, CCNodeLoader> {};
