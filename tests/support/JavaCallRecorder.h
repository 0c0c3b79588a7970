// @file Records the game's calls into the Java side and answers them with scripted values.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JavaValue.h"

namespace testsupport {

struct JavaCall {
  std::string className;
  std::string method;
  std::string signature;
  bool isStatic { true };
  std::vector<engine::JavaValue> arguments;
};

// Registers handlers per (class, method, signature) that log the decoded arguments in
// order and answer a fixed value, a queue of values, or a test's own handler. The handlers
// are unregistered when the recorder ends. Calls may come from any thread.
class JavaCallRecorder {
 public:
  JavaCallRecorder();
  ~JavaCallRecorder();
  JavaCallRecorder(const JavaCallRecorder&) = delete;
  JavaCallRecorder& operator=(const JavaCallRecorder&) = delete;

  // Every call answers `result` (the empty value when omitted).
  void onStatic(const std::string& className, const std::string& method, const std::string& signature,
                engine::JavaValue result = engine::JavaValue());
  // Calls answer the values in order, then `afterwards`.
  void onStaticInOrder(const std::string& className, const std::string& method, const std::string& signature,
                       std::vector<engine::JavaValue> results, engine::JavaValue afterwards = engine::JavaValue());
  // Calls are recorded, then answered by the handler.
  void onStaticCall(const std::string& className, const std::string& method, const std::string& signature,
                    engine::JavaBridge::Handler handler);

  void onInstance(const std::string& className, const std::string& method, const std::string& signature,
                  engine::JavaValue result = engine::JavaValue());
  void onInstanceInOrder(const std::string& className, const std::string& method, const std::string& signature,
                         std::vector<engine::JavaValue> results, engine::JavaValue afterwards = engine::JavaValue());
  void onInstanceCall(const std::string& className, const std::string& method, const std::string& signature,
                      engine::JavaBridge::Handler handler);

  // Every recorded call, in the order they were made.
  std::vector<JavaCall> calls() const;
  // The calls of one method name (any class and signature).
  std::vector<JavaCall> callsTo(const std::string& method) const;
  void clear();

 private:
  struct State;
  using Key = std::tuple<std::string, std::string, std::string, bool>;

  void add(const std::string& className, const std::string& method, const std::string& signature, bool isStatic,
           engine::JavaBridge::Handler answer);
  static engine::JavaBridge::Handler inOrder(std::vector<engine::JavaValue> results, engine::JavaValue afterwards);

  std::shared_ptr<State> m_state;
  std::vector<Key> m_registered;
};

}  // namespace testsupport
