// @file The combo points of an attack on one side of the guild-battle screen, in combo digits.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/layout/RetainPtr.h"

class CCSprite;

// Read from "CCBPartsGvgBattleNumPoint.ccbi": the digit sprites "ccbSpriteNum0_" (the ones) to "ccbSpriteNum2_"; timeline "in".
class CCBPartsGvgBattleNumPoint : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleNumPoint";

  static CCBPartsGvgBattleNumPoint* create(CCNode* parent, CCBReader* reader);

  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;

  static constexpr int kDigits = 3;
  // The digits up to the highest shown, the others hidden; below 1 nothing shows.
  void setPoint(int points);
  CCSprite* getDigit(int index) const { return index >= 0 && index < kDigits ? m_digits[index].get() : nullptr; }

 private:
  engine::RetainPtr<CCSprite> m_digits[kDigits];
};

class CCBPartsGvgBattleNumPointBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleNumPointBuilderLoader, CCBPartsGvgBattleNumPoint, CCNodeLoader> {};
