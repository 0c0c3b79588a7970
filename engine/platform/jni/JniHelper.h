// @file The engine's helper for calls into the Java side: method lookup and string conversion.
#pragma once

#include <string>

#include "engine/platform/jni/jni.h"

struct JniMethodInfo {
  JNIEnv* env { nullptr };
  jclass classID { nullptr };
  jmethodID methodID { nullptr };
};

class JniHelper {
 public:
  // The VM given by JNI_OnLoad; null before.
  static JavaVM* getJavaVM();
  static void setJavaVM(JavaVM* vm);
  // The calling thread's env.
  static JNIEnv* getEnv();

  // Looks a static method up by class ("org/example/Bridge"), name and signature. False
  // when the Java side has no such method: the caller then skips the call.
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                  const char* signature);
  // The same for an instance method (called on an object such as the activity).
  static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                            const char* signature);

  // The text of a Java string; empty for null.
  static std::string jstring2string(jstring string);

  // Frees the calling thread's leftover local references; the host calls it once a frame.
  static void clearLocalRefs();

 private:
  static bool lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                     bool isStatic);
};
