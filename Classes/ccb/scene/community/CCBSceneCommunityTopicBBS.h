// @file A community topic's board: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneCommunityTopicBBS : public CCBSceneLayoutOnly {
 public:
  static CCBSceneCommunityTopicBBS* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneCommunityTopicBBS>(parent, reader);
  }
};

class CCBSceneCommunityTopicBBSBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCommunityTopicBBSBuilderLoader, CCBSceneCommunityTopicBBS,
                                                   CCLayerLoader> {};
