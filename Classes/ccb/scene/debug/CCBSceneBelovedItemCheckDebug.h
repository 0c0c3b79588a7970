// @file The beloved item check debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneBelovedItemCheckDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneBelovedItemCheckDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneBelovedItemCheckDebug>(parent, reader);
  }
};

class CCBSceneBelovedItemCheckDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneBelovedItemCheckDebugBuilderLoader,
                                                   CCBSceneBelovedItemCheckDebug, CCLayerLoader> {};
