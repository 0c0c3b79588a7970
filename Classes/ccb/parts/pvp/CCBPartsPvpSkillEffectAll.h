// @file The holder of the effect of an area skill that hits a whole side.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpSkillEffectAll : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpSkillEffectAll* create(CCNode* parent, CCBReader* reader);
  static constexpr float kEffectX = 90;
  // The effect of the skill effect's animation row, when its file exists: the previous one removed,
  // placed at (90, 0) for the enemy side, mirrored at (-90, 0) for the player side. Nothing else changes.
  void playSkillAllAniamtion(int skillEffectId, bool enemySide);
};

class CCBPartsPvpSkillEffectAllBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpSkillEffectAllBuilderLoader, CCBPartsPvpSkillEffectAll,
                                                   CCNodeLoader> {};
