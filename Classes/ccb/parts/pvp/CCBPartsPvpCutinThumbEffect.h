// @file The flash over the side that receives a bonus.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpCutinThumbEffect : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpCutinThumbEffect* create(CCNode* parent, CCBReader* reader);
  // 0 "PlayerEffect", 1 "EnemyEffect", other values nothing.
  void playAnimation(int type);
};

class CCBPartsPvpCutinThumbEffectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCutinThumbEffectBuilderLoader,
                                                   CCBPartsPvpCutinThumbEffect, CCNodeLoader> {};
