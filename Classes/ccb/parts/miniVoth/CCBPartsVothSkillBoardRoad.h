// @file The road drawn from a releasable stone to the stone before it: a stretchable picture.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCBSelectorResolver.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCScale9Sprite;

// Read from "CCBPartsVothSkillBoardRoad".
class CCBPartsVothSkillBoardRoad : public CCNode, public CCBSelectorResolver, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsVothSkillBoardRoad";

  static CCBPartsVothSkillBoardRoad* create(CCNode* parent, CCBReader* reader);
  // Null when the layout cannot be read.
  static CCBPartsVothSkillBoardRoad* createFromCCB();

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  SEL_MenuHandler onResolveCCBCCMenuItemSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  SEL_CCControlHandler onResolveCCBCCControlSelector(CCObject* /*target*/, const char* /*selectorName*/) override {
    return nullptr;
  }
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  // The road keeps its width and takes the length as its height.
  void setScaleSpriteWidth(float length);
  CCScale9Sprite* getBackground() const { return m_background.get(); }

 private:
  engine::RetainPtr<CCScale9Sprite> m_background;
};

class CCBPartsVothSkillBoardRoadBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsVothSkillBoardRoadBuilderLoader, CCBPartsVothSkillBoardRoad,
                                                   CCNodeLoader> {};
