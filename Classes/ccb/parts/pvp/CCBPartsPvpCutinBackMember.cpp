// @file The back-member bonus cut-in.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinBackMember.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"
#include "data/work/CardDataWork.h"

using namespace Zorvik::CCB::Parts;

// Shows a back card and runs the timeline of its side. The card comes either directly by id and
// limit break count or through a user card that is looked up first; both ways end in setCard.
CCBPartsPvpCutinBackMember* CCBPartsPvpCutinBackMember::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsPvpCutinBackMember>(parent, reader);
}

bool CCBPartsPvpCutinBackMember::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !isMemberName(name, "ccSpriteCard_")) return false;
  return bindMember(m_card, node, "CCBPartsPvpCutinBackMember.cpp");
}

void CCBPartsPvpCutinBackMember::setCard(int cardId, int limitBreakCount) {
  PvpParts::showCardImage(m_card.get(), cardId, limitBreakCount);
}

void CCBPartsPvpCutinBackMember::setUserCardId(const char* userCardId) {
  IUserCard card;
  // A null id or a failed lookup leaves the sprite untouched, so an earlier card stays visible.
  if (userCardId && Data::CardDataWork().getIUserCard(&card, userCardId)) setCard(card.cardId, card.limitBreakCount);
}

void CCBPartsPvpCutinBackMember::playAnimation(bool enemy) {
  runTimeline(enemy ? "Enemy_BackBonus" : "Player_BackBonus");
}

void CCBPartsPvpCutinBackMember::playAnimation(int cardId, int limitBreakCount, bool enemy) {
  // The image is set before the timeline starts, so the slide begins with the right card.
  setCard(cardId, limitBreakCount);
  playAnimation(enemy);
}
