// @file The prefetches of the scene intercept manager whose features are not built yet: each lets the change go on.
//
// A feature's own source file of the manager replaces its body here when the feature comes.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "engine/base/CCLog.h"

bool SceneInterceptManager::notBuiltYet(const char* operation, SceneId id) {
  CCLog("SceneInterceptManager: scene %d: the prefetch %s is not built yet; the change goes on", id, operation);
  return false;
}

bool SceneInterceptManager::callDicegameMapGet() { return notBuiltYet("callDicegameMapGet", m_askedSceneId); }
