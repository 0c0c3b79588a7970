// @file The season top's deck power: attack + defence, attack and defence of the active PvP
// deck, and the button to the season deck editor.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCControlTypes.h"

class CCBPartsPvpSeasonTopBattleStatus : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsPvpSeasonTopBattleStatus";
  static constexpr int kSeasonDeckScene = 2250;

  static CCBPartsPvpSeasonTopBattleStatus* create(CCNode* parent, CCBReader* reader);
  static CCBPartsPvpSeasonTopBattleStatus* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // "pressToDeck:": the season deck editor, opened from the top (not while the page is dragged).
  void pressToDeck(CCObject* sender, CCControlEvent event);

  CCLabelTTF* getTotalLabel() const { return m_total.get(); }
  CCLabelTTF* getAttackLabel() const { return m_attack.get(); }
  CCLabelTTF* getDefenceLabel() const { return m_defence.get(); }

 private:
  engine::RetainPtr<CCLabelTTF> m_total;
  engine::RetainPtr<CCLabelTTF> m_attack;
  engine::RetainPtr<CCLabelTTF> m_defence;
};

class CCBPartsPvpSeasonTopBattleStatusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSeasonTopBattleStatusBuilderLoader,
                                                   CCBPartsPvpSeasonTopBattleStatus, CCNodeLoader> {};
