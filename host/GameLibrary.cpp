// @file The game library loaded at run time.
#include "host/GameLibrary.h"

#include <dlfcn.h>

#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/platform/jni/jni.h"

namespace host {

namespace {

using JniOnLoad = jint (*)(JavaVM*, void*);
using NativeInit = void (*)(int, int);
using BridgeEntry = void (*)(JNIEnv*, jclass);
using StringSetter = void (*)(const std::string&);

// The server client's settings, by their C++ names (GCC and Clang mangling of
// Network::ApiSettings::setApiDomain / setCaBundlePath taking a const std::string&). The game
// library has no C entry for them, and they are desktop settings the phone build fixes.
constexpr const char* kSetApiDomain =
    "_ZN7Network11ApiSettings12setApiDomainERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";
constexpr const char* kSetCaBundlePath =
    "_ZN7Network11ApiSettings15setCaBundlePathERKNSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEE";

}  // namespace

bool GameLibrary::load(std::string& error) {
  m_handle = dlopen(GAME_LIBRARY_PATH, RTLD_NOW | RTLD_GLOBAL);
  if (!m_handle) m_handle = dlopen(GAME_LIBRARY_NAME, RTLD_NOW | RTLD_GLOBAL);
  if (!m_handle) {
    const char* reason = dlerror();
    error = std::string("cannot load ") + GAME_LIBRARY_NAME + ": " + (reason ? reason : "unknown error");
    return false;
  }
  if (!symbol("JNI_OnLoad") || !symbol("nativeInit")) {
    error = std::string(GAME_LIBRARY_NAME) + " lacks JNI_OnLoad or nativeInit";
    return false;
  }
  return true;
}

void* GameLibrary::symbol(const char* name) const {
  return m_handle ? dlsym(m_handle, name) : nullptr;
}

int GameLibrary::onLoad() {
  auto onLoad = reinterpret_cast<JniOnLoad>(symbol("JNI_OnLoad"));
  return onLoad ? onLoad(engine::JavaBridge::getInstance()->javaVM(), nullptr) : 0;
}

void GameLibrary::init(int width, int height) {
  if (auto init = reinterpret_cast<NativeInit>(symbol("nativeInit"))) init(width, height);
}

bool GameLibrary::callBridgeEntry(const std::string& method) {
  auto entry = reinterpret_cast<BridgeEntry>(symbol(method.c_str()));
  if (!entry) return false;
  entry(JniHelper::getEnv(), nullptr);
  return true;
}

bool GameLibrary::setServer(const std::string& apiDomain) {
  auto setter = reinterpret_cast<StringSetter>(symbol(kSetApiDomain));
  if (!setter) return false;
  setter(apiDomain);
  return true;
}

bool GameLibrary::setCaBundle(const std::string& path) {
  auto setter = reinterpret_cast<StringSetter>(symbol(kSetCaBundlePath));
  if (!setter) return false;
  setter(path);
  return true;
}

}  // namespace host
