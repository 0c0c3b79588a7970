// @file The items just created.
#include "Classes/ccb/parts/wish/CCBPartsWishItemLayout.h"

#include <algorithm>
#include <string>

#include "Classes/ccb/parts/wish/WishChallengeCellLook.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/Util.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/work/WishDataWork.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Fills a fixed set of picture sprites from a list of created challenges and plays the timeline
// that arranges that many of them. The reader binds the sprites by name and leaves its animation
// manager here, and both must be in place before setData can show anything. setData goes from
// challenge to master row to group row to picture, then puts a star on each picture it shows.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishItemLayout";

}  // namespace

CCBPartsWishItemLayout* CCBPartsWishItemLayout::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishItemLayout>(parent, reader);
}

CCBPartsWishItemLayout* CCBPartsWishItemLayout::createFromCCB() {
  return dynamic_cast<CCBPartsWishItemLayout*>(
      Util::loadCustomParts(kLayout, CCBPartsWishItemLayoutBuilderLoader::loader()));
}

CCBPartsWishItemLayout::~CCBPartsWishItemLayout() = default;

void CCBPartsWishItemLayout::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader) return;
  m_animationManager = reader->getAnimationManager();
  if (m_animationManager) m_animationManager->setDelegate(this);
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(kLayout, CCBPartsWishItemLayoutBuilderLoader::loader());
}

bool CCBPartsWishItemLayout::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  for (int k = 0; k < kItems; ++k) {
    // Layout names count from 1 and the array from 0, so "ccbSpriteItem1_" lands in m_items[0];
    // getItem takes the same 1-based number.
    const std::string member = "ccbSpriteItem" + std::to_string(k + 1) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_items[static_cast<size_t>(k)], node, kSource);
  }
  return false;
}

CCSprite* CCBPartsWishItemLayout::getItem(int k) const {
  if (k < 1 || k > kItems) return nullptr;
  return m_items[static_cast<size_t>(k - 1)].get();
}

void CCBPartsWishItemLayout::setData(int eventId, const std::vector<Work::WishChallenge>* challenges) {
  // Hiding every sprite first clears what a longer earlier list left behind: after five items, a
  // list of two must not keep pictures three to five.
  for (const auto& item : m_items) {
    if (item) item->setVisible(false);
  }
  if (!challenges || challenges->empty()) return;
  // With twelve sprites, a list of fifteen gives 12: the rest are dropped, and the timeline below
  // is chosen for 12 too.
  const int count = std::min(static_cast<int>(challenges->size()), kItems);
  Data::WishDataWork wishData;
  for (int k = 0; k < count; ++k) {
    CCSprite* item = m_items[static_cast<size_t>(k)].get();
    if (!item) continue;
    // Missing rows read as empty rows: the placeholder picture and star 0.
    MWishChallenge challenge;
    // The order matters, because the group lookup needs the challengeGroupId read here.
    wishData.getMWishChallenge(eventId, (*challenges)[static_cast<size_t>(k)].challengeId, &challenge);
    MWishChallengeGroup group;
    wishData.getMWishChallengeGroup(eventId, challenge.challengeGroupId, &group);
    WishPartsSupport::setTexture(item, group.imagePath);
    if (CCTexture2D* texture = item->getTexture()) {
      const CCSize size = texture->getContentSize();
      // The rect is set to the whole texture, so a sprite used before for a picture of another
      // size does not crop the new one. The scale then fits the width and keeps the proportions: a
      // texture 260 wide gets 130 / 260 = 0.5.
      item->setTextureRect(CCRect(0, 0, size.width, size.height));
      if (size.width > 0) item->setScale(kItemWidth / size.width);
    }
    item->setVisible(true);
    // The sprites are reused by later calls, so the old star is found by its tag and removed, or
    // stars would pile up. The star is a child of the picture and shrinks with it: at scale 0.5
    // its offset of 50 points shows as 25.
    if (CCNode* old = item->getChildByTag(kStarTag)) item->removeChild(old, true);
    CCSprite* star = CCSprite::create();
    if (!star) continue;
    WishChallengeCellLook::setStar(star, challenge.wishChallengeRarityType, true);
    star->setPosition(CCPoint(kStarX, kStarY));
    star->setTag(kStarTag);
    item->addChild(star);
  }
  WishPartsSupport::runTimeline(m_animationManager, WishChallengeArrangements::createdItemsTimeline(count).c_str());
}
