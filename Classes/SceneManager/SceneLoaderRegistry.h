// @file Scene loaders by the name of the scene class they create; each feature registers its screens here.
#pragma once

#include <map>
#include <string>

class CCNodeLoader;

// Creates a new autoreleased loader of a scene class (the static loader() of its loader class).
using SceneLoaderCreateFunc = CCNodeLoader* (*)();

// The scene tables name the class of every scene; the class's feature registers its loader under
// that name. A scene whose class has no loader yet opens as a base scene without its class.
class SceneLoaderRegistry {
 public:
  // Registers or replaces the loader-create function of a scene class.
  static void add(const std::string& className, SceneLoaderCreateFunc create);
  // The same for a loader class with a static loader().
  template <class Loader>
  static void add(const std::string& className) {
    add(className, []() -> CCNodeLoader* { return Loader::loader(); });
  }
  static void remove(const std::string& className);
  // Null when the class has no loader.
  static SceneLoaderCreateFunc find(const std::string& className);

 private:
  static std::map<std::string, SceneLoaderCreateFunc>& loaders();
};
