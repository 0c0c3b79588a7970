// @file The face icon of a character.
#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "data/work/CharacterDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

// Draws a character icon from two sprites that the node makes for itself in init, so init has to
// succeed before setIcon, which uses both without a check. setIcon looks up the thumbnail row
// first and changes the sprites only once it has one.
CCBPartsSSCharaIcon* CCBPartsSSCharaIcon::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsSSCharaIcon>(parent, reader);
}

bool CCBPartsSSCharaIcon::init() {
  if (!CCNode::init()) return false;
  m_background = CCSprite::create();
  m_face = CCSprite::create();
  m_background->setVisible(false);
  m_face->setVisible(false);
  // The z orders 0 and 1 keep the face in front of the background.
  addChild(m_background, 0);
  addChild(m_face, 1);
  return true;
}

void CCBPartsSSCharaIcon::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsSSCharaIcon::setIcon(int characterId, int costumeType, const char* backgroundImage, int faceType,
                                  bool /*flag*/) {
  MCharacterThumbnail row;
  if (!Data::CharacterDataWork().getMCharacterThumbnail(&row, characterId, faceType, costumeType)) {
    CCLog("mCharacterThumbnailがない characterId=%d costumeType=%d faceType=%d", characterId, costumeType, faceType);
    return;
  }
  const CCSize& size = getContentSize();
  // Taken from the content size at this call; after a later resize the sprites stay put until
  // setIcon runs again.
  const CCPoint centre(size.width / 2, size.height / 2);
  // A std::string must not be built from null, so a null background is kept as "".
  m_backgroundImage = backgroundImage ? backgroundImage : "";
  m_background->setVisible(showLookedUpImage(m_background, backgroundImage));
  m_background->setPosition(centre);
  m_faceImage = row.thumbnailPath;
  m_face->setVisible(showLookedUpImage(m_face, row.thumbnailPath));
  m_face->setPosition(centre);
}
