// @file One call into the Java side.
#include "platform/JavaCall.h"

JavaCall::JavaCall(const char* className, const char* method, const char* signature) {
  m_found = className && method && signature && JniHelper::getStaticMethodInfo(m_info, className, method, signature);
}

JavaCall::JavaCall(jobject object, const char* method, const char* signature) : m_object(object) {
  if (!object || !method || !signature) return;
  m_found = JniHelper::getMethodInfo(m_info, object->className().c_str(), method, signature);
}

JavaCall::~JavaCall() {
  if (!m_info.env) return;
  for (jstring text : m_strings) m_info.env->DeleteLocalRef(text);
  if (m_info.classID) m_info.env->DeleteLocalRef(m_info.classID);
}

jstring JavaCall::string(const char* text) {
  if (!m_found || !text) return nullptr;
  jstring made = m_info.env->NewStringUTF(text);
  if (made) m_strings.push_back(made);
  return made;
}

std::string JavaCall::takeString(jobject object) {
  if (!object) return std::string();
  auto* text = dynamic_cast<jstring>(object);
  std::string copy = text ? JniHelper::jstring2string(text) : std::string();
  m_info.env->DeleteLocalRef(object);
  return copy;
}
