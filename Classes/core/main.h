// @file The library's entry points called by the Java side: library load and renderer init.
#pragma once

#include "engine/platform/jni/jni.h"

extern "C" {

// Hands the Java VM to the engine's JNI facility and to the sound middleware; answers the JNI
// version the library needs (1.4).
__attribute__((visibility("default"))) jint JNI_OnLoad(JavaVM* vm, void* reserved);
// The renderer's init entry. The first call sets the frame size (pixels) and launches the
// application; a later call (the GL context was made again after the app came back) reloads
// the GL state and tells the game it is in the foreground.
__attribute__((visibility("default"))) void nativeInit(int width, int height);

}  // extern "C"
