// @file A single tap button on a layer, with its image (tag 100) and image ring (tag 200).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCLayer.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBPartsButtonTapDelegate;
class CCControlButton;
class CCSprite;

// Presses of "ccbTapButton" reach the delegate while the tap flag is set.
class CCBPartsButtonTap : public CCLayer,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate {
 public:
  enum EChildTag { kTagButtonImage = 100, kTagButtonImageRing = 200 };

  static CCBPartsButtonTap* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsButtonTap() override;

  bool init() override;
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* name) override;

  // Every child that is a control button takes the priority.
  void setTouchPriority(int priority) override;
  // The children tagged 100 and 200, when they are sprites.
  CCSprite* getButtonImage();
  CCSprite* getButtonImageRing();
  void setTapFlag(bool tap) { m_tapFlag = tap; }
  bool getTapFlag() const { return m_tapFlag; }
  void setDelegate(CCBPartsButtonTapDelegate* delegate) { m_delegate = delegate; }

  CCControlButton* getTapButton() const { return m_tapButton.get(); }
  CCBAnimationManager* getAnimationManager() const { return m_animationManager; }

  // "pressedTap:".
  void pressedTap(CCObject* sender, CCControlEvent event);

 private:
  engine::RetainPtr<CCControlButton> m_tapButton;
  CCBAnimationManager* m_animationManager { nullptr };
  CCBPartsButtonTapDelegate* m_delegate { nullptr };
  bool m_tapFlag { true };
};

class CCBPartsButtonTapBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsButtonTapBuilderLoader, CCBPartsButtonTap, CCLayerLoader> {
};
