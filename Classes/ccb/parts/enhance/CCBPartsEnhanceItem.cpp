// @file One slot of the material strip.
#include "Classes/ccb/parts/enhance/CCBPartsEnhanceItem.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/network/ResourceManager.h"
#include "data/master/item/MConsumeItem.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Wraps one tile, a count label and a background sprite, and passes most settings straight to the
// tile. Each call does nothing to a part the layout has not bound, so the strip can drive its
// slots without checking their contents. The same tile serves cards and items: setUserCardId turns
// its frame on and setItem turns it off, so a later call to setFrameVisible decides.
const char* const kSource = "Classes/ccb/parts/enhance/CCBPartsEnhanceItem";

}  // namespace

// The bound members release themselves.
CCBPartsEnhanceItem::~CCBPartsEnhanceItem() = default;

CCBPartsEnhanceItem* CCBPartsEnhanceItem::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsEnhanceItem>(parent, reader);
}

bool CCBPartsEnhanceItem::init() { return CCNode::init(); }

// The slot's layout contains a tile, which can only be built once its loader is in the library.
void CCBPartsEnhanceItem::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
}

// False means the name was not one of the slot's three members or was meant for another target.
bool CCBPartsEnhanceItem::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbPartsThumb_")) return bindMember(m_thumb, node, kSource);
  if (isMemberName(name, "ccbLabelCount_")) return bindMember(m_labelCount, node, kSource);
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_spriteBG, node, kSource);
  return false;
}

void CCBPartsEnhanceItem::setThumbnailVisible(bool visible) {
  if (m_thumb) m_thumb->setVisible(visible);
}

// Also false when no tile is bound. The strip reads this as "slot is free" when it looks for a
// place for the base mark.
bool CCBPartsEnhanceItem::isThumbnailVisible() const { return m_thumb && m_thumb->isVisible(); }

void CCBPartsEnhanceItem::setCardThumbnailVisible(bool visible) {
  if (m_thumb) m_thumb->setCardThumbnailVisible(visible);
}

void CCBPartsEnhanceItem::setFrameVisible(bool visible) {
  if (m_thumb) m_thumb->setFrameVisible(visible);
}

void CCBPartsEnhanceItem::setAddBGVisible(bool visible) {
  if (m_thumb) m_thumb->setAddBGVisible(visible);
}

// Acts on the slot's own label, not on the tile, so hiding the tile does not hide the count.
void CCBPartsEnhanceItem::setItemCountVisible(bool visible) {
  if (m_labelCount) m_labelCount->setVisible(visible);
}

void CCBPartsEnhanceItem::setNumberSpriteNoGray(unsigned int number) {
  if (m_thumb) m_thumb->setNumberSpriteNoGray(number);
}

void CCBPartsEnhanceItem::setStatusType(int statusType) {
  if (m_thumb) m_thumb->setStatusType(statusType);
}

void CCBPartsEnhanceItem::setLevel(unsigned int level) {
  if (m_thumb) m_thumb->setLevel(level);
}

void CCBPartsEnhanceItem::setSkillLevel(unsigned int skillLevel) {
  if (m_thumb) m_thumb->setSkillLevel(skillLevel);
}

void CCBPartsEnhanceItem::setBelovedPoint(int point) {
  if (m_thumb) m_thumb->setBelovedPoint(point);
}

void CCBPartsEnhanceItem::setGrayOut(bool on) {
  if (m_thumb) m_thumb->setGrayOut(on);
}

void CCBPartsEnhanceItem::setUserCardReader(bool visible) {
  if (m_thumb) m_thumb->setReader(visible);
}

void CCBPartsEnhanceItem::setKizunaBurst(bool on) {
  if (m_thumb) m_thumb->setKizunaBurst(on);
}

void CCBPartsEnhanceItem::setDelegate(CCBPartsThumbDelegate* delegate) {
  if (m_thumb) m_thumb->setDelegate(delegate);
}

// The tag goes on the tile and not on the slot, because the tile is what a tap handler receives.
void CCBPartsEnhanceItem::setThumbnailTag(int tag) {
  if (m_thumb) m_thumb->setTag(tag);
}

// Uses a card record the caller already has, with no lookup by id, and leaves the frame setting
// alone.
void CCBPartsEnhanceItem::setIUserCard(const IUserCard& card, int cost) {
  if (m_thumb) m_thumb->setIUserCard(card, cost);
}

// For an empty or unknown id the tile is still rebuilt, with card id 0, which is how the strip
// empties a slot.
void CCBPartsEnhanceItem::setUserCardId(const std::string& userCardId) {
  if (!m_thumb) return;
  IUserCard card;
  // The empty test comes first and spares the lookup; card is read below only if found is true.
  const bool found = !userCardId.empty() && Data::CardDataWork().getIUserCard(&card, userCardId.c_str());
  m_thumb->createCcbCard(userCardId.c_str(), found ? static_cast<unsigned int>(card.cardId) : 0);
  // Needed when the tile showed an item before, since setItem hides the frame.
  m_thumb->setFrameVisible(true);
}

// Null becomes an empty name, as a std::string must not be built from a null pointer. The name is
// kept even without a bound sprite, so getBgName still returns it.
void CCBPartsEnhanceItem::setBgSprite(const char* name) {
  m_bgName = name ? name : "";
  if (!m_spriteBG) return;
  Zorvik::CCB::Parts::setWholeTexture(m_spriteBG.get(),
                                      Data::ResourceManager::sharedResourceManager()->getDBTexture(m_bgName, false));
}

// Replaces only the picture and hides the frame; count, number and gray state are set by separate
// calls.
void CCBPartsEnhanceItem::setItem(const MConsumeItem& item) {
  if (!m_thumb) return;
  m_thumb->createCharacterImageTexture(item.imagePath);
  m_thumb->setFrameVisible(false);
}

// Writes the number followed by the counter word, so 3 becomes "3個"; whether it can be seen
// depends on setItemCountVisible.
void CCBPartsEnhanceItem::setItemCount(unsigned int count) {
  if (m_labelCount) m_labelCount->setString((std::to_string(count) + "個").c_str());
}
