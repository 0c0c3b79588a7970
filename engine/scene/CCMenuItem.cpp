// @file The base of menu items: a node that calls its target's selector when activated.
#include "engine/scene/CCMenuItem.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"

CCMenuItem* CCMenuItem::create() {
  return create(nullptr, nullptr);
}

CCMenuItem* CCMenuItem::create(CCObject* target, SEL_MenuHandler selector) {
  return engine::createAutoreleased<CCMenuItem>(
      [&](CCMenuItem* item) { return item->initWithTarget(target, selector); });
}

bool CCMenuItem::initWithTarget(CCObject* target, SEL_MenuHandler selector) {
  if (!CCNode::init()) return false;
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  m_pListener = target;
  m_pfnSelector = selector;
  m_bEnabled = true;
  m_bSelected = false;
  return true;
}

CCRect CCMenuItem::rect() {
  return CCRect(m_obPosition.x - m_obContentSize.width * m_obAnchorPoint.x,
                m_obPosition.y - m_obContentSize.height * m_obAnchorPoint.y, m_obContentSize.width,
                m_obContentSize.height);
}

void CCMenuItem::activate() {
  if (!m_bEnabled || !m_pListener || !m_pfnSelector) return;
  // The handler may remove the item (or its menu); keep it alive until the call returns.
  retain();
  (m_pListener->*m_pfnSelector)(this);
  release();
}

void CCMenuItem::setTarget(CCObject* target, SEL_MenuHandler selector) {
  m_pListener = target;
  m_pfnSelector = selector;
}
