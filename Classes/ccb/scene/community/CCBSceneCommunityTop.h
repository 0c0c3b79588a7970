// @file The community top: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneCommunityTop : public CCBSceneLayoutOnly {
 public:
  static CCBSceneCommunityTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneCommunityTop>(parent, reader);
  }
};

class CCBSceneCommunityTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCommunityTopBuilderLoader, CCBSceneCommunityTop,
                                                   CCLayerLoader> {};
