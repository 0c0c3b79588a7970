// @file The Java native-interface value and reference types the game code uses, and their constants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/jni/JniSignature.h"

using jint = int32_t;
using jlong = int64_t;
using jbyte = int8_t;
using jchar = uint16_t;
using jshort = int16_t;
using jboolean = uint8_t;
using jfloat = float;
using jdouble = double;
using jsize = jint;

constexpr jboolean JNI_FALSE = 0;
constexpr jboolean JNI_TRUE = 1;

constexpr jint JNI_OK = 0;
constexpr jint JNI_ERR = -1;
constexpr jint JNI_EDETACHED = -2;
constexpr jint JNI_EVERSION = -3;

constexpr jint JNI_VERSION_1_1 = 0x00010001;
constexpr jint JNI_VERSION_1_2 = 0x00010002;
constexpr jint JNI_VERSION_1_4 = 0x00010004;
constexpr jint JNI_VERSION_1_6 = 0x00010006;

namespace engine {

// A reference to an object of the Java side. Only its class name is known here: the
// object itself lives with the handler that answered it.
class JniObject {
 public:
  explicit JniObject(std::string className) : m_className(std::move(className)) {}
  virtual ~JniObject() = default;
  JniObject(const JniObject&) = delete;
  JniObject& operator=(const JniObject&) = delete;

  const std::string& className() const { return m_className; }

 private:
  std::string m_className;
};

// A Java class, as found by name; one per name for the whole process.
class JniClass : public JniObject {
 public:
  explicit JniClass(std::string name) : JniObject("java/lang/Class"), m_name(std::move(name)) {}
  const std::string& name() const { return m_name; }

 private:
  std::string m_name;
};

// A Java string, held as modified UTF-8 bytes (plain UTF-8 here).
class JniString : public JniObject {
 public:
  explicit JniString(std::string utf) : JniObject("java/lang/String"), m_utf(std::move(utf)) {}
  const std::string& utf() const { return m_utf; }

 private:
  std::string m_utf;
};

// A method found by class, name and signature; lives as long as the process.
struct JniMethod {
  std::string className;
  std::string name;
  std::string signature;
  bool isStatic { true };
  JniSignature decoded;
};

}  // namespace engine

using jobject = engine::JniObject*;
using jclass = engine::JniClass*;
using jstring = engine::JniString*;
using jmethodID = engine::JniMethod*;
