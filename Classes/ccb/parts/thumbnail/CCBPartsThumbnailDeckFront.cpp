// @file The group leader tile.
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFront.h"

#include "Classes/ccb/parts/thumbnail/CCBPartsCardThumbnail.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumbnailDeckFrontDelegate.h"
#include "data/master/card/MCard.h"
#include "data/work/CardDataWork.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Draws a leader tile's frame for a given rarity and sends taps to a delegate of its own. Touch
// handling is inherited from the deck-card tile; only the report hooks differ.
CCBPartsThumbnailDeckFront* CCBPartsThumbnailDeckFront::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsThumbnailDeckFront>(parent, reader);
}

CCBPartsThumbnailDeckFront::~CCBPartsThumbnailDeckFront() { m_frontDelegate = nullptr; }

void CCBPartsThumbnailDeckFront::setRarity(int rarityType) {
  m_rarity = rarityType;
  MCard card;
  // The frame also depends on the card's attribute, so set the card first: without a thumbnail, an
  // id or a card record, the rarity is stored but no frame is drawn.
  if (!m_cardThumbnail || m_cardId == 0 || !Data::CardDataWork().getMCard(&card, static_cast<int>(m_cardId))) return;
  m_cardThumbnail->showFrame(card.attribute, rarityType);
}

void CCBPartsThumbnailDeckFront::reportSingleTap() {
  if (!m_frontDelegate) return;
  // Group 3 calls onSingleTap(3); 0 or less calls the overload without a number.
  if (m_group > 0) {
    m_frontDelegate->onSingleTap(m_group);
  } else {
    m_frontDelegate->onSingleTap();
  }
}
