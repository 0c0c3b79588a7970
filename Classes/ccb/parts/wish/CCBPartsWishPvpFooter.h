// @file The rival panel's footer: the three attack buttons (tagged with their execute types), the
// escape and deck buttons, and the battle-point gauge.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGaugePvp;
class CCBPartsWishPvpFooterDelegate;
class CCControlButton;

class CCBPartsWishPvpFooter : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishPvpFooter";
  static constexpr int kSceneDeck = 2200;

  static CCBPartsWishPvpFooter* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpFooter() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsGaugePvp" and "CCBPartsButtonSoundTap".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The gauge shows the player's battle points now.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDelegate(CCBPartsWishPvpFooterDelegate* delegate) { m_delegate = delegate; }
  // "in" for true, "out" for false.
  void playAnimation(bool in);
  // "pressedAttack:" (the button's tag is the execute type), "pressedEscape:", "pressedDeck:".
  void pressedAttack(CCObject* sender, CCControlEvent event);
  void pressedEscape(CCObject* sender, CCControlEvent event);
  void pressedDeck(CCObject* sender, CCControlEvent event);

  CCBPartsGaugePvp* getGauge() const { return m_gauge.get(); }
  CCControlButton* getBattleButton() const { return m_battle.get(); }

 private:
  CCBPartsWishPvpFooterDelegate* m_delegate { nullptr };  // not retained
  CCBAnimationManager* m_animationManager { nullptr };   // held by the layout root as its user object
  engine::RetainPtr<CCControlButton> m_battle;
  engine::RetainPtr<CCControlButton> m_battleFull;
  engine::RetainPtr<CCControlButton> m_battleFullTriple;
  engine::RetainPtr<CCControlButton> m_escape;
  engine::RetainPtr<CCBPartsGaugePvp> m_gauge;
};

class CCBPartsWishPvpFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpFooterBuilderLoader, CCBPartsWishPvpFooter,
                                                   CCNodeLoader> {};
