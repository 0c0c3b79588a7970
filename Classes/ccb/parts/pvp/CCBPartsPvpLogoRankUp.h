// @file The rank-up logo of the promotion scenes; a keyframe plays its sound.
#pragma once

#include "Classes/ccb/parts/pvp/CCBPartsPvpTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsPvpLogoRankUp : public CCBPartsPvpTimelinePart {
 public:
  static CCBPartsPvpLogoRankUp* create(CCNode* parent, CCBReader* reader);
  // "rankUpSe:" plays "se_2047.mp3".
  SEL_CallFuncN onResolveCCBCCCallFuncSelector(CCObject* target, const char* selectorName) override;
  void rankUpSe(CCNode* sender = nullptr);
};

class CCBPartsPvpLogoRankUpBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPvpLogoRankUpBuilderLoader, CCBPartsPvpLogoRankUp,
                                                   CCNodeLoader> {};
