// @file A card thumbnail placed in a layout: shows the picture of the card it is given.
#include "Classes/ccb/parts/common/CCBPartsThumb.h"

#include "Classes/network/ResourceManager.h"
#include "Classes/core/RewardUtil.h"
#include "engine/scene/CCSprite.h"

// Shows one card picture as a tagged child of the part. setCardId looks the card up as a reward
// item, fetches the texture for its thumbnail path and adds a new sprite, which getThumbnail later
// finds by the tag.
CCBPartsThumb* CCBPartsThumb::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsThumb>(parent, reader);
}

bool CCBPartsThumb::init() { return CCNode::init(); }

void CCBPartsThumb::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsThumb::setCardId(unsigned int cardId, int /*variant1*/, int /*variant2*/, int /*variant3*/) {
  m_cardId = cardId;
  // Removed ahead of the early returns, so a card without a picture leaves the part empty instead
  // of showing the previous card. m_cardId holds the new id even then.
  removeChildByTag(kThumbnailTag);
  const RewardUtil::Reward card =
      RewardUtil::getRewardItem(RewardUtil::REWARD_TYPE_CARD, static_cast<int>(cardId), 0);
  if (card.thumbnailPath.empty()) return;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(card.thumbnailPath, true);
  if (!texture) return;
  CCSprite* picture = CCSprite::createWithTexture(texture);
  const CCSize& size = getContentSize();
  picture->setPosition(CCPoint(size.width / 2, size.height / 2));
  addChild(picture, 0, kThumbnailTag);
}

CCSprite* CCBPartsThumb::getThumbnail() const { return dynamic_cast<CCSprite*>(getChildByTag(kThumbnailTag)); }
