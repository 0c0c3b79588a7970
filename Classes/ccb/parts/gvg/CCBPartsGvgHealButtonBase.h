// @file What the guild-battle screen's two small heal buttons share: their "on" and "off" looks and
// one press handed to the screen.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/ui/CCControlTypes.h"

class CCBAnimationManager;

// The layout's button calls the selector each button names; the "CCBPartsButtonSoundTap" loader is
// registered for it.
class CCBPartsGvgHealButtonBase : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject*, const char*) override { return nullptr; }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* name) override;
  bool onAssignCCBMemberVariable(CCObject*, const char*, CCNode*) override { return false; }

  // Runs "on" or "off".
  void showOn(bool on);
  void pressedButton(CCObject* sender, CCControlEvent event);

 protected:
  // The layout selector of the button.
  virtual const char* selectorName() const = 0;
  // Tells the screen.
  virtual void press() = 0;

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
};
