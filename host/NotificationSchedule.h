// @file The local notifications the desktop Java side keeps pending: added with an id, cancelled by id, type or all.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace host {

struct LocalNotification {
  int id { 0 };
  std::string text;
  // The time text as the game gave it.
  std::string time;
  int type { 0 };
};

// Nothing is shown on the desktop; the pending list is what the phone would fire later.
// Ids count up from 1 (0 is what a failed schedule answers). Safe to use from any thread.
class NotificationSchedule {
 public:
  int add(const std::string& text, const std::string& time, int type);
  // Each answers how many notifications it removed.
  size_t cancel(int id);
  size_t cancelType(int type);
  size_t cancelAll();
  std::vector<LocalNotification> pending() const;

 private:
  template <typename Predicate>
  size_t removeIf(Predicate predicate);

  mutable std::mutex m_mutex;
  std::vector<LocalNotification> m_pending;
  int m_lastId { 0 };
};

}  // namespace host
