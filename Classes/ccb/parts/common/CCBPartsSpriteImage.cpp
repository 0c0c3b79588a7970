// @file A sprite shown with the whole of a texture.
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"

#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

void setWholeTexture(CCSprite* sprite, CCTexture2D* texture) {
  if (!sprite || !texture) return;
  sprite->setTexture(texture);
  const CCSize size = texture->getContentSize();
  sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
