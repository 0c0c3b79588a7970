// @file The last ten scene ids asked for, and their crash-reporter keys.
#include "Classes/SceneManager/SceneHistory.h"

#include "platform/OSPluginManager.h"

// Keeps the latest scene ids and sends them as numbered keys to the replaceable reporter held
// here, or to the platform when that is empty.
SceneHistory::Reporter& SceneHistory::reporter() {
  static Reporter s_reporter;
  return s_reporter;
}

void SceneHistory::setReporter(Reporter reporter) { SceneHistory::reporter() = std::move(reporter); }

void SceneHistory::report(const std::string& key, long value) {
  const Reporter& current = reporter();
  if (current) {
    current(key, value);
    return;
  }
  OSPluginManager::setCrashlyticsIntValue(static_cast<int>(value), key.c_str());
}

void SceneHistory::push(int32_t id) {
  m_ids.push_back(id);
  while (m_ids.size() > kCapacity) m_ids.pop_front();
  const size_t count = m_ids.size();
  for (size_t index = 0; index < count; ++index) {
    // Every key shifts on a push: ids 5, 7, 9 give sceneId2=5, sceneId1=7, sceneId0=9.
    report("sceneId" + std::to_string(count - 1 - index), m_ids[index]);
  }
}
