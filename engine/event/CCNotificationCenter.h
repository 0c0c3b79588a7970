// @file The notification centre: named, synchronous notifications from any object to its observers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/CCObject.h"

// Observers register a (target, selector) pair for a notification name, optionally for one
// sending object. Posting calls every matching observer at once, in registration order.
// Targets are not retained: an observer removes itself before it goes away.
class CCNotificationCenter {
 public:
  static CCNotificationCenter* sharedNotificationCenter();
  // Drops the shared centre and every observer in it; the next access makes a fresh one.
  static void purgeNotificationCenter();

  CCNotificationCenter() = default;
  ~CCNotificationCenter();
  CCNotificationCenter(const CCNotificationCenter&) = delete;
  CCNotificationCenter& operator=(const CCNotificationCenter&) = delete;

  // Registers `target` for posts of `name`. With a non-null `object`, only posts that carry that
  // object (or no object at all) reach it; with null, every post of the name does. A second registration of the same
  // (target, name) is ignored.
  void addObserver(CCObject* target, SEL_CallFuncO selector, const char* name, CCObject* object);
  // Removes the observer of `name` registered by `target`, if any.
  void removeObserver(CCObject* target, const char* name);
  // Removes every observer registered by `target`; returns how many there were.
  int removeAllObservers(CCObject* target);

  void postNotification(const char* name);
  // Calls each observer of `name` whose object is null or `object` (all of them when `object` is
  // null), passing `object`.
  // Observers removed during the post are not called afterwards in it; observers added during
  // the post hear only later posts.
  void postNotification(const char* name, CCObject* object);

  size_t observerCount() const { return m_observers.size(); }

 private:
  struct Observer {
    CCObject* target { nullptr };
    SEL_CallFuncO selector { nullptr };
    std::string name;
    CCObject* object { nullptr };
    bool removed { false };
  };

  bool observerExists(const CCObject* target, const std::string& name) const;

  std::vector<std::shared_ptr<Observer>> m_observers;
};
