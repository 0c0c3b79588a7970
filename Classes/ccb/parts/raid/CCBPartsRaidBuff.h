// @file The status up/down effect of the raid boss fight: one timeline per buff type, hidden when it ends.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsRaidBuff : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsRaidBuff* create(CCNode* parent, CCBReader* reader);
  // The timeline of a buff type 1 to 6 ("Player_AtkUp" ... "Player_AtkDefDown"); null for others.
  static const char* timelineOf(int type);
  // Shows the part and runs the type's timeline; other types do nothing.
  void playAnimation(int type);
  // Any of its timelines ending hides the part.
  void completedAnimationSequenceNamed(const char* name) override;
};

class CCBPartsRaidBuffBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidBuffBuilderLoader, CCBPartsRaidBuff, CCNodeLoader> {};
