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
using TextEntry = void (*)(JNIEnv*, jclass, jstring);
using ResultEntry = void (*)(JNIEnv*, jclass, jboolean, jint, jint);
using TextSetter = void (*)(const char*);

// The server client's settings: desktop settings that the phone build fixes.
constexpr const char* kSetApiDomain = "gameSetApiDomain";
constexpr const char* kSetCaBundlePath = "gameSetCaBundlePath";
constexpr const char* kExpectMissingScreens = "gameExpectMissingScreens";
using FlagSetter = void (*)(int);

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

bool GameLibrary::callBridgeEntry(const std::string& method, const std::vector<engine::JavaValue>& arguments) {
  using Type = engine::JavaValue::Type;
  void* entry = symbol(method.c_str());
  if (!entry) return false;
  JNIEnv* env = JniHelper::getEnv();
  if (arguments.empty()) {
    reinterpret_cast<BridgeEntry>(entry)(env, nullptr);
    return true;
  }
  if (arguments.size() == 1 && arguments[0].isString()) {
    reinterpret_cast<TextEntry>(entry)(env, nullptr, env->NewStringUTF(arguments[0].asString().c_str()));
    return true;
  }
  if (arguments.size() == 3 && arguments[0].type() == Type::Bool && arguments[1].type() == Type::Int &&
      arguments[2].type() == Type::Int) {
    reinterpret_cast<ResultEntry>(entry)(env, nullptr, arguments[0].asBool() ? JNI_TRUE : JNI_FALSE,
                                         arguments[1].asInt(), arguments[2].asInt());
    return true;
  }
  return false;
}

bool GameLibrary::setServer(const std::string& apiDomain) {
  auto setter = reinterpret_cast<TextSetter>(symbol(kSetApiDomain));
  if (!setter) return false;
  setter(apiDomain.c_str());
  return true;
}

bool GameLibrary::setCaBundle(const std::string& path) {
  auto setter = reinterpret_cast<TextSetter>(symbol(kSetCaBundlePath));
  if (!setter) return false;
  setter(path.c_str());
  return true;
}

bool GameLibrary::expectMissingScreens() {
  auto setter = reinterpret_cast<FlagSetter>(symbol(kExpectMissingScreens));
  if (!setter) return false;
  setter(1);
  return true;
}

}  // namespace host
