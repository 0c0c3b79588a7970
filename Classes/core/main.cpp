// @file The library's entry points called by the Java side: library load and renderer init.
#include "core/main.h"

#include "core/AppDelegate.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"

namespace {
AppDelegate* s_appDelegate = nullptr;
}

extern "C" {

jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
  JniHelper::setJavaVM(vm);
  return JNI_VERSION_1_4;
}

void nativeInit(int width, int height) {
  CCDirector* director = CCDirector::sharedDirector();
  if (director->getOpenGLView()) {
    // The GL context was re-created after the app came back: the engine reloads its GL state.
    return;
  }
  CCEGLView::sharedOpenGLView()->setFrameSize(static_cast<float>(width), static_cast<float>(height));
  s_appDelegate = new AppDelegate();
  CCApplication::sharedApplication()->run();
}

}  // extern "C"
