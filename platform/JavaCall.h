// @file One call into the Java side: the method looked up at the moment of the call, the
// strings made for it, and their release when the call ends.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/jni/JniHelper.h"

// Looks the method up when constructed (no caching, as the Java side may come and go). When the
// Java side lacks the method the call is "not found": every call operation then does nothing and
// answers false, 0 or the empty text, and no exception is left pending. Strings made with
// string() and the class reference are released when the object ends.
class JavaCall {
 public:
  // A static method of a class.
  JavaCall(const char* className, const char* method, const char* signature);
  // An instance method of the class of `object` (an object handed out by the Java side).
  JavaCall(jobject object, const char* method, const char* signature);
  ~JavaCall();
  JavaCall(const JavaCall&) = delete;
  JavaCall& operator=(const JavaCall&) = delete;

  bool found() const { return m_found; }

  // A Java string of the text, released with the call; a null text gives a null string.
  jstring string(const char* text);
  jstring string(const std::string& text) { return string(text.c_str()); }

  template <class... Args>
  void callVoid(Args... args) {
    if (!m_found) return;
    if (m_object) {
      m_info.env->CallVoidMethod(m_object, m_info.methodID, args...);
    } else {
      m_info.env->CallStaticVoidMethod(m_info.classID, m_info.methodID, args...);
    }
  }
  template <class... Args>
  bool callBool(Args... args) {
    if (!m_found || m_object) return false;
    return m_info.env->CallStaticBooleanMethod(m_info.classID, m_info.methodID, args...) != JNI_FALSE;
  }
  template <class... Args>
  int callInt(Args... args) {
    if (!m_found || m_object) return 0;
    return m_info.env->CallStaticIntMethod(m_info.classID, m_info.methodID, args...);
  }
  template <class... Args>
  float callFloat(Args... args) {
    if (!m_found || m_object) return 0.0f;
    return m_info.env->CallStaticFloatMethod(m_info.classID, m_info.methodID, args...);
  }
  // The returned Java object, a local reference the caller releases; null when not found.
  template <class... Args>
  jobject callObject(Args... args) {
    if (!m_found || m_object) return nullptr;
    return m_info.env->CallStaticObjectMethod(m_info.classID, m_info.methodID, args...);
  }
  // The text of the returned Java string, copied; empty when not found or null.
  template <class... Args>
  std::string callString(Args... args) {
    return takeString(callObject(args...));
  }

 private:
  std::string takeString(jobject object);

  JniMethodInfo m_info;
  jobject m_object{ nullptr };
  bool m_found{ false };
  std::vector<jstring> m_strings;
};
