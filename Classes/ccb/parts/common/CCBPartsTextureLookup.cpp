// @file The texture lookup of the parts: an image named in code, by its file name.
#include "Classes/ccb/parts/common/CCBPartsTextureLookup.h"

#include "engine/render/CCTextureCache.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

CCTexture2D* lookUpTexture(const char* name) {
  if (!name || !*name) return nullptr;
  return CCTextureCache::sharedTextureCache()->addImage(name);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
