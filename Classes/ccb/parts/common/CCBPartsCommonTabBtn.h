// @file A single tab button whose tap is passed to the owner as it is (no sound of its own).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"

class CCBAnimationManager;
class CCBPartsCommonTabBtnDelegate;

class CCBPartsCommonTabBtn : public CCNode,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  static CCBPartsCommonTabBtn* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  void setDelegate(CCBPartsCommonTabBtnDelegate* delegate) { m_delegate = delegate; }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // "commonTabBtnClicked:": forwards the sender.
  void commonTabBtnClicked(CCObject* sender, CCControlEvent event);

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  CCBPartsCommonTabBtnDelegate* m_delegate { nullptr };
};

class CCBPartsCommonTabBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCommonTabBtnBuilderLoader, CCBPartsCommonTabBtn,
                                                   CCNodeLoader> {};
