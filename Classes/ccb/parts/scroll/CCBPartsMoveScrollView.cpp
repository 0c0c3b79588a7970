// @file The bounded drag scroll view made in code, which takes touches only once it is enabled.
#include "Classes/ccb/parts/scroll/CCBPartsMoveScrollView.h"

#include "engine/base/Autoreleased.h"

CCBPartsMoveScrollView* CCBPartsMoveScrollView::create(CCSize viewSize, CCNode* container) {
  return engine::createAutoreleased<CCBPartsMoveScrollView>(
      [&](CCBPartsMoveScrollView* view) { return view->initWithViewSize(viewSize, container); });
}

bool CCBPartsMoveScrollView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  if (!m_enabled) return false;
  return CCBPartsScrollTemplateView::ccTouchBegan(touch, event);
}

void CCBPartsMoveScrollView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
  if (!m_enabled) return;
  CCBPartsScrollTemplateView::ccTouchMoved(touch, event);
}
