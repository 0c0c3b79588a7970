// @file One die cube of a throw: the blank face of a normal, special-effect or fixed-value die.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCSprite;

class CCBPartsDiceCube : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kSheet = "sugoroku_dice.plist";

  enum eDiceImageType { kImageNormal = 0, kImageSpecialEffect = 1, kImageFixedValue = 2 };

  static CCBPartsDiceCube* create(CCNode* parent, CCBReader* reader);
  // Reads one of the cube layouts ("CCBPartsDiceCubeNormal", "CCBPartsDiceCubeGold", "CCBPartsDiceCubeRed").
  static CCBPartsDiceCube* createFromCCB(const char* layout);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Normal, gold or red blank face; other values change nothing.
  void setDiceImageType(int type);

  CCSprite* getSpriteDiceCube() const { return m_cube.get(); }

 private:
  engine::RetainPtr<CCSprite> m_cube;
};

class CCBPartsDiceCubeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceCubeBuilderLoader, CCBPartsDiceCube, CCNodeLoader> {};
