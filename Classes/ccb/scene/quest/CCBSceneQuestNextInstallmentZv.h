// @file The full-screen closing title of a quest chapter (its next installment to come) with the end-call voice.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCLayer.h"

class CCBAnimationManager;
class CCBReader;
class CCControlButton;
class CCBSceneQuestNextInstallmentZvDelegate;

// Read from "CCBSceneQuestNextInstallmentZv.ccbi", whose auto-play timeline is the
// presentation. playAnimation(n) places the end title of number n; the "titleVoiceCallback"
// keyframe plays the end-call voice. The end of any of its timelines and the skip button
// ("pressedNext:") report to the delegate; the owner removes the panel.
class CCBSceneQuestNextInstallmentZv : public CCLayer,
                                       public CCBSelectorResolver,
                                       public CCBMemberVariableAssigner,
                                       public CCBAnimationManagerDelegate {
 public:
  static constexpr const char* kLayout = "CCBSceneQuestNextInstallmentZv";
  static constexpr const char* kVoicePrefix = "QUEST_ENDCALL_";

  static CCBSceneQuestNextInstallmentZv* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBSceneQuestNextInstallmentZv* createFromCCB();

  bool init() override { return CCLayer::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBSceneQuestNextInstallmentZvDelegate* delegate) { m_delegate = delegate; }
  void playAnimation(int number);
  float getAnimationDuration() const { return 6.5f; }
  int getNumber() const { return m_number; }

  void pressedNext(CCObject* sender, unsigned int event);
  void titleVoiceCallback(CCNode* sender);

  CCNode* getEndTitleTeropNode() const { return m_endTitleTeropNode.get(); }
  CCControlButton* getSkipButton() const { return m_skip.get(); }

 private:
  void report();

  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  CCBSceneQuestNextInstallmentZvDelegate* m_delegate { nullptr };
  engine::RetainPtr<CCNode> m_endTitleTeropNode;
  engine::RetainPtr<CCControlButton> m_skip;
  int m_number { -1 };
  bool m_skipRaised { false };  // the tall-screen lift is made on the first entry only
};

class CCBSceneQuestNextInstallmentZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneQuestNextInstallmentZvBuilderLoader,
                                                   CCBSceneQuestNextInstallmentZv, CCLayerLoader> {};
