// @file The season card select screen (2350): its layout, with the common header, footer and inner
// header where the layout holds them, and the way back to the scene left.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBScenePvpSeasonCardSelect : public CCBSceneLayoutOnly {
 public:
  static CCBScenePvpSeasonCardSelect* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBScenePvpSeasonCardSelect>(parent, reader);
  }
};

class CCBScenePvpSeasonCardSelectBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpSeasonCardSelectBuilderLoader, CCBScenePvpSeasonCardSelect, CCLayerLoader> {};
