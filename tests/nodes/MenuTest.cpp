// @file Menus: taps activate the item under the finger, state rules, image states, alignment, swallowing.
#include <string>
#include <vector>

#include "engine/input/CCTouchDispatcher.h"
#include "engine/input/TouchGeometry.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCMenu.h"
#include "engine/scene/CCMenuItemImage.h"
#include "engine/scene/CCMenuItemSprite.h"
#include "engine/scene/CCSprite.h"
#include "nodes/NodeTestSupport.h"

namespace {

using engine::TouchPhase;

// The menu handler's target: counts activations by item.
class Receiver : public CCObject {
 public:
  // Senders are kept as plain pointers without a reference. They serve for counting and comparing,
  // and may not be dereferenced once the item could be gone.
  void tapped(CCObject* sender) { senders.push_back(sender); }
  // Takes the whole menu away from inside its own callback.
  void removeMenu(CCObject* sender) {
    // Recorded first, because removing the menu can release the item that is calling. The sender
    // is a menu item, so its direct parent is the menu.
    senders.push_back(sender);
    static_cast<CCNode*>(sender)->getParent()->removeFromParentAndCleanup(true);
  }
  std::vector<CCObject*> senders;
};

// A layer behind the menu that notes every touch offered to it.
class BackLayer : public CCLayer {
 public:
  // The layer is returned autoreleased: a test that wants to keep it has to add it to a parent.
  // One-by-one mode is what brings touches to ccTouchBegan.
  static BackLayer* create() {
    auto* layer = new BackLayer();
    layer->init();
    layer->setTouchMode(kCCTouchesOneByOne);
    layer->setTouchEnabled(true);
    layer->autorelease();
    return layer;
  }
  // Counts a touch as soon as it is offered and then claims it. A count that stays the same
  // therefore means that something ahead of this layer swallowed the touch.
  bool ccTouchBegan(CCTouch*, CCEvent*) override {
    ++began;
    return true;
  }
  int began { 0 };
};

class MenuTest : public testnodes::NodeTest {
 protected:
  void SetUp() override {
    NodeTest::SetUp();
    m_scene = runScene();
  }
  void TearDown() override {
    // The fixture owns the reference that came with new and gives it back here.
    m_receiver->release();
    NodeTest::TearDown();
  }

  // An item of 40 x 20 centred at (100, 100) in a menu whose origin is the window's corner.
  CCMenuItem* addItem(CCNode* parent = nullptr) {
    // Each call builds a new menu, and m_menu points to the latest one only.
    CCMenuItem* item = CCMenuItem::create(m_receiver, menu_selector(&Receiver::tapped));
    item->setContentSize(CCSize(40, 20));
    item->setPosition(CCPoint(100, 100));
    // The null pointer ends the variable list of items and must not be left out.
    m_menu = CCMenu::create(item, nullptr);
    // A new menu sits at the middle of the window. Moving it to zero makes the item's position a
    // scene position that tests can tap directly.
    m_menu->setPosition(CCPointZero);
    (parent ? parent : m_scene)->addChild(m_menu);
    return item;
  }

  static void touch(TouchPhase phase, CCPoint design) {
    // The dispatcher takes view coordinates, with y counted from the top, while tests give design
    // coordinates from the bottom. With a design height of 480, a y of 100 becomes 380.
    CCPoint view(design.x, engine::TouchGeometry::getDesignHeight() - design.y);
    // The touch id is always 1, so successive phases belong to the same finger.
    CCDirector::sharedDirector()->getTouchDispatcher()->dispatchTouch(phase, 1, view);
  }
  static void tap(CCPoint design) {
    touch(TouchPhase::Began, design);
    touch(TouchPhase::Ended, design);
  }

