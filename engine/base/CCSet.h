// @file A set of retained objects that iterates in insertion order (touch sets).
#pragma once

#include <vector>

#include "engine/base/CCObject.h"

class CCSet : public CCObject {
 public:
  using CCSetIterator = std::vector<CCObject*>::iterator;

  CCSet() = default;
  ~CCSet() override;

  static CCSet* create();

  unsigned int count() const { return static_cast<unsigned int>(m_objects.size()); }
  // Adding an object already present changes nothing.
  void addObject(CCObject* object);
  void removeObject(CCObject* object);
  void removeAllObjects();
  bool containsObject(const CCObject* object) const;
  // The first object, or null when empty.
  CCObject* anyObject() const { return m_objects.empty() ? nullptr : m_objects.front(); }

  CCSetIterator begin() { return m_objects.begin(); }
  CCSetIterator end() { return m_objects.end(); }

  CCObject* copyWithZone(CCZone* zone) override;

 private:
  std::vector<CCObject*> m_objects;
};
