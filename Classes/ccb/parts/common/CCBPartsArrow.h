// @file A page arrow: a tap-sound button that reports its tag while the arrow is shown.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/ui/CCControlTypes.h"

// A layout node that is its own selector resolver, member assigner and animation delegate, so the
// reader can hand it everything it needs while loading. The owner then registers through
// setDelegate and hears of presses by tag.
class CCBAnimationManager;
class CCBPartsArrowDelegate;
class CCControlButton;

class CCBPartsArrow : public CCNode,
                      public CCBSelectorResolver,
                      public CCBMemberVariableAssigner,
                      public CCBAnimationManagerDelegate {
 public:
  static CCBPartsArrow* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsArrow() override;
  bool init() override;
  // Registers "CCBPartsButtonSoundTap".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  // The button takes the popup-button priority.
  void onEnter() override;
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  // False for another target or for a name other than "ccbButton".
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // "pressedArrow:".
  void pressedArrow(CCObject* sender, CCControlEvent event);
  // The pointer is raw: an owner that goes away before the arrow has to pass null here first.
  void setDelegate(CCBPartsArrowDelegate* delegate) { m_delegate = delegate; }
  void setButtonEnable(bool enabled);
  void setTouchScale(float scale);
  // Does nothing for a null name or before onLoadCCB has supplied the animation manager.
  void playAnimation(const char* name);
  // Null until the layout has bound its button.
  CCControlButton* getButton() const { return m_button.get(); }

 private:
  // Retained, so the pointer stays valid even if the button is taken out of the node tree.
  engine::RetainPtr<CCControlButton> m_button;
  CCBAnimationManager* m_animationManager { nullptr };  // not retained
  CCBPartsArrowDelegate* m_delegate { nullptr };         // not retained
};

class CCBPartsArrowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsArrowBuilderLoader, CCBPartsArrow, CCNodeLoader> {};
