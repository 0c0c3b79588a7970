// @file The school map's story debug scene: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneSchoolmapNovelDebug : public CCBSceneLayoutOnly {
 public:
  static CCBSceneSchoolmapNovelDebug* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneSchoolmapNovelDebug>(parent, reader);
  }
};

class CCBSceneSchoolmapNovelDebugBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneSchoolmapNovelDebugBuilderLoader,
                                                   CCBSceneSchoolmapNovelDebug, CCLayerLoader> {};
