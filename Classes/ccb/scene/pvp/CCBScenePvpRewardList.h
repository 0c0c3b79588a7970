// @file The PvP reward list (6003): its layout, with the common header, footer and inner header
// where the layout holds them, and the way back to the scene left.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBScenePvpRewardList : public CCBSceneLayoutOnly {
 public:
  static CCBScenePvpRewardList* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBScenePvpRewardList>(parent, reader);
  }
};

class CCBScenePvpRewardListBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBScenePvpRewardListBuilderLoader, CCBScenePvpRewardList,
                                                   CCLayerLoader> {};
