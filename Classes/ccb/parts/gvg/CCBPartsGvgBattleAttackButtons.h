// @file The attack buttons of the guild-battle screen: normal and full attack, their on and off
// looks, and a hint.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGvgBattleAttackButtonsDelegate;

// Read from "CCBPartsGvgBattleAttackButtons.ccbi": the hint node "ccbNodeHint_" and the buttons
// calling "pressedAttack:" and "pressedFullAttack:".
class CCBPartsGvgBattleAttackButtons : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  enum eGvgAttackButtonAnimType { eAnimOnAll = 0, eAnimOnSingle = 1, eAnimOff = 2 };
  static constexpr const char* kLayout = "CCBPartsGvgBattleAttackButtons";

  static CCBPartsGvgBattleAttackButtons* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // "onAll" (both attacks), "onSingle" (the normal attack only) or "off"; another value is logged.
  void playAnimation(int type);
  void showHint(bool shown);
  // Not retained.
  void setDelegate(CCBPartsGvgBattleAttackButtonsDelegate* delegate) { m_delegate = delegate; }

  void pressedAttack(CCObject* sender, CCControlEvent event);
  void pressedFullAttack(CCObject* sender, CCControlEvent event);
  CCNode* getHint() const { return m_hint.get(); }

 private:
  engine::RetainPtr<CCNode> m_hint;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBPartsGvgBattleAttackButtonsDelegate* m_delegate { nullptr };
};

class CCBPartsGvgBattleAttackButtonsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleAttackButtonsBuilderLoader,
                                                   CCBPartsGvgBattleAttackButtons, CCNodeLoader> {};
