// @file The missions a school-map mission makes appear, one line each.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance.h"

#include <string>

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionAppearance";

}  // namespace

CCBPartsCellSchoolMapMissionAppearance::~CCBPartsCellSchoolMapMissionAppearance() { m_delegate = nullptr; }

CCBPartsCellSchoolMapMissionAppearance* CCBPartsCellSchoolMapMissionAppearance::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionAppearance>(parent, reader);
}

bool CCBPartsCellSchoolMapMissionAppearance::init() { return CCNode::init(); }
void CCBPartsCellSchoolMapMissionAppearance::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCellSchoolMapMissionAppearance::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCellSchoolMapMissionAppearance::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsCellSchoolMapMissionAppearance::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelAppearance")) return bindMember(m_labelAppearance, node, kSource);
  return false;
}

void CCBPartsCellSchoolMapMissionAppearance::setMissionData(const SchoolMapMissionData* mission) {
  m_mission = mission;
  if (!m_labelAppearance) return;
  std::string text;
  if (mission) {
    for (const SchoolMapMissionAppearanceData& appearance : mission->appearances) {
      if (!text.empty()) text += "\n";
      text += appearance.name;
    }
  }
  m_labelAppearance->setString(text.c_str());
}
