// @file Reference counting and the autorelease pool.
#include "engine/base/CCObject.h"

#include <algorithm>
#include <atomic>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"

namespace {
std::atomic<unsigned int> s_nextObjectId { 0 };
}

CCObject::CCObject() : m_uID(++s_nextObjectId) {}

CCObject::~CCObject() {
  // An object deleted while still in the pool must not be released again by the drain.
  if (m_uAutoReleaseCount > 0) {
    CCAutoreleasePool::getInstance()->removeObject(this);
  }
}

void CCObject::releaseLast() {
  if (m_uReference == 0) {
    CCLogAssert("CCObject::release reference count already 0 (id %u)", m_uID);
    return;
  }
  --m_uReference;
  if (m_uReference == 0) {
    delete this;
  }
}

CCObject* CCObject::autorelease() {
  CCAutoreleasePool::getInstance()->addObject(this);
  return this;
}

CCObject* CCObject::copyWithZone(CCZone* /*zone*/) {
  return nullptr;
}

CCObject* CCObject::copy() {
  return copyWithZone(nullptr);
}

CCAutoreleasePool* CCAutoreleasePool::getInstance() {
  static CCAutoreleasePool pool;
  return &pool;
}

void CCAutoreleasePool::addObject(CCObject* object) {
  m_objects.push_back(object);
  ++object->m_uAutoReleaseCount;
}

void CCAutoreleasePool::removeObject(CCObject* object) {
  for (auto& entry : m_objects) {
    if (entry == object) entry = nullptr;
  }
  for (auto& entry : m_drainingObjects) {
    if (entry == object) entry = nullptr;
  }
  object->m_uAutoReleaseCount = 0;
}

void CCAutoreleasePool::clear() {
  if (m_draining) return;
  m_draining = true;
  m_drainingObjects.swap(m_objects);
  // Index loop: a release may delete an object that is queued again later in the list,
  // and its destructor nulls those entries.
  for (size_t i = 0; i < m_drainingObjects.size(); ++i) {
    CCObject* object = m_drainingObjects[i];
    if (!object) continue;
    m_drainingObjects[i] = nullptr;
    --object->m_uAutoReleaseCount;
    object->release();
  }
  m_drainingObjects.clear();
  m_draining = false;
}

CCPoolManager* CCPoolManager::sharedPoolManager() {
  static CCPoolManager manager;
  return &manager;
}
