// @file The tutorial's picture of the appointment choice frame.
#pragma once

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"

// Built from "CCBPartsTutorialAppointSelectBase.ccbi": the appointment choice frame.
class CCBPartsTutorialAppointSelectBase : public CCBPartsTutorialGuideBase {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialAppointSelectBase";

  static CCBPartsTutorialAppointSelectBase* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialAppointSelectBase* createFromCCB();
};

class CCBPartsTutorialAppointSelectBaseBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialAppointSelectBaseBuilderLoader, CCBPartsTutorialAppointSelectBase, CCNodeLoader> {};
