// @file A part that only plays the timelines of its layout and tells its owner when one ends.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsBasicAnimDelegate;

class CCBPartsBasicAnim : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate {
 public:
  static CCBPartsBasicAnim* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsBasicAnim".
  static CCBPartsBasicAnim* createFromCCB();
  ~CCBPartsBasicAnim() override;
  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // "actionCallback:", the layout's call-function keyframes.
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Shows the part and runs that timeline.
  void playAnimation(const char* name);
  void actionCallback(CCNode* sender);
  void setDelegate(CCBPartsBasicAnimDelegate* delegate) { m_delegate = delegate; }
  const std::string& getLastCallback() const { return m_lastCallback; }

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // the reader's, not retained
  CCBPartsBasicAnimDelegate* m_delegate { nullptr };     // not retained
  std::string m_lastCallback;
};

class CCBPartsBasicAnimBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsBasicAnimBuilderLoader, CCBPartsBasicAnim, CCNodeLoader> {};
