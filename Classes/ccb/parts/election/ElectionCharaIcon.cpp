// @file The election's student icon.
#include "Classes/ccb/parts/election/ElectionCharaIcon.h"

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCSprite.h"

namespace ElectionCharaIcon {

// Builds a student icon from the master row: the attribute picks the background, and an election
// frame is laid over the face. placeIn wraps create and puts the result into a holder, replacing
// what was there.
const char* attributeFrame(int attribute) {
  switch (attribute) {
    case 1: return "ui_common_chara_bg_rose.png";
    case 2: return "ui_common_chara_bg_lily.png";
    case 3: return "ui_common_chara_bg_sun.png";
    default: return nullptr;
  }
}

CCBPartsSSCharaIcon* create(int characterId, int faceType) {
  CCBPartsSSCharaIcon* icon = Zorvik::CCB::Parts::createPart<CCBPartsSSCharaIcon>(nullptr, nullptr);
  if (!icon) return nullptr;
  MCharacter character;
  if (!Data::CharacterDataWork().getMCharacter(&character, characterId)) {
    CCLog("ElectionCharaIcon: no MCharacter row for character %d", characterId);
    // The icon is returned without face or overlay, so placeIn still puts it into the holder.
    return icon;
  }
  icon->setIcon(characterId, kDefaultCostume, attributeFrame(character.attribute), faceType, false);
  CCSprite* overlay = CCSprite::create();
  // A frame image that can't be shown leaves the overlay hidden, but it is still added under its
  // tag.
  overlay->setVisible(Zorvik::CCB::Parts::showLookedUpImage(overlay, kFrameOverlay));
  overlay->setPosition(icon->getFace()->getPosition());
  icon->addChild(overlay, 2, kOverlayTag);
  return icon;
}

CCBPartsSSCharaIcon* placeIn(CCNode* holder, int characterId, int faceType) {
  if (!holder) return nullptr;
  // Cleared before the new icon is made, so a failed create leaves the holder empty instead of
  // showing the previous student.
  holder->removeAllChildren();
  CCBPartsSSCharaIcon* icon = create(characterId, faceType);
  if (!icon) return nullptr;
  const CCSize& size = holder->getContentSize();
  icon->setPosition(CCPoint(size.width / 2, size.height / 2));
  holder->addChild(icon);
  return icon;
}

}  // namespace ElectionCharaIcon
