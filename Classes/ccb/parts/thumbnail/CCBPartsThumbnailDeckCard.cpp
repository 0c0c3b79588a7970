// @file The deck-card tile.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCard.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbTouch.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckCardDelegate.h"
#include "data/user/IUserCard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Fills a deck tile from a user card and turns a touch into reports: a begin report, then at most
// one tap or long press. Acceptance and movement tracking are left to the base class;
// longClickListener adds up the hold time, and ccTouchEnded decides from m_moved and
// m_longPressFired. The reports are virtual, so a subclass can redirect them without changing the
// gesture code.
CCBPartsThumbnailDeckCard* CCBPartsThumbnailDeckCard::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThumbnailDeckCard>(parent, reader);
}

CCBPartsThumbnailDeckCard::~CCBPartsThumbnailDeckCard() { m_delegate = nullptr; }

void CCBPartsThumbnailDeckCard::setIUserCard(const IUserCard& card) {
  setUserCardId(card.userCardId);
  setLevel(static_cast<unsigned int>(card.level));
  setSkillLevel(static_cast<unsigned int>(card.skillLevel));
  storeCardTexts(card);
  setCardBeloved(static_cast<unsigned int>(card.cardBelovedPoint));
}

bool CCBPartsThumbnailDeckCard::isDownloading() const {
  // An empty art name is the sign of missing art; with card id 0 or no bound thumbnail the answer
  // is false.
  return m_cardId != 0 && m_cardThumbnail && m_cardThumbnail->getArtImageName().empty();
}

bool CCBPartsThumbnailDeckCard::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!acceptTouch(touch)) return false;
  // ccTouchCancelled leaves this flag as it is, so without the reset a long press that ended in a
  // cancel would swallow the next tap.
  m_longPressFired = false;
  reportTouchBegin();
  return true;
}

void CCBPartsThumbnailDeckCard::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) { trackMove(touch); }

void CCBPartsThumbnailDeckCard::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  stopLongPress();
  if (!m_moved && !m_longPressFired) reportSingleTap();
  m_longPressFired = false;
}

void CCBPartsThumbnailDeckCard::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) { stopLongPress(); }

void CCBPartsThumbnailDeckCard::longClickListener(float dt) {
  // Returns before adding dt, so the hold pauses here rather than starting over.
  if (m_cardId == 0 || !isVisible() || !m_touchEnabled) return;
  m_holdTime += dt;
  if (m_holdTime < ThumbTouch::kLongPressSeconds) return;
  // Set before the report, and even after a move, so that lifting the finger does not add a tap.
  m_longPressFired = true;
  stopLongPress();
  if (!m_moved) reportLongTap();
}

void CCBPartsThumbnailDeckCard::reportTouchBegin() {
  if (m_delegate) m_delegate->onDeckCardTouchBegin(this);
}

void CCBPartsThumbnailDeckCard::reportSingleTap() {
  if (m_delegate) m_delegate->onDeckCardSingleTap(this);
}

void CCBPartsThumbnailDeckCard::reportLongTap() {
  if (m_delegate) m_delegate->onDeckCardLongTap(this);
}
