// @file The card popup debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneCardPopupDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneCardPopupDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneCardPopupDebug>(parent, reader);
  }
};

class CCBSceneCardPopupDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneCardPopupDebugBuilderLoader, CCBSceneCardPopupDebug,
                                                   CCLayerLoader> {};
