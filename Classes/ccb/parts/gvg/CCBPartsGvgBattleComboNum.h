// @file The combo number of a guild-battle combo cut-in: a glow row and a plain row of sprite digits.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCBReader;
class CCSprite;

// Read from "CCBPartsGvgBattleComboNum.ccbi": "ccbNum00_" to "ccbNum03_" (glow row, drawn
// additively) and "ccbNum10_" to "ccbNum13_" (plain row), index 0 the ones digit. Numbers of
// 10000 or more show their last four digits.
class CCBPartsGvgBattleComboNum : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleComboNum";
  static constexpr int kDigits = 4;

  static CCBPartsGvgBattleComboNum* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  // Below 1 hides the part; otherwise it shows, runs "Default Timeline" and places the digits.
  void showComboPoint(int number);

  CCSprite* getDigit(bool glow, int index) const;

 private:
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  engine::RetainPtr<CCSprite> m_glow[kDigits];
  engine::RetainPtr<CCSprite> m_plain[kDigits];
};

class CCBPartsGvgBattleComboNumBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleComboNumBuilderLoader, CCBPartsGvgBattleComboNum,
                                                   CCNodeLoader> {};
