// @file A bonus rate in digit sprites of the sheet "onegai_pvp_material": one or two digits, and
// below ten the tenths after a dot.
#pragma once

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCBMemberVariableAssigner.h"
#include "engine/layout/CCNodeLoader.h"

class CCSprite;

class CCBPartsWishPvpMojiDigit : public CCNode, public CCBMemberVariableAssigner {
 public:
  static constexpr const char* kSheet = "onegai_pvp_material";

  static CCBPartsWishPvpMojiDigit* create(CCNode* parent, CCBReader* reader);
  ~CCBPartsWishPvpMojiDigit() override;
  bool init() override { return CCNode::init(); }
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;

  void setDigitValue(float rate);

  CCSprite* getDigit() const { return m_digit.get(); }
  CCSprite* getDot() const { return m_dot.get(); }
  CCSprite* getAfter() const { return m_after.get(); }

 private:
  engine::RetainPtr<CCSprite> m_digit;
  engine::RetainPtr<CCSprite> m_dot;
  engine::RetainPtr<CCSprite> m_after;
};

class CCBPartsWishPvpMojiDigitBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsWishPvpMojiDigitBuilderLoader, CCBPartsWishPvpMojiDigit,
                                                   CCNodeLoader> {};
