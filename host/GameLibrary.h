// @file The game library loaded at run time, as the phone's Java side loads it: its load and init entries and the Java-side callbacks.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/jni/JavaValue.h"

namespace host {

class GameLibrary {
 public:
  GameLibrary() = default;
  // The library stays loaded: its singletons live for the process, as on the phone.
  ~GameLibrary() = default;
  GameLibrary(const GameLibrary&) = delete;
  GameLibrary& operator=(const GameLibrary&) = delete;

  // Loads the library from where the build put it, else by name through the loader's path.
  // False, with the reason in `error`, when it cannot be loaded or lacks JNI_OnLoad or nativeInit.
  bool load(std::string& error);
  // JNI_OnLoad with the process's Java VM; answers the JNI version the library asks for.
  int onLoad();
  // The renderer's init entry with the frame size in pixels.
  void init(int width, int height);

  // Calls a native entry point of the app's bridge class, exported under its Java method name
  // ("didFinishWebViewSceneLoad"), with the arguments past the env and class: none, one string
  // (paymentCompletion) or a flag and two integers (setAppPurchaseResult). False when the
  // library does not export it or the arguments are of another form.
  bool callBridgeEntry(const std::string& method, const std::vector<engine::JavaValue>& arguments = {});

  // Points the game's server client at another API domain and certificate bundle, when the
  // library has those settings; false when it has not.
  bool setServer(const std::string& apiDomain);
  bool setCaBundle(const std::string& path);
  // Scenes without their screen class open with a plain line instead of an assertion.
  bool expectMissingScreens();

 private:
  void* symbol(const char* name) const;

  void* m_handle { nullptr };
};

}  // namespace host