  CCScene* m_scene { nullptr };
  CCMenu* m_menu { nullptr };
  Receiver* m_receiver { new Receiver() };
};

TEST_F(MenuTest, ATapOnAnEnabledItemCallsItsSelectorOnce) {
  CCMenuItem* item = addItem();
  tap(CCPoint(100, 100));
  ASSERT_EQ(m_receiver->senders.size(), 1u);
  EXPECT_EQ(m_receiver->senders[0], item);
  // The rectangle's edges count; outside it nothing happens.
  tap(CCPoint(80, 90));
  // The item spans x 80 to 120 and y 90 to 110. The tap on the corner (80, 90) is the second
  // activation; this one and the next are one point outside.
  tap(CCPoint(121, 100));
  tap(CCPoint(100, 111));
  EXPECT_EQ(m_receiver->senders.size(), 2u);
  EXPECT_EQ(m_menu->getState(), kCCMenuStateWaiting);
}

TEST_F(MenuTest, ItemsThatCannotBeSeenOrUsedIgnoreTaps) {
  struct Case {
    const char* name;
    // Plain function pointers are enough because the lambdas capture nothing.
    void (*prepare)(CCMenu* menu, CCMenuItem* item, CCNode* holder);
  };
  const Case cases[] = {
    { "disabled item", [](CCMenu*, CCMenuItem* item, CCNode*) { item->setEnabled(false); } },
    { "invisible item", [](CCMenu*, CCMenuItem* item, CCNode*) { item->setVisible(false); } },
    { "invisible menu", [](CCMenu* menu, CCMenuItem*, CCNode*) { menu->setVisible(false); } },
    { "invisible ancestor", [](CCMenu*, CCMenuItem*, CCNode* holder) { holder->setVisible(false); } },
    { "disabled menu", [](CCMenu* menu, CCMenuItem*, CCNode*) { menu->setEnabled(false); } },
  };
  for (const Case& c : cases) {
    // Each case gets its own holder and removes it at the end, so a usable menu from one case
    // cannot answer the tap of the next.
    CCNode* holder = CCNode::create();
    m_scene->addChild(holder);
    CCMenuItem* item = addItem(holder);
    c.prepare(m_menu, item, holder);
    tap(CCPoint(100, 100));
    // The list is not cleared between cases, so an unexpected activation also fails the cases
    // after it.
    EXPECT_TRUE(m_receiver->senders.empty()) << c.name;
    EXPECT_FALSE(item->isSelected()) << c.name;
    holder->removeFromParentAndCleanup(true);
  }
}

TEST_F(MenuTest, MovingOffTheItemCancelsItAndMovingBackReselects) {
  CCMenuItem* item = addItem();
  touch(TouchPhase::Began, CCPoint(100, 100));
  // The item is selected as soon as the touch begins; its selector is called only when the touch
  // ends on it.
  EXPECT_TRUE(item->isSelected());
  EXPECT_EQ(m_menu->getSelectedItem(), item);
  touch(TouchPhase::Moved, CCPoint(200, 200));
  EXPECT_FALSE(item->isSelected());
  touch(TouchPhase::Ended, CCPoint(200, 200));
  EXPECT_TRUE(m_receiver->senders.empty());

  touch(TouchPhase::Began, CCPoint(100, 100));
  touch(TouchPhase::Moved, CCPoint(300, 10));
  // This point lies within the item again, 10 right and 5 above its centre, so the same touch
  // selects it a second time.
  touch(TouchPhase::Moved, CCPoint(110, 105));
  EXPECT_TRUE(item->isSelected());
  touch(TouchPhase::Ended, CCPoint(110, 105));
  EXPECT_EQ(m_receiver->senders.size(), 1u);
  EXPECT_FALSE(item->isSelected());

  touch(TouchPhase::Began, CCPoint(100, 100));
  touch(TouchPhase::Cancelled, CCPoint(100, 100));
  EXPECT_FALSE(item->isSelected());
  // The cancelled touch was still on the item, yet it only unselects: the count stays at the one
  // activation from before.
  EXPECT_EQ(m_receiver->senders.size(), 1u);
}

TEST_F(MenuTest, TheMenuSwallowsAtMinus128BeforeLayersAndAfterPopups) {
  BackLayer* back = BackLayer::create();
  m_scene->addChild(back);
  addItem();
  EXPECT_EQ(m_menu->getTouchPriority(), kCCMenuHandlerPriority);

  tap(CCPoint(100, 100));
  EXPECT_EQ(m_receiver->senders.size(), 1u);
  EXPECT_EQ(back->began, 0);
  // Not on an item: the menu lets the touch go on.
  tap(CCPoint(250, 300));
  EXPECT_EQ(back->began, 1);

  // A popup layer in front of menus takes the touch first.
  BackLayer* popup = BackLayer::create();
  // Lower priorities are asked first, so -129 comes just ahead of the menu's -128.
  popup->setTouchPriority(-129);
  m_scene->addChild(popup);
  tap(CCPoint(100, 100));
  EXPECT_EQ(popup->began, 1);
  // The popup claimed the tap, so the item under it was not activated again.
  EXPECT_EQ(m_receiver->senders.size(), 1u);

  // Off the stage, the menu takes no touches at all.
  popup->removeFromParentAndCleanup(true);
  m_menu->removeFromParentAndCleanup(true);
  tap(CCPoint(100, 100));
  EXPECT_EQ(m_receiver->senders.size(), 1u);
  // One touch came from the tap beside the item and one from this last tap, which nothing in front
  // takes any more.
  EXPECT_EQ(back->began, 2);
}

TEST_F(MenuTest, AHandlerMayRemoveItsOwnMenu) {
  CCMenuItem* item = addItem();
  // Replaces the selector given by addItem, so the tap now removes the menu while the menu is
  // still handling the touch.
  item->setTarget(m_receiver, menu_selector(&Receiver::removeMenu));
  tap(CCPoint(100, 100));
  EXPECT_EQ(m_receiver->senders.size(), 1u);
  // The menu is gone as soon as the tap returns, not only after the next frame.
  EXPECT_EQ(m_scene->getChildrenCount(), 0u);
  // A frame passes before the second tap, which must then find no trace of the removed menu.
  step(1);
  tap(CCPoint(100, 100));
  EXPECT_EQ(m_receiver->senders.size(), 1u);
}

TEST_F(MenuTest, ASpriteItemShowsTheImageOfItsState) {
  // The three sprites can share a texture because the test tells them apart by visibility alone.
  CCTexture2D* texture = makeTexture(30, 10, true);
  CCSprite* normal = CCSprite::createWithTexture(texture);
  CCSprite* selected = CCSprite::createWithTexture(texture);
  CCSprite* disabled = CCSprite::createWithTexture(texture);
  CCMenuItemSprite* item =
      CCMenuItemSprite::create(normal, selected, disabled, m_receiver, menu_selector(&Receiver::tapped));
  EXPECT_TRUE(item->getContentSize().equals(CCSize(30, 10)));
  // With its anchor at zero, the image's lower left corner lies on the item's origin and the image
  // fills the item exactly.
  EXPECT_TRUE(normal->getAnchorPoint().equals(CCPointZero));
  // Lists every visible image, so "S" also proves that the normal image was hidden; with both
  // showing it would be "NS".
  auto shown = [&] {
    std::string state;
    if (normal->isVisible()) state += "N";
    if (selected->isVisible()) state += "S";
    if (disabled->isVisible()) state += "D";
    return state;
  };
  EXPECT_EQ(shown(), "N");
  item->selected();
  EXPECT_EQ(shown(), "S");
  // Unselected before it is disabled, so that the "D" below comes from the disabled state alone.
  item->unselected();
  item->setEnabled(false);
  EXPECT_EQ(shown(), "D");
  item->setEnabled(true);
  EXPECT_EQ(shown(), "N");

  // Without a selected or disabled image, the normal one stands in.
  CCSprite* only = CCSprite::createWithTexture(texture);
  CCMenuItemSprite* plain = CCMenuItemSprite::create(only, nullptr);
  plain->selected();
  EXPECT_TRUE(only->isVisible());
  plain->setEnabled(false);
  EXPECT_TRUE(only->isVisible());

  // Replacing an image swaps the child.
  CCSprite* other = CCSprite::createWithTexture(makeTexture(50, 20, true));
  item->setNormalImage(other);
  EXPECT_EQ(normal->getParent(), nullptr);
  EXPECT_EQ(item->getChildByTag(CCMenuItemSprite::kNormalTag), other);
  // The item takes over the size of the new normal image, and its touch area changes with it.
  EXPECT_TRUE(item->getContentSize().equals(CCSize(50, 20)));

  // An item made from image files that do not exist still has its images.
  CCMenuItemImage* image = CCMenuItemImage::create("missing_normal.png", "missing_selected.png", m_receiver,
                                                   menu_selector(&Receiver::tapped));
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->getNormalImage(), nullptr);
  // A file name that cannot be loaded still gives a placeholder sprite, whereas a disabled image
  // that was never named stays null, as checked below.
  EXPECT_TRUE(static_cast<CCSprite*>(image->getNormalImage())->isPlaceholder());
  EXPECT_EQ(image->getDisabledImage(), nullptr);
}

