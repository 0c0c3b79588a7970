// @file How the profile's parts put an image on a sprite or a button.
#include "Classes/ccb/parts/mypage/ProfileTextures.h"

#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCControlButton.h"

namespace ProfileTextures {

// Puts textures on sprites and buttons, doing nothing when either pointer is null.
void showWholeTexture(CCSprite* sprite, CCTexture2D* texture) {
  if (!sprite || !texture) return;
  sprite->setTexture(texture);
  const CCSize size = texture->getContentSize();
  // Setting a texture does not change the sprite's rectangle, so without this the old image's size
  // would crop or stretch the view.
  sprite->setTextureRect(CCRectMake(0, 0, size.width, size.height));
}

void setButtonBackground(CCControlButton* button, CCTexture2D* texture, float width, float height) {
  if (!button || !texture) return;
  // The size comes from the caller, not from the texture, so a larger texture shows only its top
  // left part.
  const CCRect rect = CCRectMake(0, 0, width, height);
  button->setBackgroundSpriteFrameForState(CCSpriteFrame::createWithTexture(texture, rect), CCControlStateNormal);
  button->setBackgroundSpriteFrameForState(CCSpriteFrame::createWithTexture(texture, rect), CCControlStateHighlighted);
}

}  // namespace ProfileTextures
