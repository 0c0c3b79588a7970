// @file The icon of a student.
#include "Classes/ccb/parts/thumbnail/CCBPartsCharaThumb.h"

#include <string>

#include "Classes/ccb/parts/character/spriteSheet/CCBPartsSSCharaIcon.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "data/work/CharacterDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCSprite.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Dresses a layout-loaded icon in the background and frame of a character's attribute and hands
// the same background name to the nested face icon. The nested icon's loader is registered in
// onLoadCCB so that the reader can build that child; the parts are then bound by name, and
// setCharacterId is of use only after that.
const char* const kSource = "CCBPartsCharaThumb";

const char* attributeWord(int attribute) {
  switch (attribute) {
    case 1: return "rose";
    case 2: return "lily";
    case 3: return "sun";
    default: return nullptr;
  }
}

}  // namespace

CCBPartsCharaThumb* CCBPartsCharaThumb::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsCharaThumb>(parent, reader);
}

bool CCBPartsCharaThumb::init() { return CCNode::init(); }

void CCBPartsCharaThumb::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  // A part created without a reader has no loader library to register with.
  if (!reader) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader("CCBPartsSSCharaIcon", CCBPartsSSCharaIconBuilderLoader::loader());
}

bool CCBPartsCharaThumb::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this) return false;
  if (isMemberName(name, "ccbSpriteBG_")) return bindMember(m_spriteBG, node, kSource);
  if (isMemberName(name, "ccbNodeMask_")) return bindMember(m_nodeMask, node, kSource);
  if (isMemberName(name, "ccbSpriteIconFrame_")) return bindMember(m_spriteIconFrame, node, kSource);
  if (isMemberName(name, "ccbPartsSSCharaIcon_")) return bindMember(m_charaIcon, node, kSource);
  return false;
}

void CCBPartsCharaThumb::setCharacterId(unsigned int characterId) {
  MCharacter character;
  // A record that is found but carries id 0 counts as unknown too.
  if (!Data::CharacterDataWork().getMCharacter(&character, static_cast<int>(characterId)) || character.characterId == 0) {
    return;
  }
  const char* word = attributeWord(character.attribute);
  // Other attributes keep the layout's background and frame.
  const std::string background = word ? std::string("ui_common_chara_bg_") + word + ".png" : "";
  if (word) {
    showLookedUpImage(m_spriteBG.get(), background.c_str());
    // Attribute 3 gives "ui_common_chara_bg_sun.png" and "ui_common_chara_flame_sun.png". The
    // temporary string lives until the call returns.
    showLookedUpImage(m_spriteIconFrame.get(), (std::string("ui_common_chara_flame_") + word + ".png").c_str());
  }
  // Runs outside the attribute test, so the face follows each known character even where
  // background and frame stay as they were.
  if (m_charaIcon) m_charaIcon->setIcon(static_cast<int>(characterId), 1, background.c_str(), 1, false);
}
