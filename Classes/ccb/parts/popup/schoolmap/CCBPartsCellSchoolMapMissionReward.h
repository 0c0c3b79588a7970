// @file The rewards of a school-map mission, one line each, five at most.
#pragma once

#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionLines.h"
#include "engine/layout/CCNodeLoader.h"

// Supplies the reward texts while the base class binds, stacks and measures the labels;
// setMissionData of the base calls linesOf, so the two meet only through that override.
class CCBPartsCellSchoolMapMissionReward : public CCBPartsCellSchoolMapMissionLines {
 public:
  // Must not exceed the base's kMaxLines, which would cap it.
  static constexpr int kLines = 5;

  static CCBPartsCellSchoolMapMissionReward* create(CCNode* parent, CCBReader* reader);
  CCBPartsCellSchoolMapMissionReward();

 private:
  std::vector<std::string> linesOf(const SchoolMapMissionData& mission) const override;
};

class CCBPartsCellSchoolMapMissionRewardBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsCellSchoolMapMissionRewardBuilderLoader, CCBPartsCellSchoolMapMissionReward, CCNodeLoader> {};
