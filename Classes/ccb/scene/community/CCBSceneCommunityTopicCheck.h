// @file The check of a new community topic: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneCommunityTopicCheck : public CCBSceneLayoutOnly {
 public:
  static CCBSceneCommunityTopicCheck* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneCommunityTopicCheck>(parent, reader);
  }
};

class CCBSceneCommunityTopicCheckBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCommunityTopicCheckBuilderLoader,
                                                   CCBSceneCommunityTopicCheck, CCLayerLoader> {};
