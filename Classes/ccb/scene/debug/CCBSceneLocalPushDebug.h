// @file The local notification debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneLocalPushDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneLocalPushDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneLocalPushDebug>(parent, reader);
  }
};

class CCBSceneLocalPushDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneLocalPushDebugBuilderLoader, CCBSceneLocalPushDebug,
                                                   CCLayerLoader> {};
