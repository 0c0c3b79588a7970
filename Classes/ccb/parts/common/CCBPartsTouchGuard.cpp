// @file The layer put over a screen that is being left, so that no touch reaches it any more.
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"

#include "Classes/core/Util.h"
#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

CCBPartsTouchGuard* CCBPartsTouchGuard::create() {
  return engine::createAutoreleased<CCBPartsTouchGuard>([](CCBPartsTouchGuard* guard) { return guard->init(); });
}

bool CCBPartsTouchGuard::init() {
  if (!CCLayer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void CCBPartsTouchGuard::registerWithTouchDispatcher() {
  const int priority = Util::getPopupContainerButtonToucnPriority() + kPriorityOffset;
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, priority, true);
}

bool CCBPartsTouchGuard::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) { return true; }
