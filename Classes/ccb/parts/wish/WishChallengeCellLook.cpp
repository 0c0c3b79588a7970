// @file The pictures the create-challenge cells share.
#include "Classes/ccb/parts/wish/WishChallengeCellLook.h"

#include "Classes/core/Util.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

// Sets the pictures, name and material slots of a challenge on nodes that the caller owns.
// showChallenge does the whole job through setItemPicture and setFrame, while setStar is called
// separately; null sprites and holders are skipped. Here the old picture goes before the group is
// looked up, so a missing group leaves the holder without one rather than with the picture of an
// earlier challenge.
CCSprite* WishChallengeCellLook::setItemPicture(CCNode* holder, int tag, int eventId, int challengeGroupId) {
  if (!holder) return nullptr;
  if (CCNode* old = holder->getChildByTag(tag)) holder->removeChild(old, true);
  MWishChallengeGroup group;
  if (!Data::WishDataWork().getMWishChallengeGroup(eventId, challengeGroupId, &group)) {
    CCLog("WishChallengeCellLook: no challenge group %d of event %d", challengeGroupId, eventId);
    return nullptr;
  }
  CCSprite* picture = Util::createSpriteAddNode(holder, group.imagePath);
  // The tag lets the next call find this sprite and replace it.
  if (picture) picture->setTag(tag);
  return picture;
}

void WishChallengeCellLook::setFrame(CCSprite* sprite, const std::string& frameName) {
  if (!sprite) return;
  if (CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName.c_str())) {
    sprite->setDisplayFrame(frame);
  }
}

void WishChallengeCellLook::setStar(CCSprite* star, int rarity, bool coloured) {
  // The rarity is padded to two digits: 3 in colour gives "ui_wish_event_create_star_03.png".
  setFrame(star, engine::formatLine(coloured ? kStarFrame : kGreyStarFrame, rarity));
}

void WishChallengeCellLook::showChallenge(
    const ChallengeLook& look, const Data::TWishChallengeParameter& parameter, int eventId,
    std::array<WishChallengeMaterialSlot, Data::TWishChallengeParameter::kSlots>& slots) {
  setItemPicture(look.itemHolder, look.pictureTag, eventId, parameter.challenge.challengeGroupId);
  if (look.name) look.name->setString(parameter.challenge.name);
  setFrame(look.rarity, engine::formatLine(look.rarityFrame, parameter.challenge.wishChallengeRarityType));
  for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) {
    // Item and needed count share the slot index. Only the item and the need are set here; stock
    // and shortage come through the slot's show().
    slots[slot].setItem(&parameter.items[slot], parameter.needCounts[slot]);
  }
}
