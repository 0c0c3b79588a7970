// @file The movie player record shared by the movie texture and the frame cache.
#include "Classes/core/movie/ManaPlayerRecord.h"

#include <cstring>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

bool ManaPlayerRecord::setPath(const char* path) {
  if (!path) return false;
  if (std::strlen(path) >= sizeof filePath) {
    engine::errorLine(engine::formatLine("movie: the path is longer than %zu bytes and is refused: %s", sizeof filePath - 1, path));
    return false;
  }
  std::strcpy(filePath, path);
  return true;
}
