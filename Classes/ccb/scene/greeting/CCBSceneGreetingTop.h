// @file The greetings: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneGreetingTop : public CCBSceneLayoutOnly {
 public:
  static CCBSceneGreetingTop* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneGreetingTop>(parent, reader);
  }
};

class CCBSceneGreetingTopBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneGreetingTopBuilderLoader, CCBSceneGreetingTop,
                                                   CCLayerLoader> {};
