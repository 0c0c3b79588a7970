// @file The point number of one circle on the guild-battle screen: up to eight sprite digits, and
// the count-up timeline of points just won.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCBAnimationManager;
class CCSprite;

// Read from "CCBPartsGvgStatusNum.ccbi": the digit sprites "ccbSpriteNum0_" (the ones) to
// "ccbSpriteNum7_". Digits are frames "pvp_Status<Enemy|Player>Num_<digit>.png" of the sheet
// "pvp_Status<Enemy|Player>Num.plist".
class CCBPartsGvgStatusNum : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgStatusNum";
  static constexpr int kDigits = 8;

  static CCBPartsGvgStatusNum* create(CCNode* parent, CCBReader* reader);

  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  void setEnemy(bool enemy) { m_enemy = enemy; }
  // A negative number shows nothing.
  void setAttackPoint(int number);
  // Runs the count-up timeline of the number's digit count; below 1 nothing.
  void setAddPoint(int number);

  CCSprite* getDigit(int index) const { return index >= 0 && index < kDigits ? m_digits[index].get() : nullptr; }

 private:
  engine::RetainPtr<CCSprite> m_digits[kDigits];
  CCBAnimationManager* m_animationManager { nullptr };  // held by the layout root as its user object
  bool m_enemy { false };
};

class CCBPartsGvgStatusNumBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgStatusNumBuilderLoader, CCBPartsGvgStatusNum,
                                                   CCNodeLoader> {};
