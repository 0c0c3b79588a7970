// @file One bonus banner of the rival battle result, with its rate in digits.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsWishPvpMojiDigit;

class CCBPartsWishPvpMojiBonus : public CCNode, public CCBMemberVariableAssigner {
 public:
  // The banner layout of a bonus kind ("bonusType" 1 to 6); empty for 0 or another value.
  static std::string layoutOf(int bonusType);

  static CCBPartsWishPvpMojiBonus* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpMojiBonus() override;
  bool init() override { return CCNode::init(); }
  // Registers "CCBPartsWishPvpMojiDigit".
  void onLoadCCB(CCNode* parent, CCBReader* reader);
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setBonusValue(float rate);
  CCBPartsWishPvpMojiDigit* getDigit() const { return m_digit.get(); }

 private:
  engine::RetainPtr<CCBPartsWishPvpMojiDigit> m_digit;
};

class CCBPartsWishPvpMojiBonusBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpMojiBonusBuilderLoader, CCBPartsWishPvpMojiBonus,
                                                   CCNodeLoader> {};
