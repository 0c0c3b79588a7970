// @file The header ticker's texts: the newest member messages, oldest first, then random hints.
#pragma once

#include <deque>
#include <string>
#include <vector>

class WishMessageQueue {
 public:
  static constexpr size_t kMaxQueued = 5;

  // The hints are shuffled on the game's random source (each from the second on swapped with one
  // at or before it).
  void setHints(const std::vector<std::string>& hints);
  void clear() { m_queue.clear(); }
  // Appends the messages not already waiting and keeps the five newest. True when nothing was
  // shown before: the caller shows the next text at once (the ticker has started).
  bool queue(const std::vector<std::string>& messages);
  // The oldest waiting message, else a random hint other than the last one shown (the one hint
  // when there is only one, an empty text when there is none).
  std::string next();

  const std::deque<std::string>& waiting() const { return m_queue; }
  const std::vector<std::string>& hints() const { return m_hints; }
  bool started() const { return m_started; }

 private:
  std::deque<std::string> m_queue;
  std::vector<std::string> m_hints;
  bool m_started { false };
  int m_lastHint { -1 };
};
