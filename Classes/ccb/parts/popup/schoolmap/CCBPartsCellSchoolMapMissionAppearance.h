// @file The missions a school-map mission makes appear, one line each.
#pragma once

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionLines.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCellSchoolMapMissionAppearance : public CCBPartsCellSchoolMapMissionLines {
 public:
  static CCBPartsCellSchoolMapMissionAppearance* create(CCNode* parent, CCBReader* reader);
  CCBPartsCellSchoolMapMissionAppearance();

  CCLabelTTF* getLabelAppearance() const { return lineLabel(); }

 private:
  std::vector<std::string> linesOf(const SchoolMapMissionData& mission) const override;
};

class CCBPartsCellSchoolMapMissionAppearanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionAppearanceBuilderLoader, CCBPartsCellSchoolMapMissionAppearance, CCNodeLoader> {};
