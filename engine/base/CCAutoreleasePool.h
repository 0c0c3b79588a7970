// @file The autorelease pool: objects handed to it are released when the frame ends.
#pragma once

#include <vector>

class CCObject;

// One pool for the whole process; the director drains it once a frame.
class CCAutoreleasePool {
 public:
  static CCAutoreleasePool* getInstance();

  void addObject(CCObject* object);
  void removeObject(CCObject* object);
  // Releases every object added since the last drain; objects autoreleased while
  // draining wait for the next drain.
  void clear();
  size_t count() const { return m_objects.size(); }

 private:
  std::vector<CCObject*> m_objects;
  std::vector<CCObject*> m_drainingObjects;
  bool m_draining { false };
};

// The engine's name for the manager of the pool.
class CCPoolManager {
 public:
  static CCPoolManager* sharedPoolManager();
  void pop() { CCAutoreleasePool::getInstance()->clear(); }
  void finalize() { CCAutoreleasePool::getInstance()->clear(); }
};
