// @file The board-game draw presentation: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSugorokuZv : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSugorokuZv* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSugorokuZv>(parent, reader);
  }
};

class CCBSceneSugorokuZvBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSugorokuZvBuilderLoader, CCBSceneSugorokuZv,
                                                   CCLayerLoader> {};
