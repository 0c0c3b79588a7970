// @file The treasure chance's footer once the free openings are used: the quest-point gauge and
// the buttons that end the chance.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;
class CCBPartsGaugeBarSprite;
class CCBPartsWishTreasureHuntFooterDelegate;

class CCBPartsWishTreasureHuntFooter : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsWishTreasureHuntFooter";
  static constexpr float kGaugeSeconds = 0.2f;
  enum eAnimType { kDefault = 0, kIn = 1, kOut = 2 };

  static CCBPartsWishTreasureHuntFooter* create(CCNode* parent, CCBReader* reader);
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*name*/) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  void onEnter() override;

  // At once: the maximum and the current quest points; animated: the current points over 0.2 s.
  void updateQuep(bool animated);
  void playAnimation(eAnimType type);
  void pressedChallenge(CCObject* sender, CCControlEvent event);
  void pressedQuest(CCObject* sender, CCControlEvent event);

  void setDelegate(CCBPartsWishTreasureHuntFooterDelegate* delegate) { m_delegate = delegate; }
  CCBPartsGaugeBarSprite* getGauge() const { return m_gauge.get(); }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCBPartsGaugeBarSprite> m_gauge;
  CCBPartsWishTreasureHuntFooterDelegate* m_delegate { nullptr };  // not retained
};

class CCBPartsWishTreasureHuntFooterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishTreasureHuntFooterBuilderLoader,
                                                   CCBPartsWishTreasureHuntFooter, CCNodeLoader> {};
