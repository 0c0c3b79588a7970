// @file The card tile of the deck-editing picker.
#include "Classes/ccb/parts/thumbnail/CCBPartsDeckThumb.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsDeckThumbDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"
#include "data/user/IUserCard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Adds the deck picker's behaviour to CCBPartsThumbBase. A tap is reported as soon as the touch is
// accepted and a long press later from longClickListener, so a hold reports both, the tap first.
// setIUserCard stores the ids and texts while setCardId draws the art, and the user card id sent
// to the delegate comes only from the former. The slot number must be set before setDispNoVisible,
// which picks its image.
CCBPartsDeckThumb* CCBPartsDeckThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsDeckThumb>(parent, reader);
}

CCBPartsDeckThumb::~CCBPartsDeckThumb() { m_delegate = nullptr; }

bool CCBPartsDeckThumb::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbPartyNum_")) return bindMember(m_partyNum, node, sourceName());
  return CCBPartsThumbBase::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsDeckThumb::setCardId(int cardId, int limitBreakCount) {
  m_cardId = static_cast<unsigned int>(cardId);
  if (m_cardThumbnail) m_cardThumbnail->createCardWithCardIdToDetailCardData(cardId, limitBreakCount, 0, 0);
}

void CCBPartsDeckThumb::setIUserCard(const IUserCard& card) {
  storeCardTexts(card);
  m_userCardId = card.userCardId;
  m_cardId = static_cast<unsigned int>(card.cardId);
}

void CCBPartsDeckThumb::setDispNoVisible(bool visible) {
  if (!m_partyNum) return;
  m_partyNum->setVisible(visible);
  // Slot 3 takes "ui_enhance_label_partynumber_003.png"; a number outside 1 to 5 changes the
  // visibility but keeps the earlier image.
  if (m_deckSlotNumber < 1 || m_deckSlotNumber > 5) return;
  char name[64];
  std::snprintf(name, sizeof name, "ui_enhance_label_partynumber_00%d.png", m_deckSlotNumber);
  showLookedUpImage(m_partyNum.get(), name);
}

bool CCBPartsDeckThumb::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // A greyed-out tile refuses the touch before the delegate hears of it.
  if (m_grayOut && m_grayOut->isVisible()) return false;
  if (!acceptTouch(touch)) return false;
  if (m_delegate) m_delegate->singleTapFromThumb(m_userCardId);
  return true;
}

void CCBPartsDeckThumb::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible()) setVisible(true);
  trackMove(touch);
}

void CCBPartsDeckThumb::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  stopLongPress();
  // Left set, the flag would keep longClickListener from reporting a later hold.
  m_moved = false;
}

void CCBPartsDeckThumb::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) {
  stopLongPress();
  m_moved = false;
}

void CCBPartsDeckThumb::longClickListener(float dt) {
  if (m_cardId == 0 || !isVisible() || !m_touchEnabled) return;
  m_holdTime += dt;
  if (m_holdTime < ThumbTouch::kLongPressSeconds || !m_delegate || m_moved) return;
  // Stopped before the delegate is told, so the hold is already over when the owner reacts.
  stopLongPress();
  m_delegate->longTapFromThumb(m_userCardId);
}
