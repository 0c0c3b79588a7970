// @file The engine's dictionary, keyed by text or integer, in insertion order.
#include "engine/base/CCDictionary.h"

#include <cstdlib>

#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"

// Stores entries in m_elements, which owns them and keeps insertion order, and finds them through
// m_byString or m_byInt, which hold plain pointers to the same entries. The list and the map must
// therefore change together, as setObject and eraseAt do. The first accepted store fixes whether
// keys are texts or integers, and later stores with the other kind are refused. The dictionary
// holds one reference to each stored value and gives it back on removal or replacement.
CCDictionary::~CCDictionary() {
  removeAllObjects();
}

CCDictionary* CCDictionary::create() {
  auto* dictionary = new CCDictionary();
  dictionary->autorelease();
  return dictionary;
}

// A null source gives an empty dictionary. Otherwise the copy arrives with a reference owned here,
// which autorelease hands to the pool.
CCDictionary* CCDictionary::createWithDictionary(CCDictionary* other) {
  if (!other) return create();
  auto* copy = static_cast<CCDictionary*>(other->copy());
  copy->autorelease();
  return copy;
}

CCArray* CCDictionary::allKeys() const {
  CCArray* keys = CCArray::createWithCapacity(count());
  for (auto& element : m_elements) {
    if (m_keyType == KeyType::String) {
      keys->addObject(CCString::create(element->m_strKey));
    } else {
      keys->addObject(CCInteger::create(static_cast<int>(element->m_iKey)));
    }
  }
  return keys;
}

// Compares pointers, not contents. An object stored under both "a" and "b" yields both keys, in
// insertion order.
CCArray* CCDictionary::allKeysForObject(CCObject* object) const {
  CCArray* keys = CCArray::create();
  for (auto& element : m_elements) {
    if (element->m_pObject != object) continue;
    if (m_keyType == KeyType::String) {
      keys->addObject(CCString::create(element->m_strKey));
    } else {
      keys->addObject(CCInteger::create(static_cast<int>(element->m_iKey)));
    }
  }
  return keys;
}

CCObject* CCDictionary::objectForKey(const std::string& key) const {
  auto found = m_byString.find(key);
  return found == m_byString.end() ? nullptr : found->second->m_pObject;
}

CCObject* CCDictionary::objectForKey(intptr_t key) const {
  auto found = m_byInt.find(key);
  return found == m_byInt.end() ? nullptr : found->second->m_pObject;
}

static const CCString* textOrEmpty(CCObject* object) {
  // The cast gives null both for a missing key and for a value that is not a CCString, so both
  // cases get the newly made text below.
  if (auto* text = dynamic_cast<CCString*>(object)) return text;
  return CCString::create("");
}

const CCString* CCDictionary::valueForKey(const std::string& key) const {
  return textOrEmpty(objectForKey(key));
}

const CCString* CCDictionary::valueForKey(intptr_t key) const {
  return textOrEmpty(objectForKey(key));
}

// Removing entries does not reset the kind: a dictionary that held text keys still refuses integer
// keys after removeAllObjects.
bool CCDictionary::acceptKeyType(KeyType type) {
  if (m_keyType == KeyType::None) m_keyType = type;
  if (m_keyType == type) return true;
  CCLogError("CCDictionary: text and integer keys cannot be mixed in one dictionary");
  return false;
}

void CCDictionary::setObject(CCObject* object, const std::string& key) {
  if (!object || !acceptKeyType(KeyType::String)) return;
  auto found = m_byString.find(key);
  // An existing key keeps its entry and its place in the order; only the value changes.
  if (found != m_byString.end()) {
    // Retaining first matters when the same object is stored again: its count goes from 1 to 2 and
    // back to 1, instead of reaching 0.
    object->retain();
    found->second->m_pObject->release();
    found->second->m_pObject = object;
    return;
  }
  auto element = std::make_unique<CCDictElement>(key, object);
  // The plain pointer stays valid after the move below and when m_elements grows, because only the
  // unique_ptr moves, not the entry it owns.
  m_byString[key] = element.get();
  insert(std::move(element), object);
}

