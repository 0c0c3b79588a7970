// @file A layer of menu items that takes touches and activates the item tapped.
#pragma once

#include <cstdarg>

#include "engine/scene/CCLayer.h"

class CCMenuItem;

// Menus register before ordinary layers and swallow the touches they claim.
constexpr int kCCMenuHandlerPriority = -128;
constexpr float kDefaultPadding = 5;

enum tCCMenuState {
  kCCMenuStateWaiting,
  kCCMenuStateTrackingTouch,
};

// A targeted, swallowing touch delegate at kCCMenuHandlerPriority (or the touch priority set),
// registered from onEnter to onExit. A touch begins only while the menu is enabled and it and
// all its ancestors are visible, and only on a visible, enabled item; it is then the menu's:
// moving re-selects the item under the finger (or none), ending activates the item selected.
// The menu fills the window and its origin is the window's centre.
class CCMenu : public CCLayer {
 public:
  static CCMenu* create();
  // Null-terminated list of items.
  static CCMenu* create(CCMenuItem* item, ...) __attribute__((sentinel));
  static CCMenu* createWithArray(CCArray* items);
  static CCMenu* createWithItem(CCMenuItem* item);
  static CCMenu* createWithItems(CCMenuItem* firstItem, va_list args);

  bool init() override;
  bool initWithArray(CCArray* items);

  // Children should be menu items; anything else is logged, added, and never touched.
  void addChild(CCNode* child) override { addChild(child, child ? child->getZOrder() : 0); }
  void addChild(CCNode* child, int zOrder) override {
    addChild(child, zOrder, child ? child->getTag() : kCCNodeTagInvalid);
  }
  void addChild(CCNode* child, int zOrder, int tag) override;
  void removeChild(CCNode* child, bool cleanup) override;
  using CCLayer::removeChild;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  // Stacks the items top to bottom (or left to right) about the menu's origin.
  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);

  virtual bool isEnabled() const { return m_bEnabled; }
  virtual void setEnabled(bool enabled) { m_bEnabled = enabled; }
  // The engine's other name for the touch priority.
  void setHandlerPriority(int priority) { setTouchPriority(priority); }

  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;
  void onExit() override;

  CCMenuItem* getSelectedItem() const { return m_pSelectedItem; }
  tCCMenuState getState() const { return m_eState; }

 protected:
  // The visible, enabled item under the touch, or null.
  CCMenuItem* itemForTouch(CCTouch* touch);

  tCCMenuState m_eState { kCCMenuStateWaiting };
  CCMenuItem* m_pSelectedItem { nullptr };
  bool m_bEnabled { true };
};
