// @file The notification centre: registration, removal and synchronous posting.
#include "engine/event/CCNotificationCenter.h"

#include <algorithm>

#include "engine/base/CCLog.h"

namespace {
std::unique_ptr<CCNotificationCenter> s_sharedCenter;
}

CCNotificationCenter* CCNotificationCenter::sharedNotificationCenter() {
  if (!s_sharedCenter) s_sharedCenter = std::make_unique<CCNotificationCenter>();
  return s_sharedCenter.get();
}

void CCNotificationCenter::purgeNotificationCenter() {
  s_sharedCenter.reset();
}

CCNotificationCenter::~CCNotificationCenter() {
  // A post in progress may still hold observers; make sure none is called after the centre goes.
  for (auto& observer : m_observers) observer->removed = true;
}

void CCNotificationCenter::addObserver(CCObject* target, SEL_CallFuncO selector, const char* name,
                                       CCObject* object) {
  if (!target || !selector || !name) {
    CCLogAssert("CCNotificationCenter::addObserver needs a target, a selector and a name");
    return;
  }
  if (observerExists(target, name)) return;
  auto observer = std::make_shared<Observer>();
  observer->target = target;
  observer->selector = selector;
  observer->name = name;
  observer->object = object;
  m_observers.push_back(std::move(observer));
}

void CCNotificationCenter::removeObserver(CCObject* target, const char* name) {
  if (!name) return;
  auto found = std::find_if(m_observers.begin(), m_observers.end(), [&](const auto& observer) {
    return observer->target == target && observer->name == name;
  });
  if (found == m_observers.end()) return;
  (*found)->removed = true;
  m_observers.erase(found);
}

int CCNotificationCenter::removeAllObservers(CCObject* target) {
  int removedCount = 0;
  auto kept = std::remove_if(m_observers.begin(), m_observers.end(), [&](const auto& observer) {
    if (observer->target != target) return false;
    observer->removed = true;
    ++removedCount;
    return true;
  });
  m_observers.erase(kept, m_observers.end());
  return removedCount;
}

void CCNotificationCenter::postNotification(const char* name) {
  postNotification(name, nullptr);
}

void CCNotificationCenter::postNotification(const char* name, CCObject* object) {
  if (!name) return;
  // Work on a snapshot: observers may add or remove observers (themselves included) while being
  // called. The shared pointers keep each entry readable, and the removed mark skips entries
  // that left during this post.
  std::vector<std::shared_ptr<Observer>> matching;
  for (const auto& observer : m_observers) {
    if (observer->name != name) continue;
    // An observer's object filters posts that carry another object; a post without object
    // reaches every observer of the name.
    if (observer->object && object && observer->object != object) continue;
    matching.push_back(observer);
  }
  for (const auto& observer : matching) {
    if (observer->removed) continue;
    (observer->target->*(observer->selector))(object);
  }
}

bool CCNotificationCenter::observerExists(const CCObject* target, const std::string& name) const {
  return std::any_of(m_observers.begin(), m_observers.end(), [&](const auto& observer) {
    return observer->target == target && observer->name == name;
  });
}
