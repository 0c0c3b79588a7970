// @file The per-thread interface through which native code calls the Java side.
#pragma once

#include <cstdarg>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/jni/JavaValue.h"
#include "engine/platform/jni/JniTypes.h"

// Each thread has its own env (`JNIEnv::current()`). Calls are answered by the handlers of
// `engine::JavaBridge`; variadic arguments are decoded by the method's signature so that
// handlers receive typed values. Strings and objects handed to native code are local
// references owned by the env: `DeleteLocalRef` frees one, `clearLocalRefs` frees what is
// left (the host does it once a frame, as returning to the Java side would), and a thread's
// leftovers are freed when the thread ends. Nothing here raises Java exceptions.
class JNIEnv {
 public:
  JNIEnv() = default;
  ~JNIEnv();
  JNIEnv(const JNIEnv&) = delete;
  JNIEnv& operator=(const JNIEnv&) = delete;

  // The calling thread's env.
  static JNIEnv* current();

  jint GetVersion() const { return JNI_VERSION_1_6; }

  // Any non-empty name is a class; whether its methods exist depends on the handlers.
  jclass FindClass(const char* name);
  // Null when no handler is registered for the method.
  jmethodID GetStaticMethodID(jclass clazz, const char* name, const char* signature);
  jmethodID GetMethodID(jclass clazz, const char* name, const char* signature);

  void CallStaticVoidMethod(jclass clazz, jmethodID method, ...);
  jboolean CallStaticBooleanMethod(jclass clazz, jmethodID method, ...);
  jint CallStaticIntMethod(jclass clazz, jmethodID method, ...);
  jlong CallStaticLongMethod(jclass clazz, jmethodID method, ...);
  jfloat CallStaticFloatMethod(jclass clazz, jmethodID method, ...);
  jdouble CallStaticDoubleMethod(jclass clazz, jmethodID method, ...);
  jobject CallStaticObjectMethod(jclass clazz, jmethodID method, ...);

  void CallVoidMethod(jobject object, jmethodID method, ...);
  jboolean CallBooleanMethod(jobject object, jmethodID method, ...);
  jint CallIntMethod(jobject object, jmethodID method, ...);
  jlong CallLongMethod(jobject object, jmethodID method, ...);
  jfloat CallFloatMethod(jobject object, jmethodID method, ...);
  jobject CallObjectMethod(jobject object, jmethodID method, ...);

  // The same calls with the arguments in a va_list.
  void CallStaticVoidMethodV(jclass clazz, jmethodID method, va_list args);
  jobject CallStaticObjectMethodV(jclass clazz, jmethodID method, va_list args);
  void CallVoidMethodV(jobject object, jmethodID method, va_list args);
  jobject CallObjectMethodV(jobject object, jmethodID method, va_list args);

  jstring NewStringUTF(const char* utf);
  // A copy of the string's bytes, valid until ReleaseStringUTFChars.
  const char* GetStringUTFChars(jstring string, jboolean* isCopy);
  void ReleaseStringUTFChars(jstring string, const char* chars);
  jsize GetStringUTFLength(jstring string);

  void DeleteLocalRef(jobject object);

  jboolean ExceptionCheck() const { return JNI_FALSE; }
  void ExceptionClear() {}
  void ExceptionDescribe() {}

  // Frees every local reference this env still holds.
  void clearLocalRefs();
  size_t localRefCount() const { return m_localRefs.size(); }

 private:
  engine::JavaValue invoke(jobject receiver, jmethodID method, bool isStatic, va_list args);
  jobject makeLocal(const engine::JavaValue& value);
  std::vector<engine::JavaValue> decodeArguments(const engine::JniMethod& method, va_list args) const;
  engine::JavaValue decodeObject(const engine::JniObject* object) const;

  std::unordered_map<const engine::JniObject*, std::unique_ptr<engine::JniObject>> m_localRefs;
};
