// @file How a school-map mission comes up, one line each.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance.h"

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionText.h"
#include "engine/base/CCLog.h"

using namespace Zorvik::CCB::Parts;

namespace {

// The lines' heights plus this make the cell's height.
constexpr float kPadding = 16;

}  // namespace

CCBPartsCellSchoolMapMissionAppearance::CCBPartsCellSchoolMapMissionAppearance()
    : CCBPartsCellSchoolMapMissionLines(kLines, kLineWidth, kPadding,
                                        "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance") {}

CCBPartsCellSchoolMapMissionAppearance* CCBPartsCellSchoolMapMissionAppearance::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionAppearance>(parent, reader);
}

std::vector<std::string> CCBPartsCellSchoolMapMissionAppearance::linesOf(const SchoolMapMissionData& mission) const {
  std::vector<std::string> lines;
  // A character mission's first occurrence condition names the main mission to clear first.
  if (mission.missionType == kSCHOOL_MAP_MISSION_TYPE_CHARA && !mission.appearances.empty() &&
      !mission.appearances.front().name.empty()) {
    lines.push_back("前提条件として【" + mission.appearances.front().name + "】をクリア");
  }
  for (const SchoolMapMissionConditionData& condition : mission.appearanceConditions) {
    std::string filled;
    if (!SchoolMapMissionText::fillPlaceholders(condition.typeText, condition.description, &filled)) {
      CCLogAssert("!!![missionType = %d, conditionId = %d ] missionConditionData->Value Noting!!!",
                  condition.missionType, condition.conditionId);
    }
    lines.push_back(filled);
  }
  return lines;
}
