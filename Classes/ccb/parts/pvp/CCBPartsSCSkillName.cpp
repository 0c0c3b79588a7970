// @file The closing of a super-cooperation.
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillName.h"

#include "Classes/ccb/parts/pvp/CCBPartsSCSkillStepDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "data/work/CardDataWork.h"

using namespace Zorvik::CCB::Parts;

// Builds the closing part of a super-cooperation, which shows the skill's name. Loading the layout
// binds the label, playSCSkillNameAnimation writes the name from the skill's row into it, and the
// end of a timeline goes to the step delegate.
CCBPartsSCSkillName* CCBPartsSCSkillName::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSCSkillName>(parent, reader);
}

CCBPartsSCSkillName* CCBPartsSCSkillName::createFromCCB() {
  return dynamic_cast<CCBPartsSCSkillName*>(Util::loadCustomParts(kLayout, CCBPartsSCSkillNameBuilderLoader::loader()));
}

// Only variables aimed at this part are handled here; names other than the label's go on to
// keepMember.
bool CCBPartsSCSkillName::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbBMLabelName_")) return bindMember(m_name, node, "CCBPartsSCSkillName.cpp");
  return keepMember(name, node);
}

void CCBPartsSCSkillName::onEnter() {
  CCBPartsSCSkillColoredPart::onEnter();
  PvpParts::playEffect("se_super_cooperation_skill_battle_skillname.mp3");
}

// Whichever timeline ends is reported; its name is not looked at.
void CCBPartsSCSkillName::completedAnimationSequenceNamed(const char* /*name*/) {
  if (m_delegate) m_delegate->endSCSkillNameAnimation(this);
}

void CCBPartsSCSkillName::playSCSkillNameAnimation(int superCooperationSkillId) {
  MSuperCooperationSkill skill;
  if (!Data::CardDataWork().getMSuperCooperationSkill(superCooperationSkillId, &skill)) return;
  if (m_name) m_name->setString(skill.name);
}
