// @file The small icon of a school-map student in list rows.
#include "Classes/ccb/parts/cell/schoolmap/SchoolMapStudentIcon.h"

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/CharacterAttributeUtil.h"
#include "data/master/character/MCharacter.h"
#include "data/work/CharacterDataWork.h"
#include "engine/scene/CCSprite.h"

namespace SchoolMapStudentIcon {

// Reads the character's master row first, so a missing character leaves all three pictures as they
// were. The attribute then gives the background and frame paths, and the chat gives costume and
// face for the icon.
std::string show(const MChat& chat, CCSprite* background, CCBPartsSSCharaIcon* icon, CCSprite* frame) {
  MCharacter character;
  if (!Data::CharacterDataWork().getMCharacter(&character, chat.characterId)) return std::string();
  // Kept in a named string because the path is needed twice, for the background sprite and for the
  // icon.
  const std::string backgroundImage = CharacterAttributeUtil::getAttributeIconBgPath(character.attribute);
  Zorvik::CCB::Parts::showLookedUpImage(background, backgroundImage.c_str());
  Zorvik::CCB::Parts::showLookedUpImage(frame, CharacterAttributeUtil::getAttributeIconFramePath(character.attribute).c_str());
  // The icon may be null; the name is returned all the same.
  if (icon) icon->setIcon(chat.characterId, chat.costumeType, backgroundImage.c_str(), chat.faceType, false);
  return character.name;
}

}  // namespace SchoolMapStudentIcon
