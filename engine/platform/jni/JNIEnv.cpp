// @file The per-thread Java-call interface: lookups, typed argument decoding, local references.
#include "engine/platform/jni/JNIEnv.h"

#include <cstring>

#include "engine/base/CCLog.h"
#include "engine/platform/jni/JavaBridge.h"

using engine::JavaBridge;
using engine::JavaType;
using engine::JavaValue;
using engine::JniObject;
using engine::JniString;

// Native calls become typed handler calls here. A class and method lookup yields an id, and a call
// passes its variadic arguments to invoke(), which checks the id, decodes the arguments by the
// method's parsed signature and hands them to JavaBridge. The answer comes back as a JavaValue and
// is converted to the caller's kind, with strings and objects turned into handles kept in
// m_localRefs. That map has no lock and belongs to one thread's env, so a handle has to be deleted
// on the thread that made it.
JNIEnv::~JNIEnv() = default;

JNIEnv* JNIEnv::current() {
  // Built on a thread's first call and destroyed when that thread ends, so a pointer kept by
  // another thread would reach an unlocked map and could dangle.
  static thread_local JNIEnv env;
  return &env;
}

jclass JNIEnv::FindClass(const char* name) {
  // The bridge takes a std::string, which must not be built from null. An empty name passes this
  // test and gets null from the bridge instead.
  if (!name) return nullptr;
  return JavaBridge::getInstance()->findClass(name);
}

jmethodID JNIEnv::GetStaticMethodID(jclass clazz, const char* name, const char* signature) {
  if (!clazz || !name || !signature) return nullptr;
  // The last argument is part of the lookup key: a method registered as an instance method is not
  // found here, even under the same name and signature.
  return JavaBridge::getInstance()->findMethod(clazz->name(), name, signature, true);
}

jmethodID JNIEnv::GetMethodID(jclass clazz, const char* name, const char* signature) {
  if (!clazz || !name || !signature) return nullptr;
  return JavaBridge::getInstance()->findMethod(clazz->name(), name, signature, false);
}

// The variadic entry points all funnel into invoke(); each converts the answer to its own kind.

void JNIEnv::CallStaticVoidMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  invoke(clazz, method, true, args);
  va_end(args);
}

jboolean JNIEnv::CallStaticBooleanMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(clazz, method, true, args);
  va_end(args);
  // A numeric answer is true when it is not zero, so Int 2 gives JNI_TRUE. A refused call answers
  // the empty value, which reads as false.
  return result.asBool() ? JNI_TRUE : JNI_FALSE;
}

jint JNIEnv::CallStaticIntMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(clazz, method, true, args);
  va_end(args);
  // An answer too wide for the return type is clamped, not wrapped: a handler returning Long
  // 3000000000 gives 2147483647.
  return result.asInt();
}

jlong JNIEnv::CallStaticLongMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(clazz, method, true, args);
  va_end(args);
  return result.asLong();
}

jfloat JNIEnv::CallStaticFloatMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(clazz, method, true, args);
  va_end(args);
  return result.asFloat();
}

jdouble JNIEnv::CallStaticDoubleMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(clazz, method, true, args);
  va_end(args);
  return result.asDouble();
}

jobject JNIEnv::CallStaticObjectMethod(jclass clazz, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(clazz, method, true, args);
  va_end(args);
  return makeLocal(result);
}

void JNIEnv::CallVoidMethod(jobject object, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  invoke(object, method, false, args);
  va_end(args);
}

jboolean JNIEnv::CallBooleanMethod(jobject object, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(object, method, false, args);
  va_end(args);
  return result.asBool() ? JNI_TRUE : JNI_FALSE;
}

jint JNIEnv::CallIntMethod(jobject object, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(object, method, false, args);
  va_end(args);
  return result.asInt();
}

jlong JNIEnv::CallLongMethod(jobject object, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(object, method, false, args);
  va_end(args);
  return result.asLong();
}

jfloat JNIEnv::CallFloatMethod(jobject object, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(object, method, false, args);
  va_end(args);
  return result.asFloat();
}

jobject JNIEnv::CallObjectMethod(jobject object, jmethodID method, ...) {
  va_list args;
  va_start(args, method);
  JavaValue result = invoke(object, method, false, args);
  va_end(args);
  return makeLocal(result);
}

void JNIEnv::CallStaticVoidMethodV(jclass clazz, jmethodID method, va_list args) {
  invoke(clazz, method, true, args);
}

jobject JNIEnv::CallStaticObjectMethodV(jclass clazz, jmethodID method, va_list args) {
  return makeLocal(invoke(clazz, method, true, args));
}

void JNIEnv::CallVoidMethodV(jobject object, jmethodID method, va_list args) {
  invoke(object, method, false, args);
}

jobject JNIEnv::CallObjectMethodV(jobject object, jmethodID method, va_list args) {
  return makeLocal(invoke(object, method, false, args));
}

