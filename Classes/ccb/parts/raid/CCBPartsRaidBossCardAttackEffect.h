// @file The flash over the boss when a card attacks: "normal", "strong" or "skill".
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidBossCardAttackEffect : public CCBPartsPvpTimelinePart {
 public:
  enum ATTACK_EFFECT_TYPE { kNormal = 0, kStrong = 1, kSkill = 2 };

  static CCBPartsRaidBossCardAttackEffect* create(CCNode* parent, CCBReader* reader);
  // Keeps the layout's animation manager without becoming its delegate.
  void onLoadCCB(CCNode* parent, CCBReader* reader) override;
  // 0 "normal", 1 "strong", 2 "skill"; other values nothing.
  void playAnimation(int type);
};

class CCBPartsRaidBossCardAttackEffectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidBossCardAttackEffectBuilderLoader,
                                                   CCBPartsRaidBossCardAttackEffect, CCNodeLoader> {};
