// @file The local notifications the desktop Java side keeps pending.
#include "host/NotificationSchedule.h"

#include <algorithm>

namespace host {

// Keeps pending notifications in the order they were added, with one mutex guarding the list and
// the id counter. The cancel methods differ only in the predicate they hand to removeIf, which
// locks, erases and counts. Cancelling does not turn the counter back, so a removed id is not
// given out again.
int NotificationSchedule::add(const std::string& text, const std::string& time, int type) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_pending.push_back(LocalNotification { ++m_lastId, text, time, type });
  return m_lastId;
}

template <typename Predicate>
size_t NotificationSchedule::removeIf(Predicate predicate) {
  // The predicate runs with the mutex held, so it must not call back into this object.
  std::lock_guard<std::mutex> lock(m_mutex);
  const size_t before = m_pending.size();
  // remove_if only moves the kept entries forward; erase then drops the leftover tail.
  m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(), predicate), m_pending.end());
  return before - m_pending.size();
}

size_t NotificationSchedule::cancel(int id) {
  return removeIf([id](const LocalNotification& n) { return n.id == id; });
}

size_t NotificationSchedule::cancelType(int type) {
  return removeIf([type](const LocalNotification& n) { return n.type == type; });
}

size_t NotificationSchedule::cancelAll() {
  return removeIf([](const LocalNotification&) { return true; });
}

std::vector<LocalNotification> NotificationSchedule::pending() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_pending;
}

}  // namespace host
