// @file The registry that stands in for the Java side: (class, method, signature) to a handler.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/jni/JavaValue.h"
#include "engine/platform/jni/JniTypes.h"

class JavaVM;

namespace engine {

// Every Java method the game calls is answered by a handler registered here: the host
// registers the desktop Java side, tests register recorders. A method with no handler
// cannot be looked up, so the game skips the call. Safe to use from any thread; handlers
// run on the calling thread, outside the registry's lock.
class JavaBridge {
 public:
  using Handler = std::function<JavaValue(const std::vector<JavaValue>& arguments)>;

  static JavaBridge* getInstance();

  // Class names use slashes ("org/example/Bridge"); signatures are JNI signatures.
  // Registering the same method again replaces its handler. False for a malformed signature.
  bool registerStatic(const std::string& className, const std::string& method, const std::string& signature,
                      Handler handler);
  bool registerInstance(const std::string& className, const std::string& method, const std::string& signature,
                        Handler handler);
  void unregisterStatic(const std::string& className, const std::string& method, const std::string& signature);
  void unregisterInstance(const std::string& className, const std::string& method, const std::string& signature);
  void unregisterAll();

  // The process's Java VM, which the host hands to the game's JNI_OnLoad.
  JavaVM* javaVM();

  // Lookups made by the env.
  JniClass* findClass(const std::string& name);
  bool isClass(const JniObject* object) const;
  // The method when a handler is registered for it, else null.
  JniMethod* findMethod(const std::string& className, const std::string& method, const std::string& signature,
                        bool isStatic);
  // Runs the method's handler; the empty value when it has none (any more).
  JavaValue invoke(const JniMethod* method, const std::vector<JavaValue>& arguments) const;

 private:
  using Key = std::tuple<std::string, std::string, std::string, bool>;

  bool add(Key key, Handler handler);
  void remove(const Key& key);

  mutable std::mutex m_mutex;
  std::map<Key, Handler> m_handlers;
  // Classes and methods are never freed, so ids handed out stay valid after an unregister.
  std::map<std::string, std::unique_ptr<JniClass>> m_classes;
  std::set<const JniObject*> m_classPointers;
  std::map<Key, std::unique_ptr<JniMethod>> m_methods;
  std::unique_ptr<JavaVM> m_vm;
};

}  // namespace engine
