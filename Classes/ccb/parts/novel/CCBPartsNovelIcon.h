// @file A small icon of the story's message window (the "next" and "auto" marks).
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBAnimationManagerDelegate.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCSprite;

// One member "ccbSpriteIcon"; no selectors; its timelines end without effect.
class CCBPartsNovelIcon : public CCNode,
                          public CCBSelectorResolver,
                          public CCBMemberVariableAssigner,
                          public CCBAnimationManagerDelegate {
 public:
  static CCBPartsNovelIcon* create(CCNode* parent, CCBReader* reader);

  bool init() override;
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* target, const char* selectorName) override;
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* target, const char* selectorName) override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  void completedAnimationSequenceNamed(const char* /*name*/) override {}

  // The icon sprite's opacity.
  void setOpacity(GLubyte opacity) override;
  CCSprite* getSpriteIcon() const { return m_spriteIcon.get(); }

 private:
  engine::RetainPtr<CCSprite> m_spriteIcon;
};

class CCBPartsNovelIconBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsNovelIconBuilderLoader, CCBPartsNovelIcon, CCNodeLoader> {};
