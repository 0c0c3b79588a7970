// @file The engine's array of retained objects.
#pragma once

#include <climits>
#include <vector>

#include "engine/base/CCObject.h"

constexpr unsigned int CC_INVALID_INDEX = UINT_MAX;

// Keeps its elements in order and holds one reference to each.
class CCArray : public CCObject {
 public:
  CCArray() = default;
  ~CCArray() override;

  static CCArray* create();
  // Null-terminated list of objects.
  static CCArray* create(CCObject* object, ...) __attribute__((sentinel));
  static CCArray* createWithObject(CCObject* object);
  static CCArray* createWithArray(CCArray* other);
  static CCArray* createWithCapacity(unsigned int capacity);
  // An XML property list whose root is an array, found through the file utilities; values
  // come back as texts (CCPlistContainers.cpp). Null, with a log line, when it is missing,
  // unreadable or not an array.
  static CCArray* createWithContentsOfFile(const char* fileName);
  // Writes the array as an XML property list (a relative path is under the writable folder).
  bool writeToFile(const char* fullPath);

  bool init() { return true; }
  bool initWithCapacity(unsigned int capacity);

  unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }
  unsigned int capacity() const { return static_cast<unsigned int>(m_objects.capacity()); }
  unsigned int indexOfObject(const CCObject* object) const;
  // Null (with a log line) when the index is out of range.
  CCObject* objectAtIndex(unsigned int index) const;
  CCObject* lastObject() const;
  CCObject* randomObject() const;
  bool containsObject(const CCObject* object) const;
  bool isEqualToArray(const CCArray* other) const;

  // A null object is refused with a log line.
  void addObject(CCObject* object);
  void addObjectsFromArray(const CCArray* other);
  void insertObject(CCObject* object, unsigned int index);

  void removeLastObject(bool releaseObject = true);
  // Removes the first occurrence.
  void removeObject(CCObject* object, bool releaseObject = true);
  void removeObjectAtIndex(unsigned int index, bool releaseObject = true);
  void removeObjectsInArray(const CCArray* other);
  void removeAllObjects();
  void fastRemoveObject(CCObject* object);
  void fastRemoveObjectAtIndex(unsigned int index);

  void exchangeObject(CCObject* first, CCObject* second);
  void exchangeObjectAtIndex(unsigned int first, unsigned int second);
  void replaceObjectAtIndex(unsigned int index, CCObject* object, bool releaseObject = true);
  void reverseObjects();
  void reduceMemoryFootprint() { m_objects.shrink_to_fit(); }

  CCObject* copyWithZone(CCZone* zone) override;

  // Direct access for sorting and range loops.
  std::vector<CCObject*>::iterator begin() { return m_objects.begin(); }
  std::vector<CCObject*>::iterator end() { return m_objects.end(); }
  std::vector<CCObject*>::const_iterator begin() const { return m_objects.begin(); }
  std::vector<CCObject*>::const_iterator end() const { return m_objects.end(); }

 private:
  std::vector<CCObject*> m_objects;
};

// Walks an array in order and stops at its end or at the first null element.
#define CCARRAY_FOREACH(ARRAY, OBJECT)                                                  \
  for (unsigned int ccArrayIndex_ = 0;                                                 \
       (ARRAY) && ccArrayIndex_ < (ARRAY)->count() &&                                   \
       ((OBJECT) = (ARRAY)->objectAtIndex(ccArrayIndex_)) != nullptr;                   \
       ++ccArrayIndex_)

#define CCARRAY_FOREACH_REVERSE(ARRAY, OBJECT)                                          \
  for (unsigned int ccArrayIndex_ = (ARRAY) ? (ARRAY)->count() : 0;                     \
       ccArrayIndex_ > 0 && ((OBJECT) = (ARRAY)->objectAtIndex(ccArrayIndex_ - 1)) != nullptr; \
       --ccArrayIndex_)
