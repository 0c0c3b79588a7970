// @file The engine's create idiom: make an object, initialise it, hand it back autoreleased.
#pragma once

namespace engine {

// Makes a T, runs `init` on it and hands it back autoreleased; null (and nothing leaked) when
// init fails.
template <class T, class Init>
T* createAutoreleased(Init init) {
  T* object = new T();
  if (!init(object)) {
    delete object;
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace engine
