// @file The header ticker's texts.
#include "Classes/ccb/parts/wish/WishMessageQueue.h"

#include <algorithm>
#include <utility>

#include "Classes/core/Util.h"

// Feeds the ticker from two sources: waiting messages go first and are used up, while hints fill
// in when none wait and can come round again. setHints stores a shuffled copy, queue adds messages
// and reports the first start, and next picks the text to show.
void WishMessageQueue::setHints(const std::vector<std::string>& hints) {
  m_hints = hints;
  for (size_t index = 1; index < m_hints.size(); ++index) {
    const int other = Util::createRand(0, static_cast<int>(index));
    std::swap(m_hints[index], m_hints[static_cast<size_t>(other)]);
  }
}

bool WishMessageQueue::queue(const std::vector<std::string>& messages) {
  for (const std::string& message : messages) {
    if (std::find(m_queue.begin(), m_queue.end(), message) == m_queue.end()) m_queue.push_back(message);
  }
  while (m_queue.size() > kMaxQueued) m_queue.pop_front();
  // Neither clear nor an emptied queue resets m_started, so only the first call answers true, even
  // if it brought no messages.
  if (m_started) return false;
  m_started = true;
  return true;
}

std::string WishMessageQueue::next() {
  if (!m_queue.empty()) {
    std::string text = m_queue.front();
    m_queue.pop_front();
    return text;
  }
  if (m_hints.empty()) return std::string();
  const int count = static_cast<int>(m_hints.size());
  int index = Util::createRand(0, count - 1);
  while (count > 1 && index == m_lastHint) index = Util::createRand(0, count - 1);
  m_lastHint = index;
  return m_hints[static_cast<size_t>(index)];
}
