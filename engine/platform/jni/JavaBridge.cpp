// @file The registry of Java-side handlers.
#include "engine/platform/jni/JavaBridge.h"

#include "engine/base/CCLog.h"
#include "engine/platform/jni/JavaVM.h"

namespace engine {

// Handlers are kept in a map keyed by class, method, signature and a static flag, and one mutex
// guards that map together with the class and method records. Registration accepts only signatures
// that parse; a lookup then creates a lasting JniMethod record, and invoke() rebuilds the key from
// that record to find the handler registered at that moment. An id therefore follows a replaced
// handler, and answers the empty value once its handler is removed.
JavaBridge* JavaBridge::getInstance() {
  // The log recorder is made first so that it outlives the bridge at exit.
  LogRecorder::getInstance();
  static JavaBridge bridge;
  return &bridge;
}

bool JavaBridge::registerStatic(const std::string& className, const std::string& method,
                                const std::string& signature, Handler handler) {
  return add(Key(className, method, signature, true), std::move(handler));
}

bool JavaBridge::registerInstance(const std::string& className, const std::string& method,
                                  const std::string& signature, Handler handler) {
  return add(Key(className, method, signature, false), std::move(handler));
}

void JavaBridge::unregisterStatic(const std::string& className, const std::string& method,
                                  const std::string& signature) {
  remove(Key(className, method, signature, true));
}

void JavaBridge::unregisterInstance(const std::string& className, const std::string& method,
                                    const std::string& signature) {
  remove(Key(className, method, signature, false));
}

void JavaBridge::unregisterAll() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // The class and method records stay, since native code may still hold pointers to them.
  m_handlers.clear();
}

JavaVM* JavaBridge::javaVM() {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Created on first request, under the lock so that two threads cannot each make one.
  if (!m_vm) m_vm = std::make_unique<JavaVM>();
  return m_vm.get();
}

JniClass* JavaBridge::findClass(const std::string& name) {
  if (name.empty()) return nullptr;
  std::lock_guard<std::mutex> lock(m_mutex);
  // Inserts an empty slot for a new name; later lookups of that name return the same object.
  auto& entry = m_classes[name];
  if (!entry) {
    entry = std::make_unique<JniClass>(name);
    m_classPointers.insert(entry.get());
  }
  return entry.get();
}

bool JavaBridge::isClass(const JniObject* object) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_classPointers.count(object) > 0;
}

JniMethod* JavaBridge::findMethod(const std::string& className, const std::string& method,
                                  const std::string& signature, bool isStatic) {
  Key key(className, method, signature, isStatic);
  std::lock_guard<std::mutex> lock(m_mutex);
  // Tested before the method records, because a record outlives its handler and would otherwise
  // make an unregistered method look callable.
  if (m_handlers.count(key) == 0) return nullptr;
  auto& entry = m_methods[key];
  if (!entry) {
    entry = std::make_unique<JniMethod>();
    entry->className = className;
    entry->name = method;
    entry->signature = signature;
    entry->isStatic = isStatic;
    // The result needs no check: a key gets into m_handlers only after add() has parsed the same
    // signature.
    JniSignature::parse(signature, entry->decoded);
  }
  return entry.get();
}

JavaValue JavaBridge::invoke(const JniMethod* method, const std::vector<JavaValue>& arguments) const {
  if (!method) return JavaValue();
  Handler handler;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_handlers.find(Key(method->className, method->name, method->signature, method->isStatic));
    if (found == m_handlers.end()) return JavaValue();
    // Copied so that it can run after the lock is released. A handler may then call back into the
    // bridge without deadlock, and removing it meanwhile does not destroy the running copy.
    handler = found->second;
  }
  return handler ? handler(arguments) : JavaValue();
}

bool JavaBridge::add(Key key, Handler handler) {
  JniSignature decoded;
  if (!JniSignature::parse(std::get<2>(key), decoded)) {
    CCLogError("JavaBridge: malformed signature \"%s\" for %s.%s", std::get<2>(key).c_str(),
               std::get<0>(key).c_str(), std::get<1>(key).c_str());
    return false;
  }
  std::lock_guard<std::mutex> lock(m_mutex);
  m_handlers[std::move(key)] = std::move(handler);
  return true;
}

void JavaBridge::remove(const Key& key) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_handlers.erase(key);
}

}  // namespace engine
