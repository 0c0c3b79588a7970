// @file The greeting-coin counter: the coins a like earned, shown over the layout's own animation.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCLabelTTF;

// Loaded from the layout "CCBPartsGreetingGetCoin" (`load`), which holds the count label
// "ccbLabelCount_" and the "Default Timeline". The caller adds the part and removes it.
class CCBPartsGreetingGetCoin : public CCNode,
                                public CCBSelectorResolver,
                                public CCBMemberVariableAssigner,
                                public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayoutName = "CCBPartsGreetingGetCoin";
  static constexpr const char* kTimeline = "Default Timeline";

  static CCBPartsGreetingGetCoin* create(CCNode* parent, CCBReader* reader);
  // The part read from its layout; null when the layout cannot be read.
  static CCBPartsGreetingGetCoin* load();
  ~CCBPartsGreetingGetCoin() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Shows the count ("%d") and plays the timeline from its start to its end.
  void playGetCoinAnimation(int count);
  // Whether the timeline has run to its end since the last play.
  bool isAnimationEnded() const { return m_ended; }

  CCLabelTTF* getCountLabel() const { return m_countLabel.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

 private:
  engine::RetainPtr<CCLabelTTF> m_countLabel;
  // Owned by the layout's root node.
  CCBAnimationManager* m_animationManager { nullptr };
  bool m_ended { false };
};

class CCBPartsGreetingGetCoinBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGreetingGetCoinBuilderLoader, CCBPartsGreetingGetCoin,
                                                   CCNodeLoader> {};
