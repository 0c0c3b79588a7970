// @file A ranking-point square of the dice board, with its bonus badge.
#include "Classes/ccb/parts/dice/mass/CCBPartsDiceMassRanking.h"

#include "engine/scene/CCSprite.h"

// Adds one badge sprite to the base square and picks its texture by value, so 5 asks for
// "ui_sugoroku_event_mass_rankingpt_5.png". The sprite has to be bound before setEffectValue, or
// the call changes nothing.
CCBPartsDiceMassRanking* CCBPartsDiceMassRanking::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsDiceMassRanking>(parent, reader);
}

bool CCBPartsDiceMassRanking::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && Zorvik::CCB::Parts::isMemberName(name, "ccbSpriteBonusRankingPoint_")) {
    return Zorvik::CCB::Parts::bindMember(m_bonus, node, "Classes/ccb/parts/dice/mass/CCBPartsDiceMassRanking");
  }
  // Names other than the badge's go on to the base, which binds the three shared nodes.
  return CCBPartsDiceMass::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsDiceMassRanking::setEffectValue(int value) { showBadge(m_bonus.get(), kBadgeFormat, value); }
