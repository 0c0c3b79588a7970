// @file A school-map mission cell of one label that shows one line per entry of the mission.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionLines.h"

#include "engine/scene/CCLabelTTF.h"

using namespace Zorvik::CCB::Parts;

CCBPartsCellSchoolMapMissionLines::CCBPartsCellSchoolMapMissionLines(const char* labelMember, const char* source)
    : m_labelMember(labelMember), m_source(source) {}

CCBPartsCellSchoolMapMissionLines::~CCBPartsCellSchoolMapMissionLines() { m_delegate = nullptr; }

bool CCBPartsCellSchoolMapMissionLines::init() { return CCNode::init(); }
void CCBPartsCellSchoolMapMissionLines::onLoadCCB(CCNode*, CCBReader*) {}
SEL_MenuHandler CCBPartsCellSchoolMapMissionLines::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }
SEL_CCControlHandler CCBPartsCellSchoolMapMissionLines::onResolveCCBCCControlSelector(CCObject*, const char*) { return nullptr; }

bool CCBPartsCellSchoolMapMissionLines::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, m_labelMember)) return bindMember(m_label, node, m_source);
  return false;
}

void CCBPartsCellSchoolMapMissionLines::setMissionData(const SchoolMapMissionData* mission) {
  m_mission = mission;
  if (!m_label) return;
  std::string text;
  if (mission) {
    for (const std::string& line : linesOf(*mission)) {
      if (!text.empty()) text += "\n";
      text += line;
    }
  }
  m_label->setString(text.c_str());
}
