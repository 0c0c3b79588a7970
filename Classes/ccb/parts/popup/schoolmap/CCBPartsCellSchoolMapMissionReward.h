// @file The rewards of a school-map mission, one line each.
#pragma once

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionLines.h"
#include "engine/layout/CCNodeLoader.h"

class CCBPartsCellSchoolMapMissionReward : public CCBPartsCellSchoolMapMissionLines {
 public:
  static CCBPartsCellSchoolMapMissionReward* create(CCNode* parent, CCBReader* reader);
  CCBPartsCellSchoolMapMissionReward();

  CCLabelTTF* getLabelReward() const { return lineLabel(); }

 private:
  std::vector<std::string> linesOf(const SchoolMapMissionData& mission) const override;
};

class CCBPartsCellSchoolMapMissionRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionRewardBuilderLoader, CCBPartsCellSchoolMapMissionReward, CCNodeLoader> {};
