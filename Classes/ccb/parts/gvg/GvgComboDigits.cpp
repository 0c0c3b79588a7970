// @file The sprite digits of the guild battle's combo and resonance numbers.
#include "Classes/ccb/parts/gvg/GvgComboDigits.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/ccb/parts/gvg/GvgBattleTexts.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"

namespace GvgComboDigits {

namespace {

// Splits a combo or resonance number into digits and puts each on a sprite. digitAt picks the
// digit for a sprite, showDigit displays it from the packed sheet, and clear hides a sprite whose
// place is unused.
Data::ResourceManager* resources() { return Data::ResourceManager::sharedResourceManager(); }

void placeholder(CCSprite* sprite) {
  Zorvik::CCB::Parts::setWholeTexture(sprite,
                                      resources()->getDBTexture(Data::ResourceManager::kPlaceholderImage, true));
}

}  // namespace

int digitAt(int number, int index) {
  // Zero has no digits here, unlike in GvgBattleTexts::digitAt, whose ones digit of 0 is 0. For
  // 305 the indexes 0 to 3 give 5, 0, 3 and -1.
  if (number < 1) return -1;
  return GvgBattleTexts::digitAt(number, index, kDigits);
}

void showDigit(CCSprite* sprite, int digit, bool glow) {
  if (!sprite) return;
  char frameName[64];
  std::snprintf(frameName, sizeof frameName, "gvg_comboNum%d.png", digit);
  if (CCSpriteFrame* frame = resources()->getTextureFromTexturePacker(kSheet, frameName, "png")) {
    sprite->setDisplayFrame(frame);
  } else {
    placeholder(sprite);
  }
  if (glow) sprite->setBlendFunc({ CC_GL_ONE, CC_GL_ONE });
  sprite->setVisible(true);
}

void clear(CCSprite* sprite) {
  if (!sprite) return;
  // Swapping the texture as well as hiding means the old digit does not linger on the sprite.
  placeholder(sprite);
  sprite->setVisible(false);
}

}  // namespace GvgComboDigits
