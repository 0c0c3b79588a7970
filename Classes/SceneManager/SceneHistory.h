// @file The last ten scene ids asked for, and the crash-reporter keys that carry them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

// Keeps the ids handed to scene changes, oldest first, and reports them as the integer keys
// "sceneId0" (newest) to "sceneId9". Keys go to the platform's crash reporter, or to the
// reporter function a test puts in its place.
class SceneHistory {
 public:
  static constexpr size_t kCapacity = 10;
  using Reporter = std::function<void(const std::string& key, long value)>;

  // Replaces the reporter; an empty function restores the platform's crash reporter.
  static void setReporter(Reporter reporter);
  // Sets one integer key of the crash reporter.
  static void report(const std::string& key, long value);

  // Appends the id (dropping the oldest beyond ten) and reports every history key.
  void push(int32_t id);
  const std::deque<int32_t>& ids() const { return m_ids; }
  void clear() { m_ids.clear(); }

 private:
  static Reporter& reporter();

  std::deque<int32_t> m_ids;
};
