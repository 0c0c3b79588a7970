// @file A gesture layer that passes each swipe to a listener.
#include "Classes/ccb/scene/selectLogin/SelectLoginXTLayer.h"

#include "engine/base/Autoreleased.h"

SelectLoginXTLayer* SelectLoginXTLayer::create() {
  return engine::createAutoreleased<SelectLoginXTLayer>([](SelectLoginXTLayer* made) { return made->init(); });
}

void SelectLoginXTLayer::xtSwipeGesture(XTTouchDirection direction, float distance, float speed) {
  if (m_listener) m_listener->swiped(direction, distance, speed);
}
