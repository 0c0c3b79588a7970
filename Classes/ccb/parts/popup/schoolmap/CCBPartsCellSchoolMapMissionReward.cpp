// @file The rewards of a school-map mission, one line each.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionReward.h"

#include <string>

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionReward";

}  // namespace

CCBPartsCellSchoolMapMissionReward::~CCBPartsCellSchoolMapMissionReward() { m_delegate = nullptr; }

CCBPartsCellSchoolMapMissionReward* CCBPartsCellSchoolMapMissionReward::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionReward>(parent, reader);
}

bool CCBPartsCellSchoolMapMissionReward::init() { return CCNode::init(); }
void CCBPartsCellSchoolMapMissionReward::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCellSchoolMapMissionReward::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCellSchoolMapMissionReward::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsCellSchoolMapMissionReward::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelReward")) return bindMember(m_labelReward, node, kSource);
  return false;
}

void CCBPartsCellSchoolMapMissionReward::setMissionData(const SchoolMapMissionData* mission) {
  m_mission = mission;
  if (!m_labelReward) return;
  std::string text;
  if (mission) {
    for (const SchoolMapMissionRewardData& reward : mission->rewards) {
      if (!text.empty()) text += "\n";
      text += reward.text + " ×" + std::to_string(reward.count);
    }
  }
  m_labelReward->setString(text.c_str());
}
