// @file A student's voting page (25001): its layout, with the common header, footer and inner
// header where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneElectionDetail : public CCBSceneLayoutOnly {
 public:
  static CCBSceneElectionDetail* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneElectionDetail>(parent, reader);
  }
};

class CCBSceneElectionDetailBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneElectionDetailBuilderLoader, CCBSceneElectionDetail,
                                                   CCLayerLoader> {};
