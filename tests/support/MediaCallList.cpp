// @file Collects the calls a media stand-in logs.
#include "tests/support/MediaCallList.h"

#include <algorithm>

namespace testsupport {

// Appends each call a media log reports to one vector, in arrival order, and answers queries by
// scanning it for exact, case-sensitive names. The listener captures this list's address, so a
// copy of the list receives nothing from it.
engine::MediaCallLog::Listener MediaCallList::listener() {
  return [this](const engine::MediaCall& call) { m_calls.push_back(call); };
}

std::vector<engine::MediaCall> MediaCallList::named(const std::string& name) const {
  std::vector<engine::MediaCall> found;
  std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
               [&name](const engine::MediaCall& call) { return call.name == name; });
  return found;
}

size_t MediaCallList::count(const std::string& name) const {
  return static_cast<size_t>(std::count_if(m_calls.begin(), m_calls.end(),
                                           [&name](const engine::MediaCall& call) { return call.name == name; }));
}

// Searches from the back, so the first match is the latest. The pointer leads into the vector
// itself, unlike the copies from named(): a further logged call or clear() can leave it dangling.
const engine::MediaCall* MediaCallList::last(const std::string& name) const {
  for (auto it = m_calls.rbegin(); it != m_calls.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

std::vector<std::string> MediaCallList::lines() const {
  std::vector<std::string> text;
  for (const engine::MediaCall& call : m_calls) text.push_back(call.text());
  return text;
}

}  // namespace testsupport
