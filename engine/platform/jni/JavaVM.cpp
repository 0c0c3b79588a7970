// @file The Java VM stand-in.
#include "engine/platform/jni/JavaVM.h"

// Hands out the calling thread's env for any version from JNI_VERSION_1_1 to JNI_VERSION_1_6, and
// detaching only empties that env, which stays usable.
jint JavaVM::GetEnv(void** env, jint version) {
  if (!env) return JNI_ERR;
  if (version < JNI_VERSION_1_1 || version > JNI_VERSION_1_6) {
    *env = nullptr;
    return JNI_EVERSION;
  }
  *env = JNIEnv::current();
  return JNI_OK;
}

jint JavaVM::AttachCurrentThread(JNIEnv** env, void* /*args*/) {
  if (env) *env = JNIEnv::current();
  return JNI_OK;
}

jint JavaVM::DetachCurrentThread() {
  JNIEnv::current()->clearLocalRefs();
  return JNI_OK;
}
