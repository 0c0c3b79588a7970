// @file The texture lookup of the parts: an image named in code, downloaded files first.
#include "Classes/ccb/parts/common/CCBPartsTextureLookup.h"

#include "Classes/network/ResourceManager.h"

namespace Zorvik {
namespace CCB {
namespace Parts {

CCTexture2D* lookUpTexture(const char* name) {
  if (!name || !*name) return nullptr;
  return Data::ResourceManager::sharedResourceManager()->getDBTexture(name, true);
}

}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
