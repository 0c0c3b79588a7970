// @file The engine's array of retained objects.
#include "engine/base/CCArray.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>

#include "engine/base/CCLog.h"

// Keeps an ordered list of raw pointers and pairs each one with a reference: adding, inserting and
// replacing retain, while removal releases unless the caller asks to keep the reference. The
// static creators return autoreleased arrays, whereas copyWithZone returns one the caller must
// release. Lookup compares pointers, and its not-found value, CC_INVALID_INDEX, lies beyond any
// real index, so the index-based methods' range checks reject it.
CCArray::~CCArray() {
  removeAllObjects();
}

CCArray* CCArray::create() {
  auto* array = new CCArray();
  array->autorelease();
  return array;
}

// The first null ends the list, so a null first argument gives an empty array.
CCArray* CCArray::create(CCObject* object, ...) {
  CCArray* array = create();
  va_list args;
  va_start(args, object);
  for (CCObject* item = object; item; item = va_arg(args, CCObject*)) {
    array->addObject(item);
  }
  va_end(args);
  return array;
}

CCArray* CCArray::createWithObject(CCObject* object) {
  CCArray* array = create();
  array->addObject(object);
  return array;
}

CCArray* CCArray::createWithArray(CCArray* other) {
  CCArray* array = create();
  array->addObjectsFromArray(other);
  return array;
}

CCArray* CCArray::createWithCapacity(unsigned int capacity) {
  CCArray* array = create();
  array->initWithCapacity(capacity);
  return array;
}

bool CCArray::initWithCapacity(unsigned int capacity) {
  // Only reserves room; count() stays 0 until objects are added.
  m_objects.reserve(capacity);
  return true;
}

unsigned int CCArray::indexOfObject(const CCObject* object) const {
  for (size_t i = 0; i < m_objects.size(); ++i) {
    if (m_objects[i] == object) return static_cast<unsigned int>(i);
  }
  return CC_INVALID_INDEX;
}

CCObject* CCArray::objectAtIndex(unsigned int index) const {
  if (index >= m_objects.size()) {
    CCLogError("CCArray::objectAtIndex index %u out of range (count %u)", index, count());
    return nullptr;
  }
  return m_objects[index];
}

CCObject* CCArray::lastObject() const {
  return m_objects.empty() ? nullptr : m_objects.back();
}

CCObject* CCArray::randomObject() const {
  if (m_objects.empty()) return nullptr;
  // The modulo keeps the index in range: with 3 objects, a rand() of 7 picks index 1.
  return m_objects[static_cast<size_t>(std::rand()) % m_objects.size()];
}

bool CCArray::containsObject(const CCObject* object) const {
  return indexOfObject(object) != CC_INVALID_INDEX;
}

bool CCArray::isEqualToArray(const CCArray* other) const {
  // Equal counts are checked first, so the loop can index both lists with the same i.
  if (!other || other->count() != count()) return false;
  for (size_t i = 0; i < m_objects.size(); ++i) {
    if (!m_objects[i]->isEqual(other->m_objects[i])) return false;
  }
  return true;
}

void CCArray::addObject(CCObject* object) {
  if (!object) {
    CCLogError("CCArray::addObject null object ignored");
    return;
  }
  object->retain();
  m_objects.push_back(object);
}

void CCArray::addObjectsFromArray(const CCArray* other) {
  if (!other) return;
  for (CCObject* object : other->m_objects) addObject(object);
}

void CCArray::insertObject(CCObject* object, unsigned int index) {
  if (!object) return;
  // An index past the end appends: with 3 objects, index 9 becomes 3.
  if (index > m_objects.size()) index = count();
  object->retain();
  m_objects.insert(m_objects.begin() + index, object);
}

void CCArray::removeLastObject(bool releaseObject) {
  // With no objects, count() - 1 would wrap round to UINT_MAX.
  if (m_objects.empty()) return;
  removeObjectAtIndex(count() - 1, releaseObject);
}

void CCArray::removeObject(CCObject* object, bool releaseObject) {
  unsigned int index = indexOfObject(object);
  if (index == CC_INVALID_INDEX) return;
  removeObjectAtIndex(index, releaseObject);
}

// With releaseObject false the array's reference is not given back, so it passes to the caller,
// who must release it. Later objects move down one place.
void CCArray::removeObjectAtIndex(unsigned int index, bool releaseObject) {
  if (index >= m_objects.size()) return;
  CCObject* object = m_objects[index];
  m_objects.erase(m_objects.begin() + index);
  if (releaseObject) object->release();
}

// Each listed object takes out one occurrence only: removing [A] from [A, A, B] leaves [A, B].
void CCArray::removeObjectsInArray(const CCArray* other) {
  if (!other) return;
  for (CCObject* object : other->m_objects) removeObject(object);
}

void CCArray::removeAllObjects() {
  // Release after emptying, so destructors that look at this array see it consistent.
  std::vector<CCObject*> objects;
  // The loop below walks the local list, so a destructor that changes this array cannot disturb
  // it.
  objects.swap(m_objects);
  for (CCObject* object : objects) object->release();
}

// Takes the same path as removeObject, so the order of the remaining objects is kept.
void CCArray::fastRemoveObject(CCObject* object) {
  removeObject(object);
}

void CCArray::fastRemoveObjectAtIndex(unsigned int index) {
  removeObjectAtIndex(index);
}

void CCArray::exchangeObject(CCObject* first, CCObject* second) {
  // An object not in the array yields CC_INVALID_INDEX, which makes the exchange do nothing.
  exchangeObjectAtIndex(indexOfObject(first), indexOfObject(second));
}

void CCArray::exchangeObjectAtIndex(unsigned int first, unsigned int second) {
  if (first >= m_objects.size() || second >= m_objects.size()) return;
  std::swap(m_objects[first], m_objects[second]);
}

void CCArray::replaceObjectAtIndex(unsigned int index, CCObject* object, bool releaseObject) {
  if (!object || index >= m_objects.size()) return;
  // Retained before the old object is released, so replacing an object with itself cannot destroy
  // it.
  object->retain();
  CCObject* old = m_objects[index];
  m_objects[index] = object;
  if (releaseObject) old->release();
}

void CCArray::reverseObjects() {
  std::reverse(m_objects.begin(), m_objects.end());
}

CCObject* CCArray::copyWithZone(CCZone* /*zone*/) {
  auto* array = new CCArray();
  for (CCObject* object : m_objects) {
    CCObject* copy = object->copy();
    if (!copy) {
      // Objects that cannot copy themselves are shared.
      array->addObject(object);
      continue;
    }
    array->addObject(copy);
    // addObject took its own reference; this gives up the one from copy(), leaving the new array
    // as the holder.
    copy->release();
  }
  return array;
}
