// @file One won material's icon in the drop grid.
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultItem.h"

#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/RewardUtil.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one consume item as a thumbnail on a sprite that the layout supplies. The sprite is bound
// while the layout loads, so setItem belongs after creation.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishPvpResultItem";
constexpr int kRewardConsumeItem = 1;

}  // namespace

CCBPartsWishPvpResultItem* CCBPartsWishPvpResultItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishPvpResultItem>(parent, reader);
}

CCBPartsWishPvpResultItem::~CCBPartsWishPvpResultItem() = default;

// Returning false for a foreign target or an unknown name tells the caller that nothing was bound
// here.
bool CCBPartsWishPvpResultItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteThumb_")) return bindMember(m_thumb, node, kSource);
  return false;
}

void CCBPartsWishPvpResultItem::setItem(int itemId) {
  // Stored apart from the picture, so getItemId answers whatever becomes of the texture.
  m_itemId = itemId;
  WishPartsSupport::setTexture(m_thumb.get(), RewardUtil::getRewardItem(kRewardConsumeItem, itemId, 0).thumbnailPath);
}
