// @file A ranking-point square of the dice board, with its bonus badge.
#pragma once

#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMass.h"

class CCBPartsDiceMassRanking : public CCBPartsDiceMass {
 public:
  static constexpr const char* kBadgeFormat = "ui_sugoroku_event_mass_rankingpt_%d.png";

  static CCBPartsDiceMassRanking* create(CCNode* parent, CCBReader* reader);
  int kind() const override { return DiceMassKind::kMassRanking; }
  bool onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) override;
  // Shows the badge of the value.
  void setEffectValue(int value) override;

  CCSprite* getSpriteBonus() const { return m_bonus.get(); }

 private:
  engine::RetainPtr<CCSprite> m_bonus;
};

class CCBPartsDiceMassRankingBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsDiceMassRankingBuilderLoader, CCBPartsDiceMassRanking, CCNodeLoader> {};
