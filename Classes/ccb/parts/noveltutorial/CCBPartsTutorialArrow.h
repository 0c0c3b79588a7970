// @file The tutorial's pointing arrow, which guides and the home screen's buttons show.
#pragma once

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"

// Built from "CCBPartsTutorialArrow.ccbi": a pointing arrow.
class CCBPartsTutorialArrow : public CCBPartsTutorialGuideBase {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialArrow";

  static CCBPartsTutorialArrow* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialArrow* createFromCCB();
};

class CCBPartsTutorialArrowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialArrowBuilderLoader, CCBPartsTutorialArrow, CCNodeLoader> {};
