// @file A single button on a layer, with an "active" and an "active_anim" timeline.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsButtonCommonDelegate;
class CCControlButton;

// Presses of "ccbButton" go to the delegate with their event. Enabling runs "active_anim",
// disabling runs "active". Its layout holds sound-tap buttons.
class CCBPartsButtonCommon : public CCLayer,
                             public CCBSelectorResolver,
                             public CCBMemberVariableAssigner,
                             public CCBAnimationManagerDelegate {
 public:
  // The timelines by index.
  enum EAnimation { kAnimationActive = 0, kAnimationActiveAnim = 1 };

  static CCBPartsButtonCommon* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsButtonCommon() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  virtual void setEnabled(bool enabled);
  // Runs the timeline of the index (0 "active", 1 "active_anim"); other indices are refused.
  virtual void runAnimation(int index);
  void setDelegate(CCBPartsButtonCommonDelegate* delegate) { m_delegate = delegate; }

  CCControlButton* getButton() const { return m_button.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // "pressedButton:".
  void pressedButton(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_button;
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsButtonCommonDelegate* m_delegate { nullptr };
};

class CCBPartsButtonCommonBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsButtonCommonBuilderLoader, CCBPartsButtonCommon,
                                                   CCLayerLoader> {};
