// @file Reference-counted base of every engine object, and the selector types used for callbacks.
#pragma once

#include <cstdint>

class CCObject;
class CCNode;
class CCEvent;

// Object that copies itself for actions; it carries nothing, but keeps the engine's copy signature.
class CCZone {
 public:
  explicit CCZone(CCObject* object = nullptr) : m_pCopyObject(object) {}
  CCObject* m_pCopyObject { nullptr };
};

// Reference counting: an object starts with one reference owned by its creator.
// `autorelease` hands that reference to the current pool, which gives it up at the end of the frame.
class CCObject {
 public:
  CCObject();
  virtual ~CCObject();

  // Inline: every container, action and schedule entry retains and releases.
  void retain() { ++m_uReference; }
  void release() {
    if (m_uReference > 1) {
      --m_uReference;
      return;
    }
    releaseLast();
  }
  CCObject* autorelease();
  unsigned int retainCount() const { return m_uReference; }
  bool isSingleReference() const { return m_uReference == 1; }

  virtual bool isEqual(const CCObject* other) const { return this == other; }
  // Copies for actions and values; the base object cannot be copied and answers null.
  virtual CCObject* copyWithZone(CCZone* zone);
  CCObject* copy();

  // Per-frame hook used by the scheduler's update.
  virtual void update(float /*dt*/) {}

  unsigned int m_uID { 0 };
  int m_nLuaID { 0 };

 protected:
  unsigned int m_uReference { 1 };
  unsigned int m_uAutoReleaseCount { 0 };

  friend class CCAutoreleasePool;

 private:
  // The release of the last reference (or of none): deletes the object, or logs the fault.
  void releaseLast();
};

// Member-function selector types, as the game code passes them to the engine.
using SEL_SCHEDULE = void (CCObject::*)(float);
using SEL_CallFunc = void (CCObject::*)();
using SEL_CallFuncN = void (CCObject::*)(CCNode*);
using SEL_CallFuncND = void (CCObject::*)(CCNode*, void*);
using SEL_CallFuncO = void (CCObject::*)(CCObject*);
using SEL_MenuHandler = void (CCObject::*)(CCObject*);
using SEL_EventHandler = void (CCObject::*)(CCEvent*);
using SEL_Compare = int (CCObject::*)(CCObject*);

// Typed casts from a member function of a derived class to the engine's selector types.
template <class T>
SEL_SCHEDULE schedule_selector(void (T::*selector)(float)) {
  return static_cast<SEL_SCHEDULE>(selector);
}
template <class T>
SEL_CallFunc callfunc_selector(void (T::*selector)()) {
  return static_cast<SEL_CallFunc>(selector);
}
template <class T>
SEL_CallFuncN callfuncN_selector(void (T::*selector)(CCNode*)) {
  return static_cast<SEL_CallFuncN>(selector);
}
template <class T>
SEL_CallFuncND callfuncND_selector(void (T::*selector)(CCNode*, void*)) {
  return static_cast<SEL_CallFuncND>(selector);
}
template <class T>
SEL_CallFuncO callfuncO_selector(void (T::*selector)(CCObject*)) {
  return static_cast<SEL_CallFuncO>(selector);
}
template <class T>
SEL_MenuHandler menu_selector(void (T::*selector)(CCObject*)) {
  return static_cast<SEL_MenuHandler>(selector);
}
template <class T>
SEL_EventHandler event_selector(void (T::*selector)(CCEvent*)) {
  return static_cast<SEL_EventHandler>(selector);
}

// Releases and nulls a pointer; the engine's safe-release idiom as functions.
template <class T>
void CC_SAFE_RELEASE(T* object) {
  if (object) object->release();
}
template <class T>
void CC_SAFE_RELEASE_NULL(T*& object) {
  if (object) object->release();
  object = nullptr;
}
template <class T>
void CC_SAFE_RETAIN(T* object) {
  if (object) object->retain();
}
template <class T>
void CC_SAFE_DELETE(T*& object) {
  delete object;
  object = nullptr;
}
template <class T>
void CC_SAFE_DELETE_ARRAY(T*& object) {
  delete[] object;
  object = nullptr;
}
