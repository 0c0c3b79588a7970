// @file The school map's date-time debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSchoolmapDatetimeDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSchoolmapDatetimeDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSchoolmapDatetimeDebug>(parent, reader);
  }
};

class CCBSceneSchoolmapDatetimeDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSchoolmapDatetimeDebugBuilderLoader,
                                                   CCBSceneSchoolmapDatetimeDebug, CCLayerLoader> {};
