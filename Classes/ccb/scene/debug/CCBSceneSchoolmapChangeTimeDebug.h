// @file The school map's time-change debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSchoolmapChangeTimeDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSchoolmapChangeTimeDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSchoolmapChangeTimeDebug>(parent, reader);
  }
};

class CCBSceneSchoolmapChangeTimeDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSchoolmapChangeTimeDebugBuilderLoader,
                                                   CCBSceneSchoolmapChangeTimeDebug, CCLayerLoader> {};
