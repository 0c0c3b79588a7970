// @file A set of retained objects in insertion order.
#include "engine/base/CCSet.h"

#include <algorithm>

// Stores each distinct object once with one retain, so membership is a linear search by pointer.
// Adding takes that reference; removal, emptying and destruction give it back.
CCSet::~CCSet() {
  removeAllObjects();
}

CCSet* CCSet::create() {
  auto* set = new CCSet();
  set->autorelease();
  return set;
}

void CCSet::addObject(CCObject* object) {
  if (!object || containsObject(object)) return;
  object->retain();
  m_objects.push_back(object);
}

void CCSet::removeObject(CCObject* object) {
  auto found = std::find(m_objects.begin(), m_objects.end(), object);
  if (found == m_objects.end()) return;
  m_objects.erase(found);
  object->release();
}

void CCSet::removeAllObjects() {
  std::vector<CCObject*> objects;
  // The member is emptied before the releases, so code run by a release finds an empty set, not a
  // half-released one.
  objects.swap(m_objects);
  for (CCObject* object : objects) object->release();
}

bool CCSet::containsObject(const CCObject* object) const {
  return std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end();
}

CCObject* CCSet::copyWithZone(CCZone* /*zone*/) {
  // Not autoreleased, unlike create(): the caller owns the copy.
  auto* set = new CCSet();
  for (CCObject* object : m_objects) set->addObject(object);
  return set;
}
