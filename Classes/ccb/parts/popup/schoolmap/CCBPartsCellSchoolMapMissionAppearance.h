// @file How a school-map mission comes up: its prerequisite mission and appearance conditions,
// one line each.
#pragma once

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionLines.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCellSchoolMapMissionAppearance : public CCBPartsCellSchoolMapMissionLines {
 public:
  static constexpr int kLines = 6;
  static constexpr float kLineWidth = 220;

  static CCBPartsCellSchoolMapMissionAppearance* create(CCNode* parent, CCBReader* reader);
  CCBPartsCellSchoolMapMissionAppearance();

 private:
  std::vector<std::string> linesOf(const SchoolMapMissionData& mission) const override;
};

class CCBPartsCellSchoolMapMissionAppearanceBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionAppearanceBuilderLoader, CCBPartsCellSchoolMapMissionAppearance, CCNodeLoader> {};
