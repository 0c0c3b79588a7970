// @file The season party editing screen (2250): its layout, with the common header, footer and inner
// header where the layout holds them, and the way back to the scene left.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBScenePvpSeasonDeckForm : public CCBSceneLayoutOnly {
 public:
  static CCBScenePvpSeasonDeckForm* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBScenePvpSeasonDeckForm>(parent, reader);
  }
};

class CCBScenePvpSeasonDeckFormBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpSeasonDeckFormBuilderLoader, CCBScenePvpSeasonDeckForm, CCLayerLoader> {};
