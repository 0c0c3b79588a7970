// @file One face-down card of the guild battle's double-up chance: its face by multiplier, and the
// turn when it is tapped.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/ui/CCControlTypes.h"

// Declares a card that is at once a scene node, the target of its layout's button and member
// names, and the listener of its own timelines. Its owner sets a delegate and a multiplier, then
// waits for two callbacks: one at the tap and one when the turn has ended. Sprites and button are
// held through retaining pointers, while the animation manager and delegate are plain pointers
// that need clearing when either end goes away.
class CCBAnimationManager;
class CCBPartsGvgBattleDoubleUpCardDelegate;
class CCControlButton;
class CCSprite;

// Read from "CCBPartsGvgBattleDoubleUpCard.ccbi": "ccbBtnCard_" ("pressedCard:"), "ccbSpriteCardBG_",
// "ccbSpriteNumberBG_", "ccbSpriteCardNumber_" and "ccbSpriteMax_"; timelines "idle" and "reverse".
class CCBPartsGvgBattleDoubleUpCard : public CCNode,
                                      public CCBSelectorResolver,
                                      public CCBMemberVariableAssigner,
                                      public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleDoubleUpCard";

  static CCBPartsGvgBattleDoubleUpCard* create(CCNode* parent, CCBReader* reader);

  ~CCBPartsGvgBattleDoubleUpCard() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  // The layout's button is a control, resolved by the method below, so no menu selector is
  // offered.
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setCardValue(int multiplier);
  // A press turns the button off and this class does not turn it on again by itself; pass true to
  // accept another tap.
  void setTouchEnable(bool enabled);
  void pressedCard(CCObject* sender, CCControlEvent event);
  // Not retained.
  void setDelegate(CCBPartsGvgBattleDoubleUpCardDelegate* delegate) { m_delegate = delegate; }

  // These getters lend the pointer without passing on ownership, and give null while the layout
  // has not bound the node.
  CCControlButton* getButton() const { return m_button.get(); }
  CCSprite* getCardBackground() const { return m_cardBackground.get(); }
  CCSprite* getNumberBackground() const { return m_numberBackground.get(); }
  CCSprite* getNumber() const { return m_number.get(); }
  CCSprite* getMax() const { return m_max.get(); }

 private:
  engine::RetainPtr<CCControlButton> m_button;
  engine::RetainPtr<CCSprite> m_cardBackground;
  engine::RetainPtr<CCSprite> m_numberBackground;
  engine::RetainPtr<CCSprite> m_number;
  engine::RetainPtr<CCSprite> m_max;
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  // Checked for null before each callback. The delegate's owner must reset it before the delegate
  // dies, as the panel does in its destructor.
  CCBPartsGvgBattleDoubleUpCardDelegate* m_delegate { nullptr };
};

class CCBPartsGvgBattleDoubleUpCardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleDoubleUpCardBuilderLoader,
                                                   CCBPartsGvgBattleDoubleUpCard, CCNodeLoader> {};
