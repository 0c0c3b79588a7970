// @file The skill cut-in of the replay; the scene runs its timelines.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpCutinSkill : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpCutinSkill* create(CCNode* parent, CCBReader* reader);
};

class CCBPartsPvpCutinSkillBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpCutinSkillBuilderLoader, CCBPartsPvpCutinSkill,
                                                   CCNodeLoader> {};
