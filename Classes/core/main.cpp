// @file The library's entry points called by the Java side: library load and renderer init.
#include "Classes/core/main.h"

#include <memory>

#include "Classes/core/AppDelegate.h"
#include "Classes/core/movie/CCMana.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ccGLStateCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "middleware/sound/CriAtomEx.h"

namespace {

// Connects the Java side to the engine: the VM is handed over at library load, then nativeInit()
// either launches the application or rebuilds GL objects. The director's GL view tells the two
// cases apart, since it is set once the application has been launched.
constexpr const char* kComeToForeground = "event_come_to_foreground";

// The application delegate lives for the process.
std::unique_ptr<AppDelegate>& appDelegate() {
  static std::unique_ptr<AppDelegate> s_delegate;
  return s_delegate;
}

void reloadGLState() {
  // The cached GL state describes the lost context and goes first, or binds during the reload
  // could be skipped as already done. The notification goes last, so that movie sprites restart
  // with shaders and textures in place.
  ccGLInvalidateStateCache();
  CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
  CCTextureCache::reloadAllTextures();
  // currentMana() makes no manager, so a game without one skips this step.
  if (CCMana* mana = CCMana::currentMana()) {
    mana->reloadDefaultShaders();
    mana->reloadAllManaTextures();
  }
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kComeToForeground);
}

}  // namespace

extern "C" {

jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  JniHelper::setJavaVM(vm);
  criAtom_SetJavaVM_ANDROID(vm);
  return JNI_VERSION_1_4;
}

void nativeInit(int width, int height) {
  if (CCDirector::sharedDirector()->getOpenGLView()) {
    reloadGLState();
    return;
  }
  CCEGLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  appDelegate() = std::make_unique<AppDelegate>();
  CCApplication::sharedApplication()->run();
}

}  // extern "C"
