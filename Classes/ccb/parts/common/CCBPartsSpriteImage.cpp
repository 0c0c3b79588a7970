// @file Sprites shown with the whole of a texture, and pictures of image files.
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"

#include <string>

#include "Classes/network/ResourceManager.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCSprite.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

// Puts textures on sprites whole, and makes sprites from image files. The show functions get a
// texture through the resource manager and pass it to setWholeTexture, which sets the rectangle
// along with the texture because setTexture alone would keep the previous picture's crop. The file
// functions go to the texture cache instead, so they have no placeholder to fall back on.
void setWholeTexture(CCSprite* sprite, CCTexture2D* texture) {
  if (!sprite || !texture) return;
  sprite->setTexture(texture);
  const CCSize size = texture->getContentSize();
  sprite->setTextureRect(CCRect(0, 0, size.width, size.height));
}

bool showLookedUpImage(CCSprite* sprite, const char* name) {
  if (!sprite || !name || !*name) return false;
  CCTexture2D* texture = Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
  if (!texture) return false;
  setWholeTexture(sprite, texture);
  return true;
}

CCTexture2D* foundTexture(const char* name) {
  if (!name || !*name) return nullptr;
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  CCTexture2D* texture = resources->getDBTexture(name, true);
  if (!texture) return nullptr;
  const std::string placeholder = Data::ResourceManager::kPlaceholderImage;
  // A miss shows only as the placeholder's own texture, hence the pointer comparison. A caller
  // that asks for the placeholder by name still gets it.
  if (placeholder != name && texture == resources->getDBTexture(placeholder, true)) return nullptr;
  return texture;
}

bool showFoundImage(CCSprite* sprite, const char* name) {
  // A null sprite skips the lookup altogether.
  CCTexture2D* texture = sprite ? foundTexture(name) : nullptr;
  if (!texture) return false;
  setWholeTexture(sprite, texture);
  return true;
}

CCSprite* spriteFromFile(const char* path) {
  if (!path || !*path) return nullptr;
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(path);
  return texture ? CCSprite::createWithTexture(texture) : nullptr;
}

CCSprite* replacePlatePicture(CCNode* plate, int tag, const char* path, float scale) {
  if (!plate) return nullptr;
  // Done before the path is looked at, so a failed load leaves the plate without a picture rather
  // than with the old one.
  plate->removeChildByTag(tag, true);
  if (!path) return nullptr;
  CCSprite* picture = spriteFromFile(path);
  if (!picture) {
    // An empty path gets this far too, as only null returns earlier.
    CCLog("not card image = %s", path);
    return nullptr;
  }
  picture->setScale(scale);
  const CCSize& size = plate->getContentSize();
  picture->setPosition(CCPoint(size.width / 2, size.height / 2));
  plate->addChild(picture, 0, tag);
  return picture;
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