TEST_F(MenuTest, ItemsAlignAboutTheMenuOrigin) {
  CCMenuItem* small = CCMenuItem::create();
  small->setContentSize(CCSize(40, 20));
  CCMenuItem* large = CCMenuItem::create();
  large->setContentSize(CCSize(60, 30));
  CCMenu* menu = CCMenu::create(small, large, nullptr);
  // The default position is the middle of the window, so the aligned items, placed around the
  // menu's origin, appear centred on screen.
  EXPECT_TRUE(menu->getPosition().equals(CCPoint(160, 240)));
  EXPECT_TRUE(menu->getContentSize().equals(CCDirector::sharedDirector()->getWinSize()));

  // 20 + 5 + 30 = 55 high, centred on the origin.
  menu->alignItemsVertically();
  // The first item goes on top: its upper edge is at 27.5 and its centre half its height lower, at
  // 17.5. The second starts 20 + 5 further down, at 2.5, and is centred at -12.5.
  EXPECT_TRUE(small->getPosition().equals(CCPoint(0, 27.5f - 10)));
  EXPECT_TRUE(large->getPosition().equals(CCPoint(0, 27.5f - 25 - 15)));

  // 40 + 10 + 60 = 110 wide.
  menu->alignItemsHorizontallyWithPadding(10);
  // The row starts at -55, so the first centre is at -35. The second item begins 40 + 10 further
  // right and is centred at 25, which puts its right edge at 55.
  EXPECT_TRUE(small->getPosition().equals(CCPoint(-55 + 20, 0)));
  EXPECT_TRUE(large->getPosition().equals(CCPoint(-55 + 50 + 30, 0)));
}

}  // namespace
