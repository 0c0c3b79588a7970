// @file The Java VM the game keeps from JNI_OnLoad; it hands out each thread's env.
#pragma once

#include "engine/platform/jni/JNIEnv.h"

// Every thread counts as attached: GetEnv always succeeds with the thread's own env.
class JavaVM {
 public:
  jint GetEnv(void** env, jint version);
  jint AttachCurrentThread(JNIEnv** env, void* args);
  // Frees the thread's remaining local references.
  jint DetachCurrentThread();
};
