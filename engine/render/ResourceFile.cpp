// @file Reading a resource through the search order.
#include "engine/render/ResourceFile.h"

#include "engine/platform/CCFileUtils.h"

namespace engine {

bool ResourceFile::read(const std::string& name, std::string& bytes, std::string& fullPath) {
  bytes.clear();
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  fullPath = files->fullPathForFilename(name);
  if (name.empty() || !files->isFileExist(fullPath)) return false;
  bytes = files->getStringFromFile(fullPath);
  return !bytes.empty();
}

}  // namespace engine
