// @file Scene loaders by the name of the scene class they create.
#include "Classes/SceneManager/SceneLoaderRegistry.h"

// Keeps loader-create functions in one table by class name; adding null removes the entry, so find
// never meets a stored null.
void SceneLoaderRegistry::add(const std::string& className, SceneLoaderCreateFunc create) {
  if (!create) {
    remove(className);
    return;
  }
  loaders()[className] = create;
}

void SceneLoaderRegistry::remove(const std::string& className) { loaders().erase(className); }

SceneLoaderCreateFunc SceneLoaderRegistry::find(const std::string& className) {
  auto found = loaders().find(className);
  return found == loaders().end() ? nullptr : found->second;
}

std::map<std::string, SceneLoaderCreateFunc>& SceneLoaderRegistry::loaders() {
  // Built on first use, so a registration made during static initialisation finds it ready.
  static std::map<std::string, SceneLoaderCreateFunc> s_loaders;
  return s_loaders;
}
