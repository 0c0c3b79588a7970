// @file One material icon of the conversion picture with its count.
#include "Classes/ccb/parts/wish/CCBPartsWishItemConversionItem.h"

#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/CCBPartsWishPvpMojiDigit.h"
#include "Classes/ccb/parts/wish/WishChallengeArrangements.h"
#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/ccb/parts/wish/WishPvpRateDigits.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/item/MConsumeItem.h"
#include "data/work/ItemDataWork.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows one material's picture and its count as a row of digit sprites. setData looks up the item
// for the picture, hides all digit sprites, then gives one sprite to each digit that countDigits
// returns, in that order. The digit pictures come from the sheet named by
// CCBPartsWishPvpMojiDigit.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishItemConversionItem";

}  // namespace

CCBPartsWishItemConversionItem* CCBPartsWishItemConversionItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishItemConversionItem>(parent, reader);
}

CCBPartsWishItemConversionItem::~CCBPartsWishItemConversionItem() = default;

bool CCBPartsWishItemConversionItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeAll_")) return bindMember(m_all, node, kSource);
  if (isMemberName(name, "ccbSpriteIcon_")) return bindMember(m_icon, node, kSource);
  for (int k = 0; k < kDigitSprites; ++k) {
    const std::string member = "ccbSpriteNumber" + std::to_string(k + 1) + "_";
    if (isMemberName(name, member.c_str())) return bindMember(m_numbers[static_cast<size_t>(k)], node, kSource);
  }
  return false;
}

CCSprite* CCBPartsWishItemConversionItem::getNumber(int k) const {
  // Here k counts from 1 like the layout's member names, so getNumber(1) returns the sprite bound
  // as "ccbSpriteNumber1_".
  if (k < 1 || k > kDigitSprites) return nullptr;
  return m_numbers[static_cast<size_t>(k - 1)].get();
}

void CCBPartsWishItemConversionItem::setData(int itemId, int count) {
  MConsumeItem item;
  // If no row is found for the id, the icon keeps the texture it already had, while the count
  // below is still updated.
  if (Data::ItemDataWork().getMConsumeItem(&item, itemId)) WishPartsSupport::setTexture(m_icon.get(), item.imagePath);
  // Hiding comes first because a shorter count uses fewer sprites: going from 120 to 7 would
  // otherwise leave old digits showing.
  for (const auto& sprite : m_numbers) {
    if (sprite) sprite->setVisible(false);
  }
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  size_t next = 0;
  for (int digit : WishChallengeArrangements::countDigits(count)) {
    // Digits beyond the number of sprites are dropped.
    if (next >= m_numbers.size()) break;
    CCSpriteFrame* frame = resources->getTextureFromTexturePacker(CCBPartsWishPvpMojiDigit::kSheet,
                                                                  WishPvpRateDigits::digitFrame(digit), "png");
    if (!frame) continue;
    // The position moves on only once a frame is found, so a digit without a picture takes up no
    // sprite. An unbound sprite does use up its position, and that digit is not drawn.
    CCSprite* sprite = m_numbers[next++].get();
    if (!sprite) continue;
    sprite->setDisplayFrame(frame);
    sprite->setVisible(true);
  }
}
