// @file Button backgrounds made from image files: the scale-9 sprites over a whole picture that
// the button rows use.
#include "Classes/ccb/parts/button/CCBPartsButtonImages.h"

#include <string>

#include "Classes/network/ResourceManager.h"

#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScale9Sprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

// Builds button backgrounds from image names. Each name is resolved to a texture, with the
// placeholder standing in for a null, empty or unresolved name, and the frame covers the texture
// from corner to corner. The two setters below call this once per button state and hand the
// sprites to the button.
CCScale9Sprite* createWholeTextureSprite(const char* fileName) {
  CCTexture2D* texture =
      fileName && *fileName ? Data::ResourceManager::sharedResourceManager()->getDBTexture(fileName, true) : nullptr;
  if (!texture) texture = CCTexture2D::placeholder();
  const CCSize size = texture->getContentSize();
  return CCScale9Sprite::createWithSpriteFrame(
      CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, size.width, size.height)));
}

void setNamedButtonImage(CCControlButton* button, const char* name) {
  if (!button || !name) return;
  const std::string base(name);
  // A name "ok" loads "ok.png" and "ok_hover.png", so callers pass it without an extension. The
  // disabled background is left as it was.
  button->setBackgroundSpriteForState(createWholeTextureSprite((base + ".png").c_str()), CCControlStateNormal);
  button->setBackgroundSpriteForState(createWholeTextureSprite((base + "_hover.png").c_str()),
                                      CCControlStateHighlighted);
}

void setButtonImageForAllStates(CCControlButton* button, const char* fileName) {
  if (!button || !fileName) return;
  for (CCControlState state : { CCControlStateNormal, CCControlStateHighlighted, CCControlStateDisabled }) {
    // Each state gets its own sprite, because a node can have only one parent.
    button->setBackgroundSpriteForState(createWholeTextureSprite(fileName), state);
  }
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