void CCDictionary::setObject(CCObject* object, intptr_t key) {
  if (!object || !acceptKeyType(KeyType::Int)) return;
  auto found = m_byInt.find(key);
  if (found != m_byInt.end()) {
    object->retain();
    found->second->m_pObject->release();
    found->second->m_pObject = object;
    return;
  }
  auto element = std::make_unique<CCDictElement>(key, object);
  m_byInt[key] = element.get();
  insert(std::move(element), object);
}

void CCDictionary::insert(std::unique_ptr<CCDictElement> element, CCObject* object) {
  // Takes the reference that eraseAt, removeAllObjects or a later replacement gives back.
  object->retain();
  m_elements.push_back(std::move(element));
}

size_t CCDictionary::indexOf(const CCDictElement* element) const {
  for (size_t i = 0; i < m_elements.size(); ++i) {
    if (m_elements[i].get() == element) return i;
  }
  // The size stands for not found; eraseAt ignores it as out of range.
  return m_elements.size();
}

void CCDictionary::eraseAt(size_t index) {
  if (index >= m_elements.size()) return;
  // Takes the entry out of the list before erasing its slot, so its key and value can still be
  // read for the map removal and the release.
  std::unique_ptr<CCDictElement> element = std::move(m_elements[index]);
  m_elements.erase(m_elements.begin() + static_cast<long>(index));
  if (m_keyType == KeyType::String) {
    m_byString.erase(element->m_strKey);
  } else {
    m_byInt.erase(element->m_iKey);
  }
  // Released last, so a destructor that looks into this dictionary no longer finds the entry.
  element->m_pObject->release();
}

void CCDictionary::removeObjectForKey(const std::string& key) {
  auto found = m_byString.find(key);
  if (found == m_byString.end()) return;
  eraseAt(indexOf(found->second));
}

void CCDictionary::removeObjectForKey(intptr_t key) {
  auto found = m_byInt.find(key);
  if (found == m_byInt.end()) return;
  eraseAt(indexOf(found->second));
}

// Each key's own type chooses the map to search; keys that are neither CCString nor CCInteger are
// skipped, as are keys not present.
void CCDictionary::removeObjectsForKeys(CCArray* keys) {
  if (!keys) return;
  for (CCObject* key : *keys) {
    if (auto* text = dynamic_cast<CCString*>(key)) {
      removeObjectForKey(text->m_sString);
    } else if (auto* number = dynamic_cast<CCInteger*>(key)) {
      removeObjectForKey(static_cast<intptr_t>(number->getValue()));
    }
  }
}

// The entry is destroyed here, so the caller's pointer must not be used afterwards. An entry that
// is not in this dictionary is ignored.
void CCDictionary::removeObjectForElememt(CCDictElement* element) {
  eraseAt(indexOf(element));
}

void CCDictionary::removeAllObjects() {
  // The list and both maps are emptied before any value is released, so destructors see an empty
  // dictionary while the local list keeps the entries alive.
  std::vector<std::unique_ptr<CCDictElement>> elements;
  elements.swap(m_elements);
  m_byString.clear();
  m_byInt.clear();
  for (auto& element : elements) element->m_pObject->release();
}

CCObject* CCDictionary::randomObject() const {
  if (m_elements.empty()) return nullptr;
  return m_elements[static_cast<size_t>(std::rand()) % m_elements.size()]->m_pObject;
}

// Counts in insertion order; removing an earlier entry shifts the positions after it.
CCDictElement* CCDictionary::elementAt(unsigned int index) const {
  return index < m_elements.size() ? m_elements[index].get() : nullptr;
}

CCObject* CCDictionary::copyWithZone(CCZone* /*zone*/) {
  auto* copy = new CCDictionary();
  for (auto& element : m_elements) {
    CCObject* value = element->m_pObject->copy();
    // A value that cannot be copied is shared between both dictionaries.
    CCObject* stored = value ? value : element->m_pObject;
    if (m_keyType == KeyType::String) {
      copy->setObject(stored, element->m_strKey);
    } else {
      copy->setObject(stored, element->m_iKey);
    }
    // setObject holds its own reference, so the one from copy() is dropped; a shared value has
    // none to drop.
    if (value) value->release();
  }
  return copy;
}
