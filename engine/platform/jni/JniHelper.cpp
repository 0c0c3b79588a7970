// @file Lookup of Java methods and conversion of Java strings.
#include "engine/platform/jni/JniHelper.h"

#include <atomic>

namespace {
// The VM pointer is shared by all threads and atomic, so one thread may set it while others look
// up methods. Each lookup or string conversion first gets the calling thread's env, through the VM
// if one is set, and then works on that env alone.
std::atomic<JavaVM*> s_javaVM { nullptr };
}

JavaVM* JniHelper::getJavaVM() {
  return s_javaVM.load();
}

void JniHelper::setJavaVM(JavaVM* vm) {
  s_javaVM.store(vm);
}

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = getJavaVM();
  // Before setJavaVM() the env is taken directly, so lookups work without a VM.
  if (!vm) return JNIEnv::current();
  void* env = nullptr;
  if (vm->GetEnv(&env, JNI_VERSION_1_4) != JNI_OK) {
    JNIEnv* attached = nullptr;
    vm->AttachCurrentThread(&attached, nullptr);
    return attached;
  }
  return static_cast<JNIEnv*>(env);
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
  return lookUp(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
  return lookUp(info, className, methodName, signature, false);
}

std::string JniHelper::jstring2string(jstring string) {
  if (!string) return std::string();
  JNIEnv* env = getEnv();
  const char* chars = env->GetStringUTFChars(string, nullptr);
  // The explicit length keeps text with embedded zero bytes whole, and the copy must be made
  // before the release frees chars.
  std::string text(chars, static_cast<size_t>(env->GetStringUTFLength(string)));
  env->ReleaseStringUTFChars(string, chars);
  return text;
}

void JniHelper::clearLocalRefs() {
  // Handles this thread still keeps from earlier calls dangle afterwards, apart from classes,
  // which the bridge owns.
  getEnv()->clearLocalRefs();
}

bool JniHelper::lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                       bool isStatic) {
  JNIEnv* env = getEnv();
  if (!env) return false;
  jclass classID = env->FindClass(className);
  if (!classID) return false;
  jmethodID methodID = isStatic ? env->GetStaticMethodID(classID, methodName, signature)
                                : env->GetMethodID(classID, methodName, signature);
  if (!methodID) {
    env->DeleteLocalRef(classID);
    return false;
  }
  // Filled in only on success; a failed lookup leaves info as the caller passed it, so the return
  // value has to be tested first.
  info.env = env;
  info.classID = classID;
  info.methodID = methodID;
  return true;
}