jstring JNIEnv::NewStringUTF(const char* utf) {
  if (!utf) return nullptr;
  auto string = std::make_unique<JniString>(utf);
  jstring handle = string.get();
  // The handle was read before this move because the unique_ptr is null afterwards. The same
  // address serves as the key and as the owned object.
  m_localRefs.emplace(handle, std::move(string));
  return handle;
}

const char* JNIEnv::GetStringUTFChars(jstring string, jboolean* isCopy) {
  if (isCopy) *isCopy = JNI_TRUE;
  if (!string) return nullptr;
  const std::string& utf = string->utf();
  // One byte more than the size, for the terminator that the copy below includes: "abc" takes four
  // bytes.
  char* copy = new char[utf.size() + 1];
  std::memcpy(copy, utf.c_str(), utf.size() + 1);
  return copy;
}

void JNIEnv::ReleaseStringUTFChars(jstring /*string*/, const char* chars) {
  delete[] chars;
}

jsize JNIEnv::GetStringUTFLength(jstring string) {
  // Counts bytes without the terminator, not characters: a character stored in two bytes adds two.
  return string ? static_cast<jsize>(string->utf().size()) : 0;
}

void JNIEnv::DeleteLocalRef(jobject object) {
  if (!object) return;
  // Erasing the entry destroys the object, so the handle dangles from here on. Only the address is
  // compared, here and in isClass(), so an unknown pointer is never followed.
  if (m_localRefs.erase(object) > 0) return;
  // Classes are shared for the process and outlive their local references.
  if (JavaBridge::getInstance()->isClass(object)) return;
  CCLogError("JNIEnv: DeleteLocalRef of a reference this thread does not hold (%p)", static_cast<void*>(object));
}

void JNIEnv::clearLocalRefs() {
  m_localRefs.clear();
}

JavaValue JNIEnv::invoke(jobject receiver, jmethodID method, bool isStatic, va_list args) {
  if (!method) {
    CCLogError("JNIEnv: call through a null method id");
    return JavaValue();
  }
  // The id remembers which kind of lookup made it, and using it through the other family of calls
  // is logged and answered with the empty value before any argument is read.
  if (method->isStatic != isStatic) {
    CCLogError("JNIEnv: %s.%s%s called as a%s method", method->className.c_str(), method->name.c_str(),
               method->signature.c_str(), isStatic ? " static" : "n instance");
    return JavaValue();
  }
  if (!isStatic && !receiver) {
    CCLogError("JNIEnv: %s.%s called on a null object", method->className.c_str(), method->name.c_str());
    return JavaValue();
  }
  // The receiver goes no further than the null check: the handler gets the decoded arguments
  // alone, and the method id, not the object's class, selects it.
  std::vector<JavaValue> arguments = decodeArguments(*method, args);
  return JavaBridge::getInstance()->invoke(method, arguments);
}

jobject JNIEnv::makeLocal(const JavaValue& value) {
  std::unique_ptr<JniObject> object;
  if (value.type() == JavaValue::Type::String) {
    object = std::make_unique<JniString>(value.asString());
  } else if (value.type() == JavaValue::Type::Object) {
    object = std::make_unique<JniObject>(value.className());
  } else {
    // Void, null and primitive answers have no object behind them, so the caller of an object
    // method must expect null.
    return nullptr;
  }
  jobject handle = object.get();
  m_localRefs.emplace(handle, std::move(object));
  return handle;
}

// Variadic arguments arrive promoted: booleans, bytes, chars and shorts as int, floats as double.
std::vector<JavaValue> JNIEnv::decodeArguments(const engine::JniMethod& method, va_list args) const {
  std::vector<JavaValue> arguments;
  arguments.reserve(method.decoded.parameters.size());
  // A va_list carries neither count nor types, so the signature alone decides what is read, and a
  // caller whose arguments differ from it causes undefined behaviour. For the parameters Int and
  // Float this reads an int, then a double that is narrowed to float.
  for (JavaType type : method.decoded.parameters) {
    switch (type) {
      case JavaType::Boolean:
        arguments.emplace_back(va_arg(args, int) != 0);
        break;
      case JavaType::Byte:
      case JavaType::Char:
      case JavaType::Short:
      case JavaType::Int:
        arguments.emplace_back(static_cast<int32_t>(va_arg(args, int)));
        break;
      case JavaType::Long:
        arguments.emplace_back(static_cast<int64_t>(va_arg(args, jlong)));
        break;
      case JavaType::Float:
        arguments.emplace_back(static_cast<float>(va_arg(args, double)));
        break;
      case JavaType::Double:
        arguments.emplace_back(va_arg(args, double));
        break;
      case JavaType::String:
      case JavaType::Object:
        arguments.push_back(decodeObject(static_cast<const JniObject*>(va_arg(args, void*))));
        break;
      case JavaType::Void:
        break;
    }
  }
  return arguments;
}

JavaValue JNIEnv::decodeObject(const JniObject* object) const {
  if (!object) return JavaValue::null();
  // Strings have to be recognised before the general case, or they would reach the handler as a
  // bare class name without their text.
  if (auto* string = dynamic_cast<const JniString*>(object)) return JavaValue(string->utf());
  return JavaValue::object(object->className());
}
