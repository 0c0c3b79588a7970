// @file The base of menu items: a node that calls its target's selector when activated.
#pragma once

#include "engine/scene/CCNode.h"

// A menu hands an item its touches: selected() when a touch comes onto it, unselected() when
// the touch leaves or ends, activate() when the touch ends on it. The target is not retained.
class CCMenuItem : public CCNode {
 public:
  static CCMenuItem* create();
  static CCMenuItem* create(CCObject* target, SEL_MenuHandler selector);
  bool initWithTarget(CCObject* target, SEL_MenuHandler selector);

  // The item's rectangle in its parent's space.
  CCRect rect();
  // Calls the selector with the item, when enabled.
  virtual void activate();
  virtual void selected() { m_bSelected = true; }
  virtual void unselected() { m_bSelected = false; }
  virtual bool isSelected() const { return m_bSelected; }
  virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
  virtual bool isEnabled() const { return m_bEnabled; }
  void setTarget(CCObject* target, SEL_MenuHandler selector);
  CCObject* getTarget() const { return m_pListener; }
  SEL_MenuHandler getSelector() const { return m_pfnSelector; }

 protected:
  bool m_bSelected { false };
  bool m_bEnabled { true };
  CCObject* m_pListener { nullptr };
  SEL_MenuHandler m_pfnSelector { nullptr };
};
