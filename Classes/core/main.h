// @file The library's entry points called by the Java side.
#pragma once

#include "engine/platform/jni/jni.h"

extern "C" {

// Keeps the Java VM; answers the JNI version the library needs (1.4).
__attribute__((visibility("default"))) jint JNI_OnLoad(JavaVM* vm, void* reserved);
// The renderer's init entry: the first call sets the frame size and launches the application.
__attribute__((visibility("default"))) void nativeInit(int width, int height);

}  // extern "C"
