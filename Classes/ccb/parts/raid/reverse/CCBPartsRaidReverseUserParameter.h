// @file The rescue raid's status strip: the raid's, read from its own layout.
#pragma once

#include "Classes/ccb/parts/raid/quest/CCBPartsQuestUserParameter.h"

class CCBPartsRaidReverseUserParameter : public CCBPartsQuestUserParameter {
 public:
  static CCBPartsRaidReverseUserParameter* create(CCNode* parent, CCBReader* reader);
  // Reads the layout "CCBPartsRaidReverseUserParameter"; null when it cannot be read.
  static CCBPartsRaidReverseUserParameter* createFromCCB();
};

class CCBPartsRaidReverseUserParameterBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsRaidReverseUserParameterBuilderLoader,
                                                   CCBPartsRaidReverseUserParameter, CCNodeLoader> {};
