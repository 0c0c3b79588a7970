// @file The opening of a super-cooperation.
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillInvocate.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillStepDelegate.h"
#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "Classes/core/Util.h"
#include "Classes/network/ResourceManager.h"

using namespace Zorvik::CCB::Parts;

// Builds the opening banner of a super-cooperation from its layout and puts one group's picture on
// both of its sprites. The layout load binds the sprites first, playSCSkillInvocateAnimation then
// gives them their texture, and the end of a timeline is passed on to the step delegate.
CCBPartsSCSkillInvocate* CCBPartsSCSkillInvocate::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSCSkillInvocate>(parent, reader);
}

// The cast yields null when the loaded root is not this part, so callers have to check the result.
CCBPartsSCSkillInvocate* CCBPartsSCSkillInvocate::createFromCCB() {
  return dynamic_cast<CCBPartsSCSkillInvocate*>(
      Util::loadCustomParts(kLayout, CCBPartsSCSkillInvocateBuilderLoader::loader()));
}

bool CCBPartsSCSkillInvocate::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteDispNo_")) return bindMember(m_dispNo, node, "CCBPartsSCSkillInvocate.cpp");
  if (isMemberName(name, "ccbSpriteDispNoEffect_")) {
    return bindMember(m_dispNoEffect, node, "CCBPartsSCSkillInvocate.cpp");
  }
  return keepMember(name, node);
}

void CCBPartsSCSkillInvocate::onEnter() {
  CCBPartsSCSkillColoredPart::onEnter();
  PvpParts::playEffect("se_super_cooperation_skill_battle_start.mp3");
}

// The timeline's name is ignored: whichever one ends counts as the end of the opening.
void CCBPartsSCSkillInvocate::completedAnimationSequenceNamed(const char* /*name*/) {
  if (m_delegate) m_delegate->endSCSkillInvocateAnimation(this);
}

// Group 3 gives "pvp_text_renkei_group_3.png"; one lookup serves both sprites.
void CCBPartsSCSkillInvocate::playSCSkillInvocateAnimation(int group) {
  char image[64];
  std::snprintf(image, sizeof image, "pvp_text_renkei_group_%d.png", group);
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(image, true);
  setWholeTexture(m_dispNo.get(), texture);
  setWholeTexture(m_dispNoEffect.get(), texture);
}
