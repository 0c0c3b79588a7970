// @file The compact card of a create challenge.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell2.h"

#include "Classes/ccb/parts/wish/WishChallengeCellLook.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Shows a challenge as a small card with picture, name, rarity, star and materials, without count
// buttons or a count label. setData copies the record and draws the fixed parts through the same
// helper as the full cell, then updateValue tints the card. It sends nothing back, so a changed
// record is shown only after another setData.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell2";
// Same two-digit pattern as the full cell, but naming the frames with the extra s part.
constexpr const char* kRarityFrame = "ui_wish_event_challenge_base_rarelity_s_%02d.png";

}  // namespace

CCBPartsWishChallengeSelectCell2* CCBPartsWishChallengeSelectCell2::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishChallengeSelectCell2>(parent, reader);
}

// Null when the loaded root is not of this class.
CCBPartsWishChallengeSelectCell2* CCBPartsWishChallengeSelectCell2::createFromCCB() {
  return dynamic_cast<CCBPartsWishChallengeSelectCell2*>(
      Util::loadCustomParts(kLayout, CCBPartsWishChallengeSelectCell2BuilderLoader::loader()));
}

// The card sets itself as nobody's delegate, so there is nothing to detach.
CCBPartsWishChallengeSelectCell2::~CCBPartsWishChallengeSelectCell2() = default;

bool CCBPartsWishChallengeSelectCell2::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbNodeKadaiItem_")) return bindMember(m_itemHolder, node, kSource);
  if (isMemberName(name, "ccbSpriteBg_")) return bindMember(m_bg, node, kSource);
  if (isMemberName(name, "ccbSpriteRarity_")) return bindMember(m_rarity, node, kSource);
  if (isMemberName(name, "ccbSpriteStar_")) return bindMember(m_star, node, kSource);
  if (isMemberName(name, "ccbLabelName_")) return bindMember(m_name, node, kSource);
  for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) {
    // Slot names in the layout start at 1, so element 0 is bound as slot 1.
    if (m_slots[slot].bind(slot + 1, name, node, kSource)) return true;
  }
  return false;
}

// Found by tag each time; null without a bound holder or a sprite under that tag.
CCSprite* CCBPartsWishChallengeSelectCell2::getItemPicture() const {
  return m_itemHolder ? dynamic_cast<CCSprite*>(m_itemHolder->getChildByTag(kPictureTag)) : nullptr;
}

// A null record keeps the card as it was. The record is copied, so the caller's need not outlive
// the call.
void CCBPartsWishChallengeSelectCell2::setData(const Data::TWishChallengeParameter* parameter, int eventId) {
  if (!parameter) return;
  m_parameter = *parameter;
  WishChallengeCellLook::showChallenge({ m_itemHolder.get(), kPictureTag, m_name.get(), m_rarity.get(), kRarityFrame },
                                       m_parameter, eventId, m_slots);
  updateValue();
}

// Only whether the challenge can be made decides the look. One that can be made but has no room
// for another stays bright here, while the full cell greys its picture.
void CCBPartsWishChallengeSelectCell2::updateValue() {
  const WishChallengeSelectRules::CellView view = WishChallengeSelectRules::cellView(m_parameter);
  for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) m_slots[slot].show(view.slots[slot]);
  WishChallengeCellLook::setStar(m_star.get(), m_parameter.challenge.wishChallengeRarityType, view.creatable);
  const ccColor3B& look = view.creatable ? WishChallengeMaterialSlot::kWhite : WishChallengeMaterialSlot::kGrey;
  if (CCSprite* picture = getItemPicture()) picture->setColor(look);
  // Tinted after setStar, so this colour is the one that stays on the star.
  if (m_star) m_star->setColor(look);
  if (m_rarity) m_rarity->setColor(look);
}
