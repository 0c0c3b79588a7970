// @file The tutorial's picture of the school map.
#pragma once

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"

// Built from "CCBPartsTutorialSchoolMap.ccbi": the school map picture.
class CCBPartsTutorialSchoolMap : public CCBPartsTutorialGuideBase {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialSchoolMap";

  static CCBPartsTutorialSchoolMap* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialSchoolMap* createFromCCB();
};

class CCBPartsTutorialSchoolMapBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialSchoolMapBuilderLoader, CCBPartsTutorialSchoolMap, CCNodeLoader> {};
