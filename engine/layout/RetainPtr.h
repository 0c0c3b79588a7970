// @file A holder that keeps one reference to an engine object and gives it up when it goes.
#pragma once

#include <utility>

namespace engine {

// Retains what it is given and releases it on reset or destruction; copies retain again.
template <class T>
class RetainPtr {
 public:
  RetainPtr() = default;
  explicit RetainPtr(T* object) : m_object(object) { retain(); }
  RetainPtr(const RetainPtr& other) : m_object(other.m_object) { retain(); }
  RetainPtr(RetainPtr&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
  ~RetainPtr() { release(); }

  RetainPtr& operator=(const RetainPtr& other) {
    if (this != &other) reset(other.m_object);
    return *this;
  }
  RetainPtr& operator=(RetainPtr&& other) noexcept {
    if (this != &other) {
      release();
      m_object = other.m_object;
      other.m_object = nullptr;
    }
    return *this;
  }

  void reset(T* object = nullptr) {
    if (object == m_object) return;
    T* old = m_object;
    m_object = object;
    retain();
    if (old) old->release();
  }

  T* get() const { return m_object; }
  T* operator->() const { return m_object; }
  explicit operator bool() const { return m_object != nullptr; }

 private:
  void retain() {
    if (m_object) m_object->retain();
  }
  void release() {
    if (m_object) m_object->release();
    m_object = nullptr;
  }

  T* m_object { nullptr };
};

}  // namespace engine
