// @file The missions a school-map mission makes appear, one line each.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance.h"

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCellSchoolMapMissionAppearance::CCBPartsCellSchoolMapMissionAppearance()
    : CCBPartsCellSchoolMapMissionLines("ccbLabelAppearance",
                                        "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance") {}

CCBPartsCellSchoolMapMissionAppearance* CCBPartsCellSchoolMapMissionAppearance::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionAppearance>(parent, reader);
}

std::vector<std::string> CCBPartsCellSchoolMapMissionAppearance::linesOf(const SchoolMapMissionData& mission) const {
  std::vector<std::string> lines;
  for (const SchoolMapMissionAppearanceData& appearance : mission.appearances) lines.push_back(appearance.name);
  return lines;
}
