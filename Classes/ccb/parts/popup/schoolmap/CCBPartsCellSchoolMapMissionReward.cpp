// @file The rewards of a school-map mission, one line each.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionReward.h"

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"

using namespace Zorvik::CCB::Parts;

// Turns a mission's rewards into text lines for the shared line cell, which lays them out and
// sizes itself. Width 0 keeps the layout's label widths, and padding 0 makes the height the bare
// sum of the lines, though not below the base's minimum.
CCBPartsCellSchoolMapMissionReward::CCBPartsCellSchoolMapMissionReward()
    : CCBPartsCellSchoolMapMissionLines(kLines, 0, 0, "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionReward") {}

CCBPartsCellSchoolMapMissionReward* CCBPartsCellSchoolMapMissionReward::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionReward>(parent, reader);
}

std::vector<std::string> CCBPartsCellSchoolMapMissionReward::linesOf(const SchoolMapMissionData& mission) const {
  std::vector<std::string> lines;
  // A reward "コイン" with count 3 becomes "コイン x 3".
  for (const SchoolMapMissionRewardData& reward : mission.rewards) {
    lines.push_back(reward.text + " x " + std::to_string(reward.count));
  }
  return lines;
}
