// @file Collects the calls a media stand-in logs and answers questions about them.
#pragma once

#include <string>
#include <vector>

#include "middleware/common/MediaCallLog.h"

namespace testsupport {

class MediaCallList {
 public:
  // A listener that appends to this list; the list must outlive its use.
  engine::MediaCallLog::Listener listener();

  const std::vector<engine::MediaCall>& all() const { return m_calls; }
  std::vector<engine::MediaCall> named(const std::string& name) const;
  size_t count(const std::string& name) const;
  // The latest call of that name; null when there is none.
  const engine::MediaCall* last(const std::string& name) const;
  // Each call as "name(args) -> result".
  std::vector<std::string> lines() const;
  void clear() { m_calls.clear(); }

 private:
  std::vector<engine::MediaCall> m_calls;
};

}  // namespace testsupport
