// @file One clear condition of a school-map mission with the player's progress.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition.h"

#include <string>

#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionData.h"
#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

namespace {

const char* const kSource = "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionCondition";

}  // namespace

CCBPartsCellSchoolMapMissionCondition::~CCBPartsCellSchoolMapMissionCondition() { m_delegate = nullptr; }

CCBPartsCellSchoolMapMissionCondition* CCBPartsCellSchoolMapMissionCondition::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCellSchoolMapMissionCondition>(parent, reader);
}

bool CCBPartsCellSchoolMapMissionCondition::init() { return CCNode::init(); }
void CCBPartsCellSchoolMapMissionCondition::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCellSchoolMapMissionCondition::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCellSchoolMapMissionCondition::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsCellSchoolMapMissionCondition::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbLabelConditionType")) return bindMember(m_labelType, node, kSource);
  if (isMemberName(name, "ccbLabelCondition")) return bindMember(m_labelCondition, node, kSource);
  if (isMemberName(name, "ccbLabelProgress")) return bindMember(m_labelProgress, node, kSource);
  return false;
}

void CCBPartsCellSchoolMapMissionCondition::setConditionData(const SchoolMapMissionConditionData* condition,
                                                             int progress, int progress2) {
  m_condition = condition;
  m_progress = progress;
  m_progress2 = progress2;
  if (m_labelType) m_labelType->setString(condition ? condition->typeText.c_str() : "");
  if (m_labelCondition) m_labelCondition->setString(condition ? condition->description.c_str() : "");
  if (m_labelProgress) {
    m_labelProgress->setString(condition ? (std::to_string(progress) + "/" + std::to_string(progress2)).c_str() : "");
  }
}
