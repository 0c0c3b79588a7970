// @file The tap prompt of the raid boss fight: "in", "loop" and "action" timelines.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidBossAttackBtn : public CCBPartsPvpTimelinePart {
 public:
  enum Kind { kIn = 0, kLoop = 1, kAction = 2 };

  static CCBPartsRaidBossAttackBtn* create(CCNode* parent, CCBReader* reader);
  // 0 "in", 1 "loop", 2 "action"; other values nothing. Any chaining of "in" to "loop" is the layout's.
  void playAnimation(int kind);
};

class CCBPartsRaidBossAttackBtnBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidBossAttackBtnBuilderLoader, CCBPartsRaidBossAttackBtn,
                                                   CCNodeLoader> {};
