// @file The recorder of calls into the Java side.
#include "tests/support/JavaCallRecorder.h"

#include <deque>
#include <mutex>

namespace testsupport {

// Shared with the handlers, so a call still running on another thread when the recorder
// ends never touches freed memory.
struct JavaCallRecorder::State {
  // Guards the list, since handlers append on whichever thread makes the call while the test reads
  // or clears it.
  mutable std::mutex mutex;
  std::vector<JavaCall> calls;
};

JavaCallRecorder::JavaCallRecorder() : m_state(std::make_shared<State>()) {}

// Takes back just the handlers that the bridge accepted. The flag in each key picks the static or
// the instance side, which must match the registration.
JavaCallRecorder::~JavaCallRecorder() {
  auto* bridge = engine::JavaBridge::getInstance();
  for (const auto& key : m_registered) {
    if (std::get<3>(key)) {
      bridge->unregisterStatic(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    } else {
      bridge->unregisterInstance(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    }
  }
}

void JavaCallRecorder::onStatic(const std::string& className, const std::string& method,
                                const std::string& signature, engine::JavaValue result) {
  // The handler holds its own copy of the answer, as it is called long after this method has
  // returned.
  add(className, method, signature, true, [result](const std::vector<engine::JavaValue>&) { return result; });
}

void JavaCallRecorder::onStaticInOrder(const std::string& className, const std::string& method,
                                       const std::string& signature, std::vector<engine::JavaValue> results,
                                       engine::JavaValue afterwards) {
  add(className, method, signature, true, inOrder(std::move(results), std::move(afterwards)));
}

void JavaCallRecorder::onStaticCall(const std::string& className, const std::string& method,
                                    const std::string& signature, engine::JavaBridge::Handler handler) {
  add(className, method, signature, true, std::move(handler));
}

void JavaCallRecorder::onInstance(const std::string& className, const std::string& method,
                                  const std::string& signature, engine::JavaValue result) {
  add(className, method, signature, false, [result](const std::vector<engine::JavaValue>&) { return result; });
}

void JavaCallRecorder::onInstanceInOrder(const std::string& className, const std::string& method,
                                         const std::string& signature, std::vector<engine::JavaValue> results,
                                         engine::JavaValue afterwards) {
  add(className, method, signature, false, inOrder(std::move(results), std::move(afterwards)));
}

void JavaCallRecorder::onInstanceCall(const std::string& className, const std::string& method,
                                      const std::string& signature, engine::JavaBridge::Handler handler) {
  add(className, method, signature, false, std::move(handler));
}

std::vector<JavaCall> JavaCallRecorder::calls() const {
  // The list is copied under the lock, so a test can walk the result while further calls come in.
  std::lock_guard<std::mutex> lock(m_state->mutex);
  return m_state->calls;
}

std::vector<JavaCall> JavaCallRecorder::callsTo(const std::string& method) const {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  std::vector<JavaCall> matching;
  for (const auto& call : m_state->calls) {
    if (call.method == method) matching.push_back(call);
  }
  return matching;
}

void JavaCallRecorder::clear() {
  std::lock_guard<std::mutex> lock(m_state->mutex);
  m_state->calls.clear();
}

void JavaCallRecorder::add(const std::string& className, const std::string& method, const std::string& signature,
                           bool isStatic, engine::JavaBridge::Handler answer) {
  // The handler captures this local pointer and not the member, which would capture the recorder
  // itself and tie the handler to its lifetime.
  std::shared_ptr<State> state = m_state;
  JavaCall prototype { className, method, signature, isStatic, {} };
  auto handler = [state, prototype, answer](const std::vector<engine::JavaValue>& arguments) {
    JavaCall call = prototype;
    call.arguments = arguments;
    {
      // The lock covers the append alone. The answer runs after it is released, so a test's own
      // handler may read calls() or cause another recorded call without a deadlock.
      std::lock_guard<std::mutex> lock(state->mutex);
      state->calls.push_back(std::move(call));
    }
    // An empty handler answers the empty value, because calling an empty std::function would
    // throw.
    return answer ? answer(arguments) : engine::JavaValue();
  };
  auto* bridge = engine::JavaBridge::getInstance();
  bool registered = isStatic ? bridge->registerStatic(className, method, signature, handler)
                             : bridge->registerInstance(className, method, signature, handler);
  // A refused registration is not remembered, so the destructor does not unregister a handler that
  // this recorder never installed.
  if (registered) m_registered.emplace_back(className, method, signature, isStatic);
}

// Makes a handler that uses up its values one per call and then repeats the last argument. With
// results 1 and 2 and afterwards 0, four calls answer 1, 2, 0, 0.
engine::JavaBridge::Handler JavaCallRecorder::inOrder(std::vector<engine::JavaValue> results,
                                                      engine::JavaValue afterwards) {
  struct Queue {
    std::mutex mutex;
    std::deque<engine::JavaValue> values;
  };
  // The queue is shared because a std::function can be copied, and all copies must draw from the
  // same values. Its own mutex keeps two threads from taking the same one.
  auto queue = std::make_shared<Queue>();
  queue->values.assign(results.begin(), results.end());
  return [queue, afterwards](const std::vector<engine::JavaValue>&) {
    std::lock_guard<std::mutex> lock(queue->mutex);
    if (queue->values.empty()) return afterwards;
    engine::JavaValue next = queue->values.front();
    queue->values.pop_front();
    return next;
  };
}

}  // namespace testsupport
