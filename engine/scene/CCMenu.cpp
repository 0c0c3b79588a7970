// @file A layer of menu items that takes touches and activates the item tapped.
#include "engine/scene/CCMenu.h"

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCMenuItem.h"

namespace {

// Tracks one touch at a time over a set of items and activates the one selected when the touch
// ends. A small state machine drives it: ccTouchBegan moves from waiting to tracking if it finds
// an item, ccTouchMoved changes the selection, and ending, cancelling or leaving the scene returns
// to waiting. The selected item is a plain pointer that is not retained, so the removal methods
// clear it before the child goes. The align methods only set child positions around the menu's
// origin.
bool ancestorsVisible(const CCNode* node) {
  for (const CCNode* parent = node->getParent(); parent; parent = parent->getParent()) {
    if (!parent->isVisible()) return false;
  }
  return true;
}

}  // namespace

CCMenu* CCMenu::create() {
  return createWithArray(nullptr);
}

CCMenu* CCMenu::create(CCMenuItem* item, ...) {
  va_list args;
  va_start(args, item);
  CCMenu* menu = createWithItems(item, args);
  va_end(args);
  return menu;
}

CCMenu* CCMenu::createWithArray(CCArray* items) {
  return engine::createAutoreleased<CCMenu>([&](CCMenu* menu) { return menu->initWithArray(items); });
}

CCMenu* CCMenu::createWithItem(CCMenuItem* item) {
  return create(item, nullptr);
}

CCMenu* CCMenu::createWithItems(CCMenuItem* firstItem, va_list args) {
  CCArray* items = CCArray::create();
  // The first null ends the list, so a null first item gives an empty menu.
  for (CCMenuItem* item = firstItem; item; item = va_arg(args, CCMenuItem*)) items->addObject(item);
  return createWithArray(items);
}

bool CCMenu::init() {
  return initWithArray(nullptr);
}

bool CCMenu::initWithArray(CCArray* items) {
  if (!CCLayer::init()) return false;
  // Priority and mode are set while touch is still off, so neither causes a registration; that
  // waits for onEnter.
  setTouchPriority(kCCMenuHandlerPriority);
  setTouchMode(kCCTouchesOneByOne);
  setTouchEnabled(true);
  m_bEnabled = true;

  CCSize size = CCDirector::sharedDirector()->getWinSize();
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  setContentSize(size);
  // Items are placed relative to this point: in a 960 by 640 window, an item at (0, 0) sits at
  // (480, 320).
  setPosition(CCPoint(size.width / 2, size.height / 2));

  int zOrder = 0;
  CCObject* object = nullptr;
  // Rising z-orders keep the children in the order of the array.
  CCARRAY_FOREACH(items, object) {
    addChild(static_cast<CCNode*>(object), zOrder++);
  }
  m_pSelectedItem = nullptr;
  m_eState = kCCMenuStateWaiting;
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

void CCMenu::addChild(CCNode* child, int zOrder, int tag) {
  CCAssert(!child || dynamic_cast<CCMenuItem*>(child), "Menu only supports MenuItem objects as children");
  CCLayer::addChild(child, zOrder, tag);
}

void CCMenu::removeChild(CCNode* child, bool cleanup) {
  // Returning to the waiting state also makes the menu ignore the rest of the touch that was on
  // this item.
  if (child && child == m_pSelectedItem) {
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
  }
  CCLayer::removeChild(child, cleanup);
}

void CCMenu::removeAllChildrenWithCleanup(bool cleanup) {
  m_pSelectedItem = nullptr;
  m_eState = kCCMenuStateWaiting;
  CCLayer::removeAllChildrenWithCleanup(cleanup);
}

void CCMenu::alignItemsVerticallyWithPadding(float padding) {
  // Starting at minus one padding leaves gaps only between items. Heights 40 and 20 with padding 5
  // give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5. Placing by centres relies
  // on the items' anchor being in the middle. Hidden children take up room too.
  float height = -padding;
  CCObject* object = nullptr;
  CCARRAY_FOREACH(m_pChildren, object) {
    auto* child = static_cast<CCNode*>(object);
    height += child->getContentSize().height * child->getScaleY() + padding;
  }
  float y = height / 2.0f;
  CCARRAY_FOREACH(m_pChildren, object) {
    auto* child = static_cast<CCNode*>(object);
    float childHeight = child->getContentSize().height * child->getScaleY();
    child->setPosition(CCPoint(0, y - childHeight / 2.0f));
    y -= childHeight + padding;
  }
}

void CCMenu::alignItemsHorizontallyWithPadding(float padding) {
  float width = -padding;
  CCObject* object = nullptr;
  CCARRAY_FOREACH(m_pChildren, object) {
    auto* child = static_cast<CCNode*>(object);
    width += child->getContentSize().width * child->getScaleX() + padding;
  }
  // Works from the left edge: widths 40 and 20 with padding 5 put the centres at -12.5 and 22.5.
  float x = -width / 2.0f;
  CCARRAY_FOREACH(m_pChildren, object) {
    auto* child = static_cast<CCNode*>(object);
    float childWidth = child->getContentSize().width * child->getScaleX();
    child->setPosition(CCPoint(x + childWidth / 2.0f, 0));
    x += childWidth + padding;
  }
}

// Registers as a targeted delegate without looking at the touch mode, since the tracking below
// follows a single touch.
void CCMenu::registerWithTouchDispatcher() {
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool CCMenu::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // The state test turns away a second finger while one is being tracked. A refused touch is not
  // claimed and can go on to other delegates.
  if (m_eState != kCCMenuStateWaiting || !m_bVisible || !m_bEnabled) return false;
  if (!ancestorsVisible(this)) return false;
  m_pSelectedItem = itemForTouch(touch);
  if (!m_pSelectedItem) return false;
  m_eState = kCCMenuStateTrackingTouch;
  m_pSelectedItem->selected();
  return true;
}

void CCMenu::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  if (m_eState != kCCMenuStateTrackingTouch) return;
  CCMenuItem* current = itemForTouch(touch);
  if (current == m_pSelectedItem) return;
  // The selection may become null when the finger slides off; tracking continues, so sliding back
  // onto an item selects it.
  if (m_pSelectedItem) m_pSelectedItem->unselected();
  m_pSelectedItem = current;
  if (m_pSelectedItem) m_pSelectedItem->selected();
}

