// @file The messenger's telephone calls: its layout, with the common header, footer and inner header
// where the layout holds them.
#pragma once

#include "Classes/ccb/common/CCBSceneLayoutOnly.h"

class CCBSceneTalkTelephone : public CCBSceneLayoutOnly {
 public:
  static CCBSceneTalkTelephone* create(CCNode* parent, CCBReader* reader) {
    return Zorvik::CCB::Parts::createPart<CCBSceneTalkTelephone>(parent, reader);
  }
};

class CCBSceneTalkTelephoneBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBSceneTalkTelephoneBuilderLoader, CCBSceneTalkTelephone,
                                                   CCLayerLoader> {};
