// @file The engine's dictionary of retained objects, keyed by text or by integer, in insertion order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/CCObject.h"

class CCArray;
class CCString;

// One entry of a dictionary; a dictionary's keys are all texts or all integers.
class CCDictElement {
 public:
  CCDictElement(const std::string& key, CCObject* object) : m_strKey(key), m_pObject(object) {}
  CCDictElement(intptr_t key, CCObject* object) : m_iKey(key), m_pObject(object) {}

  const char* getStrKey() const { return m_strKey.c_str(); }
  intptr_t getIntKey() const { return m_iKey; }
  CCObject* getObject() const { return m_pObject; }

 private:
  friend class CCDictionary;
  std::string m_strKey;
  intptr_t m_iKey { 0 };
  CCObject* m_pObject { nullptr };
};

class CCDictionary : public CCObject {
 public:
  enum class KeyType { None, String, Int };

  CCDictionary() = default;
  ~CCDictionary() override;

  static CCDictionary* create();
  static CCDictionary* createWithDictionary(CCDictionary* other);
  // An XML property list whose root is a dictionary, found through the file utilities;
  // values come back as texts (CCPlistContainers.cpp). Null, with a log line, when it is
  // missing, unreadable or not a dictionary.
  static CCDictionary* createWithContentsOfFile(const char* fileName);
  // Writes the dictionary as an XML property list (a relative path is under the writable
  // folder); false when it cannot be written.
  bool writeToFile(const char* fullPath);

  unsigned int count() const { return static_cast<unsigned int>(m_elements.size()); }
  KeyType keyType() const { return m_keyType; }

  // Keys in insertion order, as CCString or CCInteger values.
  CCArray* allKeys() const;
  CCArray* allKeysForObject(CCObject* object) const;

  CCObject* objectForKey(const std::string& key) const;
  CCObject* objectForKey(intptr_t key) const;
  // The text stored under the key, or an empty text when it is missing or not a text.
  const CCString* valueForKey(const std::string& key) const;
  const CCString* valueForKey(intptr_t key) const;

  // A key already present keeps its place and gets the new object.
  void setObject(CCObject* object, const std::string& key);
  void setObject(CCObject* object, intptr_t key);
  void removeObjectForKey(const std::string& key);
  void removeObjectForKey(intptr_t key);
  void removeObjectsForKeys(CCArray* keys);
  void removeObjectForElememt(CCDictElement* element);
  void removeAllObjects();
  CCObject* randomObject() const;

  // The element at an index of the insertion order; null past the end.
  CCDictElement* elementAt(unsigned int index) const;

  CCObject* copyWithZone(CCZone* zone) override;

 private:
  bool acceptKeyType(KeyType type);
  void insert(std::unique_ptr<CCDictElement> element, CCObject* object);
  void eraseAt(size_t index);
  size_t indexOf(const CCDictElement* element) const;

  KeyType m_keyType { KeyType::None };
  std::vector<std::unique_ptr<CCDictElement>> m_elements;
  std::unordered_map<std::string, CCDictElement*> m_byString;
  std::unordered_map<intptr_t, CCDictElement*> m_byInt;
};

// Walks a dictionary's elements in insertion order.
#define CCDICT_FOREACH(DICT, ELEMENT)                                                   \
  for (unsigned int ccDictIndex_ = 0;                                                  \
       (DICT) && ((ELEMENT) = (DICT)->elementAt(ccDictIndex_)) != nullptr; ++ccDictIndex_)
