// @file A raise-experience square of the dice board, with its bonus badge.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

class CCBPartsDiceMassGrowth : public CCBPartsDiceMass {
 public:
  static constexpr const char* kBadgeFormat = "ui_sugoroku_event_mass_ikusei_%d.png";

  static CCBPartsDiceMassGrowth* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassGrowth; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Shows the badge of the value.
  void setEffectValue(int value) override;

  CCSprite* getSpriteBonus() const { return m_bonus.get(); }

 private:
  engine::RetainPtr<CCSprite> m_bonus;
};

class CCBPartsDiceMassGrowthBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassGrowthBuilderLoader, CCBPartsDiceMassGrowth, CCNodeLoader> {};
