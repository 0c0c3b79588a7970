// @file The school map's progress badge, also shown on the home footer's mission button.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/base/CCGeometry.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"

// Declares a small layout node that wraps one sprite as a badge. It is made through createFromCCB,
// then given its image with setIcon or setImage.
class CCBAnimationManager;
class CCBReader;
class CCSprite;

// Read from "CCBPartsSchoolMapProgressIcon.ccbi" with the sprite "ccbSpriteProgressIcon".
class CCBPartsSchoolMapProgressIcon : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsSchoolMapProgressIcon";
  // The image that setIcon passes to setImage.
  static constexpr const char* kRewardBadge = "ui_schoolmap_rewardbadge_1.png";
  static constexpr const char* kLoop2 = "loop2";

  static CCBPartsSchoolMapProgressIcon* create(CCNode* parent, CCBReader* reader);
  // Loads the layout but chooses no image; call setIcon or setImage for that.
  static CCBPartsSchoolMapProgressIcon* createFromCCB();

  bool init() override { return CCNode::init(); }
  virtual void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The school map's reward badge.
  void setIcon();
  void setImage(const char* name);
  void setImageAnchorPoint(const CCPoint& point);
  // Sets the sprite's opacity at once, where setFade gets there over time.
  void setOpacity(unsigned char opacity);
  // Fades the badge to `opacity` over `seconds`.
  void setFade(unsigned char opacity, float seconds);
  // Starts "loop2" if the layout has it, otherwise does nothing.
  void playLoop2Animation();

  // Null until the layout has bound the sprite.
  CCSprite* getIconSprite() const { return m_icon.get(); }

 private:
  // Not retained; taken from the reader in onLoadCCB.
  CCBAnimationManager* m_animationManager { nullptr };
  engine::RetainPtr<CCSprite> m_icon;
};

// Uses CCNodeLoader as its base because the badge is a plain CCNode.
class CCBPartsSchoolMapProgressIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsSchoolMapProgressIconBuilderLoader, CCBPartsSchoolMapProgressIcon,
                                                   CCNodeLoader> {};
