// @file A raise-experience square of the dice board, with its bonus badge.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGrowth.h"

#include "engine/scene/CCSprite.h"

// Adds one badge sprite to the base square and swaps its texture by the square's value. The layout
// has to bind the sprite before setEffectValue is called, because a call made earlier is dropped
// and not repeated.
CCBPartsDiceMassGrowth* CCBPartsDiceMassGrowth::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassGrowth>(parent, reader);
}

bool CCBPartsDiceMassGrowth::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && Zorvik::CCB::Parts::isMemberName(name, "ccbSpriteBonusRaisePoint_")) {
    return Zorvik::CCB::Parts::bindMember(m_bonus, node, "Classes/ccb/parts/dice/mass/CCBPartsDiceMassGrowth");
  }
  // The base binds the three shared nodes, so without this call they would stay null.
  return CCBPartsDiceMass::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsDiceMassGrowth::setEffectValue(int value) { showBadge(m_bonus.get(), kBadgeFormat, value); }
