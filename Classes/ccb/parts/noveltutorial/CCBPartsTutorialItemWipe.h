// @file The tutorial's item cut-in picture.
#pragma once

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"

// Built from "CCBPartsTutorialItemWipe.ccbi": an item cut-in.
class CCBPartsTutorialItemWipe : public CCBPartsTutorialGuideBase {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialItemWipe";

  static CCBPartsTutorialItemWipe* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialItemWipe* createFromCCB();
};

class CCBPartsTutorialItemWipeBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialItemWipeBuilderLoader, CCBPartsTutorialItemWipe, CCNodeLoader> {};