void CCMenu::ccTouchEnded(CCTouch* /*touch*/, CCEvent* /*event*/) {
  // The fields are reset before the handler runs, because it may remove items or the menu itself.
  // Nothing of the menu is used after activate().
  CCMenuItem* item = m_eState == kCCMenuStateTrackingTouch ? m_pSelectedItem : nullptr;
  m_pSelectedItem = nullptr;
  m_eState = kCCMenuStateWaiting;
  if (!item) return;
  item->unselected();
  item->activate();
}

void CCMenu::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) {
  if (m_pSelectedItem) m_pSelectedItem->unselected();
  m_pSelectedItem = nullptr;
  m_eState = kCCMenuStateWaiting;
}

void CCMenu::onExit() {
  // Leaving in mid-touch unselects the item, so it does not come back still marked as selected.
  if (m_eState == kCCMenuStateTrackingTouch) {
    if (m_pSelectedItem) m_pSelectedItem->unselected();
    m_pSelectedItem = nullptr;
    m_eState = kCCMenuStateWaiting;
  }
  CCLayer::onExit();
}

CCMenuItem* CCMenu::itemForTouch(CCTouch* touch) {
  CCPoint location = touch->getLocation();
  CCObject* object = nullptr;
  CCARRAY_FOREACH(m_pChildren, object) {
    // The cast is checked because addChild lets other nodes in. A hidden or disabled item is
    // passed over, so an item it overlaps can still be found.
    auto* item = dynamic_cast<CCMenuItem*>(object);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    CCPoint local = item->convertToNodeSpace(location);
    CCRect area = item->rect();
    // rect() is in the parent's space but the point is in the item's own. An 80 by 40 item at
    // (100, 50) has its rect at (60, 30), while local points on it run from (0, 0) to (80, 40).
    area.origin = CCPointZero;
    if (area.containsPoint(local)) return item;
  }
  return nullptr;
}
