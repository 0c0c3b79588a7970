// @file One cell of the header's small bingo sheet.
#include "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoMass.h"

#include <string>

#include "Classes/ccb/parts/wish/WishPartsSupport.h"
#include "Classes/core/RewardUtil.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/scene/CCSprite.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Draws one bingo cell by swapping sprite textures and running named timelines. The artwork calls
// (setNumber, setMass, setMaterial, setChallenge, setFreeMass) leave the timeline alone, and the
// look calls leave the textures alone, so a cell can be dressed again while it animates. The two
// sides share no state except the sprites; m_cleared belongs to the looks and decides where a cell
// returns when it loses focus. For a task cell setMass comes first, then setMaterial or
// setChallenge adds the extra artwork.
constexpr const char* kSource = "Classes/ccb/parts/wish/CCBPartsWishHeaderBingoMass";
constexpr const char* kPvpCell = "ui_wish_event_header_wishsheet_cell_pvp.png";
constexpr const char* kChallengeCell = "ui_wish_event_header_wishsheet_cell_challenge.png";
constexpr const char* kMaterialCell = "ui_wish_event_header_wishsheet_cell_material.png";
constexpr const char* kTreasureCell = "ui_wish_event_header_wishsheet_cell_treasure.png";
constexpr const char* kFreeCell = "ui_wish_event_header_wishsheet_cell_free.png";
constexpr const char* kClearStamp = "ui_wish_event_header_clear_01.png";
constexpr const char* kFreeStamp = "ui_wish_event_header_free_01.png";
constexpr int kRewardConsumeItem = 1;

const char* backgroundOf(int kind) {
  switch (kind) {
    case 1:
    case 2: return kPvpCell;
    case 3: return kChallengeCell;
    case 4: return kMaterialCell;
    case 5: return kTreasureCell;
    // Null tells setMass to leave the background texture alone.
    default: return nullptr;
  }
}

// Tolerates a sprite that the layout did not bind.
void show(CCSprite* sprite, bool visible) {
  if (sprite) sprite->setVisible(visible);
}

}  // namespace

CCBPartsWishHeaderBingoMass* CCBPartsWishHeaderBingoMass::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishHeaderBingoMass>(parent, reader);
}

// Detaches only if the manager still reports to this cell, leaving any other delegate registered.
CCBPartsWishHeaderBingoMass::~CCBPartsWishHeaderBingoMass() {
  if (m_animationManager && m_animationManager->getDelegate() == this) m_animationManager->setDelegate(nullptr);
}

void CCBPartsWishHeaderBingoMass::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (reader) m_animationManager = reader->getAnimationManager();
}

bool CCBPartsWishHeaderBingoMass::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteMass_")) return bindMember(m_mass, node, kSource);
  if (isMemberName(name, "ccbSpriteNumber_")) return bindMember(m_number, node, kSource);
  if (isMemberName(name, "ccbSpriteStar_")) return bindMember(m_star, node, kSource);
  if (isMemberName(name, "ccbSpriteItemIcon_")) return bindMember(m_itemIcon, node, kSource);
  if (isMemberName(name, "ccbSpriteFocusNumber_")) return bindMember(m_focusNumber, node, kSource);
  if (isMemberName(name, "ccbSpriteClearStamp_")) return bindMember(m_clearStamp, node, kSource);
  return false;
}

void CCBPartsWishHeaderBingoMass::clearedBingoMass() {
  // The flag outlives the timeline: after a later focus, unFeatureBingoMass uses it to bring the
  // cleared loop back.
  m_cleared = true;
  playAnimation("bingo_clear_loop");
}

void CCBPartsWishHeaderBingoMass::setNumber(int number) {
  // The number goes into the file name without padding: 5 gives "..._number5.png" for the normal
  // sprite and "..._number5_featured.png" for the focus sprite.
  const std::string digits = std::to_string(number);
  WishPartsSupport::setTexture(m_number.get(), "ui_wish_event_header_wishsheet_cell_number" + digits + ".png");
  WishPartsSupport::setTexture(m_focusNumber.get(),
                               "ui_wish_event_header_wishsheet_cell_number" + digits + "_featured.png");
}

void CCBPartsWishHeaderBingoMass::setMass(int kind) {
  // Both extras are hidden first, so a cell that showed a challenge and now holds a material task
  // does not keep its star.
  show(m_itemIcon.get(), false);
  show(m_star.get(), false);
  if (const char* background = backgroundOf(kind)) WishPartsSupport::setTexture(m_mass.get(), background);
  // Puts the normal stamp back in case the cell was a free one before, since setFreeMass replaces
  // it.
  WishPartsSupport::setTexture(m_clearStamp.get(), kClearStamp);
}

void CCBPartsWishHeaderBingoMass::playAnimation(const char* name) { WishPartsSupport::runTimeline(m_animationManager, name); }

// Shows only the icon and relies on setMass having hidden the star.
void CCBPartsWishHeaderBingoMass::setMaterial(int itemId) {
  WishPartsSupport::setTexture(m_itemIcon.get(), RewardUtil::getRewardItem(kRewardConsumeItem, itemId, 0).thumbnailPath);
  show(m_itemIcon.get(), true);
}

void CCBPartsWishHeaderBingoMass::setChallenge(int rarity, const char* imagePath) {
  // The zero is part of the fixed text, so rarity 3 gives "ui_wish_event_create_star_03.png" and
  // the scheme fits single digits only.
  WishPartsSupport::setTexture(m_star.get(), "ui_wish_event_create_star_0" + std::to_string(rarity) + ".png");
  // A null path becomes an empty string, because a std::string must not be built from a null
  // pointer.
  WishPartsSupport::setTexture(m_itemIcon.get(), imagePath ? imagePath : "");
  show(m_star.get(), true);
  show(m_itemIcon.get(), true);
}

// Changes artwork only. The caller starts the cleared loop itself, and isClear stays as it was.
void CCBPartsWishHeaderBingoMass::setFreeMass() {
  WishPartsSupport::setTexture(m_clearStamp.get(), kFreeStamp);
  show(m_itemIcon.get(), false);
  show(m_star.get(), false);
  WishPartsSupport::setTexture(m_mass.get(), kFreeCell);
}

void CCBPartsWishHeaderBingoMass::featuredBingoMass() { playAnimation("bingo_focus_loop"); }

void CCBPartsWishHeaderBingoMass::featureInBingoMass() { playAnimation("bingo_focus"); }

// A cell cleared while it had the focus returns to the cleared loop, not to "default".
// resetHeaderBingo therefore plays "default" directly, as the flag may still be set at that
// moment.
void CCBPartsWishHeaderBingoMass::unFeatureBingoMass() { playAnimation(m_cleared ? "bingo_clear_loop" : "default"); }

void CCBPartsWishHeaderBingoMass::clearInBingoMass() {
  // Set as the animation starts, not when it ends, so isClear is true at once and losing focus
  // halfway still leads to the cleared loop.
  m_cleared = true;
  playAnimation("bingo_clear_in");
}
