// @file The tutorial's picture of the guide character's window on the school map.
#pragma once

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"

// Built from "CCBPartsTutorialSchoolMapVuduzirWindow.ccbi": the guide character's window on the map.
class CCBPartsTutorialSchoolMapVuduzirWindow : public CCBPartsTutorialGuideBase {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialSchoolMapVuduzirWindow";

  static CCBPartsTutorialSchoolMapVuduzirWindow* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialSchoolMapVuduzirWindow* createFromCCB();
};

class CCBPartsTutorialSchoolMapVuduzirWindowBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialSchoolMapVuduzirWindowBuilderLoader, CCBPartsTutorialSchoolMapVuduzirWindow, CCNodeLoader> {};
