// @file Loading the game library and driving its frames.
#include "host/HostRunner.h"

#include <cxxabi.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <typeinfo>

#include "engine/platform/CCFileUtils.h"
#include "engine/platform/jni/jni.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"

namespace host {

namespace {

using JniOnLoad = jint (*)(JavaVM*, void*);
using NativeInit = void (*)(int, int);

std::string demangledClassName(const CCScene* scene) {
  const char* mangled = typeid(*scene).name();
  int status = 0;
  char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string result = status == 0 && name ? name : mangled;
  std::free(name);
  return result;
}

}  // namespace

std::string defaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/game-host/";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/game-host/";
  return "game-host-data/";
}

HostRunner::~HostRunner() {
  // The library stays loaded until exit: its singletons live for the process, as on the phone.
}

bool HostRunner::prepareFolders() {
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  std::string dataDir = m_options.dataDir.empty() ? defaultDataDir() : m_options.dataDir;
  if (!CCFileUtils::createDirectories(dataDir)) {
    std::fprintf(stderr, "game-host: cannot create the data folder %s\n", dataDir.c_str());
    return false;
  }
  files->setWritablePath(dataDir);
  if (!m_options.assetsDir.empty()) files->setDefaultResourceRootPath(m_options.assetsDir);
  return true;
}

bool HostRunner::loadLibrary() {
  m_library = dlopen(GAME_LIBRARY_PATH, RTLD_NOW | RTLD_GLOBAL);
  if (!m_library) m_library = dlopen(GAME_LIBRARY_NAME, RTLD_NOW | RTLD_GLOBAL);
  if (!m_library) {
    std::fprintf(stderr, "game-host: cannot load %s: %s\n", GAME_LIBRARY_NAME, dlerror());
    return false;
  }
  auto onLoad = reinterpret_cast<JniOnLoad>(dlsym(m_library, "JNI_OnLoad"));
  auto init = reinterpret_cast<NativeInit>(dlsym(m_library, "nativeInit"));
  if (!onLoad || !init) {
    std::fprintf(stderr, "game-host: %s lacks JNI_OnLoad or nativeInit\n", GAME_LIBRARY_NAME);
    return false;
  }
  static JavaVM vm;
  jint version = onLoad(&vm, nullptr);
  std::printf("JNI_OnLoad -> 0x%x\n", static_cast<unsigned int>(version));
  init(m_options.width, m_options.height);
  return true;
}

void HostRunner::reportSceneChange(long frame) {
  CCScene* scene = CCDirector::sharedDirector()->getRunningScene();
  unsigned int id = scene ? scene->m_uID : 0;
  if (id == m_lastSceneId) return;
  m_lastSceneId = id;
  if (!scene) {
    std::printf("frame %ld: no running scene\n", frame);
    return;
  }
  std::printf("frame %ld: scene %s", frame, demangledClassName(scene).c_str());
  if (scene->getTag() >= 0) std::printf(" %d", scene->getTag());
  std::printf("\n");
  std::fflush(stdout);
}

void HostRunner::runFrame(long frame) {
  const double interval = CCDirector::sharedDirector()->getAnimationInterval();
  if (m_options.fast) {
    nativeRenderWithDelta(static_cast<float>(interval));
  } else {
    auto start = std::chrono::steady_clock::now();
    nativeRender();
    auto spent = std::chrono::steady_clock::now() - start;
    auto budget = std::chrono::duration<double>(interval);
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  reportSceneChange(frame);
}

int HostRunner::run() {
  if (!prepareFolders() || !loadLibrary()) return 1;
  for (long frame = 1; m_options.frames < 0 || frame <= m_options.frames; ++frame) {
    runFrame(frame);
  }
  std::printf("game-host: ran %ld frames\n", m_options.frames);
  return 0;
}

}  // namespace host
