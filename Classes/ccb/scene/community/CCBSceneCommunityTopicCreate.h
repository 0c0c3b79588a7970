// @file The making of a community topic: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneCommunityTopicCreate : public CCBSceneLayoutOnly {
 public:
  static CCBSceneCommunityTopicCreate* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneCommunityTopicCreate>(parent, reader);
  }
};

class CCBSceneCommunityTopicCreateBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCommunityTopicCreateBuilderLoader,
                                                   CCBSceneCommunityTopicCreate, CCLayerLoader> {};
