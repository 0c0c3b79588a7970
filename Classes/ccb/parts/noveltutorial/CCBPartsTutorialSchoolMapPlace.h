// @file The tutorial's picture of one place of the school map under a grey cover.
#pragma once

#include "Classes/ccb/parts/noveltutorial/CCBPartsTutorialGuideBase.h"
#include "engine/layout/RetainPtr.h"

class CCLayerColor;

// Built from "CCBPartsTutorialSchoolMapPlace.ccbi": a place of the map with a grey cover.
class CCBPartsTutorialSchoolMapPlace : public CCBPartsTutorialGuideBase {
 public:
  static constexpr const char* kLayout = "CCBPartsTutorialSchoolMapPlace";

  static CCBPartsTutorialSchoolMapPlace* create(CCNode* parent, CCBReader* reader);
  static CCBPartsTutorialSchoolMapPlace* createFromCCB();
  static constexpr int kZOrder = 499;

  void onEnter() override;
  bool onAssignCCBMemberVariable(CCObject* target, const char* memberVariableName, CCNode* node) override;
  CCLayerColor* getLayerGray() const { return m_layerGray.get(); }

 private:
  engine::RetainPtr<CCLayerColor> m_layerGray;
};

class CCBPartsTutorialSchoolMapPlaceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTutorialSchoolMapPlaceBuilderLoader, CCBPartsTutorialSchoolMapPlace, CCNodeLoader> {};
