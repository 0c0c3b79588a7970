// @file The reader on builder layouts: node kinds, geometry, binding, load order, sub-files, files.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCMenuItemImage.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/base/CCString.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/layout/LayoutTestKit.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/QuietSceneTest.h"

namespace {

using layouttest::childrenOf;
using layouttest::kindOf;
using layouttest::readLayout;
using layouttest::RecordingLayer;
using layouttest::RecordingListener;
using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// The resolution scale is a static setting shared by the whole process. The fixture sets it to 1
// after the base set-up and again before the base tear-down, so a test that sets 2 or 3 doesn't
// change the geometry in the next one.
class CCBReaderTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    CCBReader::setResolutionScale(1);
  }
  void TearDown() override {
    CCBReader::setResolutionScale(1);
    QuietSceneTest::TearDown();
  }
  static size_t errorLines() { return engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(); }
  static size_t errorsContaining(const std::string& text) {
    size_t count = 0;
    for (const auto& line : engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error)) {
      count += line.find(text) != std::string::npos ? 1 : 0;
    }
    return count;
  }
};

TEST_F(CCBReaderTest, BuildsEveryStandardKindWithItsProperties) {
  LayoutNode root("TestRootLayer");
  root.contentSize(320, 480).child(LayoutNode("CCSprite").propByte("opacity", 100).propColor3("color", 1, 2, 3).propFlip("flip", true, false))
      .child(LayoutNode("CCLayerColor").propColor3("color", 9, 8, 7).propByte("opacity", 50).contentSize(10, 20))
      .child(LayoutNode("CCLayerGradient").propColor3("startColor", 1, 1, 1).propColor3("endColor", 2, 2, 2))
      .child(LayoutNode("CCLabelTTF")
                 .propText("string", "Hello")
                 .propFontTTF("fontName", "Helvetica")
                 .propFloatScale("fontSize", 20, kCCBScaleTypeMultiplyResolution)
                 .propIntegerLabeled("horizontalAlignment", 2)
                 .propSize("dimensions", 50, 0, kCCBSizeTypePercent))
      .child(LayoutNode("CCLabelBMFont").propText("string", "BM"))
      .child(LayoutNode("CCMenu").child(LayoutNode("CCMenuItemImage").propCheck("isEnabled", false)))
      .child(LayoutNode("CCControlButton")
                 .propString("title|1", "OK")
                 .propString("title|2", "Pushed")
                 .propColor3("titleColor|1", 10, 20, 30)
                 .propSize("preferedSize", 100, 40, kCCBSizeTypeAbsolute))
      .child(LayoutNode("CCScale9Sprite").propSize("preferedSize", 150, 120, kCCBSizeTypeAbsolute))
      .child(LayoutNode("CCScrollView").contentSize(50, 100, kCCBSizeTypePercent).propIntegerLabeled("direction", 1))
      .child(LayoutNode("CCParticleSystemQuad").propInteger("totalParticles", 250).propIntegerLabeled("emitterMode", 1))
      .child(LayoutNode("CCNode"));
  // The scale is set after the layout is described but before it is read, since conversion happens
  // while reading. It affects values marked multiply-resolution, so the font size of 20 becomes 40
  // while the button's absolute 100 × 40 is unchanged.
  CCBReader::setResolutionScale(2);
  CCNode* node = readLayout(LayoutBuilder().root(root), nullptr, nullptr, nullptr, nullptr, CCSize(320, 480));
  ASSERT_NE(node, nullptr);
  auto children = childrenOf(node);
  std::vector<std::string> kinds;
  for (CCNode* child : children) kinds.push_back(kindOf(child));
  // Children keep the order of the layout. Comparing the kinds first also backs the static casts
  // below, which pick each child by index and don't check its class.
  EXPECT_EQ(kinds, (std::vector<std::string> { "CCSprite", "CCLayerColor", "CCLayerGradient", "CCLabelTTF", "CCLabelBMFont",
                                               "CCMenu", "CCControlButton", "CCScale9Sprite", "CCScrollView",
                                               "CCParticleSystemQuad", "CCNode" }));
  EXPECT_EQ(children[0]->getOpacity(), 100);
  EXPECT_TRUE(children[0]->getColor() == ccc3(1, 2, 3));
  EXPECT_TRUE(static_cast<CCSprite*>(children[0])->isFlipX());
  EXPECT_EQ(children[1]->getContentSize(), CCSize(10, 20));
  auto* label = static_cast<CCLabelTTF*>(children[3]);
  EXPECT_STREQ(label->getString(), "Hello");
  EXPECT_EQ(label->getFontSize(), 40) << "multiply-resolution sizes take the resolution scale";
  EXPECT_EQ(label->getHorizontalAlignment(), kCCTextAlignmentRight);
  EXPECT_EQ(label->getDimensions(), CCSize(160, 0)) << "percent of the parent's width";
  auto* item = static_cast<CCMenuItemImage*>(childrenOf(children[5])[0]);
  EXPECT_FALSE(item->isEnabled());
  auto* button = static_cast<CCControlButton*>(children[6]);
  // The number after the bar in a property name picks the button state: title|1 is the normal
  // title and title|2 the highlighted one. titleColor|1 follows the same scheme.
  EXPECT_STREQ(button->getTitleForState(CCControlStateNormal)->getCString(), "OK");
  EXPECT_STREQ(button->getTitleForState(CCControlStateHighlighted)->getCString(), "Pushed");
  EXPECT_TRUE(button->getTitleColorForState(CCControlStateNormal) == ccc3(10, 20, 30));
  EXPECT_EQ(button->getPreferredSize(), CCSize(100, 40));
  EXPECT_EQ(button->getContentSize(), CCSize(100, 40));
  EXPECT_EQ(children[7]->getContentSize(), CCSize(150, 120));
  auto* scroll = static_cast<CCScrollView*>(children[8]);
  // The parent is 320 × 480, so 50 percent of the width gives 160 and 100 percent of the height
  // gives 480.
  EXPECT_EQ(scroll->getViewSize(), CCSize(160, 480));
  EXPECT_EQ(scroll->getDirection(), kCCScrollViewDirectionVertical);
}

// Position and size types against a 200 × 100 container, and the resolution scale.
TEST_F(CCBReaderTest, CoordinateTypesConvertAgainstTheParentSize) {
  struct Case {
    int type;
    CCPoint expected;
  };
  // Each row starts from (30, 10) in the 200 × 100 container. Right-hand corners give x = 200 - 30
  // = 170 and top corners y = 100 - 10 = 90. Percent gives 30% of 200 = 60 and 10% of 100 = 10.
  // Multiply-resolution uses the scale of 3: 30 × 3 = 90 and 10 × 3 = 30.
  const std::vector<Case> positions = {
    { kCCBPositionTypeRelativeBottomLeft, { 30, 10 } },   { kCCBPositionTypeRelativeTopLeft, { 30, 90 } },
    { kCCBPositionTypeRelativeTopRight, { 170, 90 } },    { kCCBPositionTypeRelativeBottomRight, { 170, 10 } },
    { kCCBPositionTypePercent, { 60, 10 } },              { kCCBPositionTypeMultiplyResolution, { 90, 30 } },
  };
  // Sizes start from 30 × 10. The container-relative type subtracts them: 200 - 30 = 170 and 100 -
  // 10 = 90. The horizontal and vertical percent types convert one axis and leave the other as it
  // stands: horizontal gives 60 × 10, vertical 30 × 10, where the 10 is 10% of 100.
  const std::vector<std::pair<int, CCSize>> sizes = {
    { kCCBSizeTypeAbsolute, { 30, 10 } },          { kCCBSizeTypePercent, { 60, 10 } },
    { kCCBSizeTypeRelativeContainer, { 170, 90 } }, { kCCBSizeTypeHorizontalPercent, { 60, 10 } },
    { kCCBSizeTypeVerticalPercent, { 30, 10 } },    { kCCBSizeTypeMultiplyResolution, { 90, 30 } },
  };
  CCBReader::setResolutionScale(3);
  LayoutNode parent("CCNode");
  parent.contentSize(200, 100);
  for (const auto& c : positions) parent.child(LayoutNode("CCNode").position(30, 10, c.type));
  for (const auto& c : sizes) parent.child(LayoutNode("CCNode").contentSize(30, 10, c.first));
  // 33.3% of 200 and 66.6% of 100 both come to about 66.6 and drop to 66, where rounding would
  // give 67. The scale factors 2 and 3 are multiplied by the resolution scale 3, giving 6 and 9.
  parent.child(LayoutNode("CCNode").position(33.3f, 66.6f, kCCBPositionTypePercent).scale(2, 3, kCCBScaleTypeMultiplyResolution));
  CCNode* root = readLayout(LayoutBuilder().root(LayoutNode("CCNode").child(parent)));
  ASSERT_NE(root, nullptr);
  // The converted nodes sit two levels down, under the container. Positions come first, then
  // sizes, then the one extra node, so size row i is found at positions.size() + i, that is at 6
  // to 11.
  auto nodes = childrenOf(childrenOf(root)[0]);
  for (size_t i = 0; i < positions.size(); ++i) EXPECT_EQ(nodes[i]->getPosition(), positions[i].expected) << "position type " << i;
  for (size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(nodes[positions.size() + i]->getContentSize(), sizes[i].second) << "size type " << i;
  CCNode* last = nodes.back();
  EXPECT_EQ(last->getPosition(), CCPoint(66, 66)) << "percentages are cut toward zero";
  EXPECT_EQ(last->getScaleX(), 6);
  EXPECT_EQ(last->getScaleY(), 9);
}

TEST_F(CCBReaderTest, CommonPropertiesAndPlatformsApplyAsTheLayoutSays) {
  LayoutNode node("CCLayer");
  // onPlatform() belongs to the property added just before it. The calls at the start of the chain
  // therefore stay unmarked, while touchEnabled is tied to the touch platform, and the
  // accelerometer flag and the position to the desktop.
  node.anchorPoint(0.25f, 0.75f).rotation(30).skew(5, 6).tag(42).visible(false).ignoreAnchorPointForPosition(false)
      .propCheck("touchEnabled", true).onPlatform(kCCBPlatformIOS)
      .propCheck("isAccelerometerEnabled", true).onPlatform(kCCBPlatformMac)
      .propPosition("position", 5, 5, 0).onPlatform(kCCBPlatformMac);
  CCNode* root = readLayout(LayoutBuilder().root(LayoutNode("CCNode").child(node)));
  ASSERT_NE(root, nullptr);
  auto* layer = static_cast<CCLayer*>(childrenOf(root)[0]);
  EXPECT_EQ(layer->getAnchorPoint(), CCPoint(0.25f, 0.75f));
  EXPECT_EQ(layer->getRotation(), 30);
  EXPECT_EQ(layer->getSkewX(), 5);
  EXPECT_EQ(layer->getSkewY(), 6);
  EXPECT_EQ(layer->getTag(), 42);
  EXPECT_FALSE(layer->isVisible());
  EXPECT_FALSE(layer->isIgnoreAnchorPointForPosition());
  EXPECT_TRUE(layer->isTouchEnabled()) << "touch-platform values apply";
  EXPECT_FALSE(layer->isAccelerometerEnabled()) << "desktop-only values are decoded and dropped";
  // The dropped value was (5, 5), so a zero position shows that the platform filter covers
  // geometry as well as flags.
  EXPECT_EQ(layer->getPosition(), CCPointZero);
}

TEST_F(CCBReaderTest, MembersGoToTheirTargetFirstThenToTheReaderWideAssigner) {
  LayoutNode root("TestRootLayer");
  root.child(LayoutNode("CCSprite").member("mRootSprite", kCCBTargetTypeDocumentRoot))
      .child(LayoutNode("CCSprite").member("mOwnerSprite", kCCBTargetTypeOwner))
      .child(LayoutNode("CCSprite").member("mRefused", kCCBTargetTypeOwner))
      .child(LayoutNode("CCSprite").member("", kCCBTargetTypeDocumentRoot))
      .child(LayoutNode("CCSprite"));
  RecordingLayer* owner = RecordingLayer::create();
  // Makes the owner decline this one name, which is what sends it on to the reader-wide assigner.
  owner->refusedMembers = { "mRefused" };
  RecordingListener wide;
  CCNode* node = readLayout(LayoutBuilder().root(root), owner, &wide);
  ASSERT_NE(node, nullptr);
  auto* layer = static_cast<RecordingLayer*>(node);
  auto sprites = childrenOf(node);
  EXPECT_EQ(layer->members["mRootSprite"], sprites[0]);
  // The last sprite, which has no member at all, leaves no event. An empty name and a missing
  // member are thus different things to the reader.
  EXPECT_EQ(layer->events, (layouttest::Events { "member self:mRootSprite", "member self:" }))
      << "empty names are passed on";
  EXPECT_EQ(owner->members["mOwnerSprite"], sprites[1]);
  EXPECT_EQ(owner->members.count("mRefused"), 0u);
  EXPECT_EQ(wide.events, (layouttest::Events { "member mRefused" })) << "only what the target refuses";
}

TEST_F(CCBReaderTest, MembersWithoutOwnerArePassedOver) {
  RecordingListener wide;
  // No owner is passed, so the member has no target. The reader-wide assigner isn't asked either:
  // it stands in for a target that refuses, not for one that is absent.
  CCNode* node = readLayout(LayoutBuilder().root(LayoutNode("CCNode").child(LayoutNode("CCSprite").member("mX"))), nullptr, &wide);
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(wide.events.empty());
}

TEST_F(CCBReaderTest, CustomPropertiesGoOnlyToNodesThatTakeAssignments) {
  LayoutNode root("TestRootLayer");
  root.customInt("mInt", -3).customFloat("mFloat", 1.5f).customBool("mBool", true).customString("mString", "s")
      .customInt("mRefused", 7)
      .child(LayoutNode("CCNode").customInt("mIgnored", 1).propFloat("unknownFloat", 2));
  RecordingListener wide;
  RecordingLayer* owner = RecordingLayer::create();
  CCNode* node = readLayout(LayoutBuilder().root(root), owner, &wide);
  ASSERT_NE(node, nullptr);
  auto* layer = static_cast<RecordingLayer*>(node);
  // Values arrive in layout order and with their type kept. mRefused is accepted here despite its
  // name, because this layer was given no refusedMembers.
  EXPECT_EQ(layer->events, (layouttest::Events { "custom self:mInt=int:-3", "custom self:mFloat=float:1.500000",
                                                 "custom self:mBool=bool:true", "custom self:mString=string:s",
                                                 "custom self:mRefused=int:7" }));
  // The plain child carries a custom integer and a float under an unknown name. Both are passed
  // over and the read still succeeds.
  EXPECT_TRUE(wide.events.empty()) << "a plain node is offered nothing";
}

TEST_F(CCBReaderTest, RefusedCustomPropertiesReachTheReaderWideAssigner) {
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  // A loader whose layer refuses one custom property.
  struct RefusingLoader : public CCLayerLoader {
    // The refusal has to be set at creation, because custom properties are applied during the read
    // and the test gets the layer only after that.
    CCNode* createCCNode(CCNode*, CCBReader*) override {
      RecordingLayer* layer = RecordingLayer::create();
      layer->refusedMembers = { "mRefused" };
      return layer;
    }
  };
  auto* refusing = new RefusingLoader();
  refusing->autorelease();
  library->registerCCNodeLoader("TestRootLayer", refusing);
  RecordingListener wide;
  auto bytes = LayoutBuilder().root(LayoutNode("TestRootLayer").customInt("mKept", 1).customInt("mRefused", 2)).bytes();
  auto* reader = new CCBReader(library, &wide);
  CCNode* node = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
  reader->release();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(wide.events, (layouttest::Events { "custom mRefused=int:2" }));
}

TEST_F(CCBReaderTest, SelectorsResolveOnTheirTargetsWithTheReaderWideResolverAsFallback) {
  LayoutNode root("TestRootLayer");
  root.child(LayoutNode("CCMenu").child(LayoutNode("CCMenuItemImage").propBlock("block", "onItem:", kCCBTargetTypeDocumentRoot)))
      .child(LayoutNode("CCControlButton").propBlockCCControl("ccControl", "onButton:", kCCBTargetTypeOwner,
                                                              CCControlEventTouchUpInside | CCControlEventTouchDown))
      .child(LayoutNode("CCControlButton").propBlockCCControl("ccControl", "onNothing:", kCCBTargetTypeNone, 32));
  RecordingLayer* owner = RecordingLayer::create();
  RecordingListener wide;
  CCNode* node = readLayout(LayoutBuilder().root(root), owner, nullptr, &wide);
  ASSERT_NE(node, nullptr);
  auto* layer = static_cast<RecordingLayer*>(node);
  EXPECT_EQ(layer->events, (layouttest::Events { "menu onItem: self" }));
  EXPECT_EQ(owner->events, (layouttest::Events { "control onButton: self" }));
  EXPECT_TRUE(wide.events.empty()) << "the targets resolved everything";

  auto* item = static_cast<CCMenuItem*>(childrenOf(childrenOf(node)[0])[0]);
  // activate() runs the item's callback as a tap would, so this checks that the resolved selector
  // was really installed on the item, with the item itself as sender.
  item->activate();
  ASSERT_EQ(layer->menuSenders.size(), 1u);
  EXPECT_EQ(layer->menuSenders[0], item);

  auto* button = static_cast<CCControlButton*>(childrenOf(node)[1]);
  // The mask is split into its events: each of the two has one action, and an event outside the
  // mask has none.
  EXPECT_EQ(button->actionCountForControlEvent(CCControlEventTouchUpInside), 1u);
  EXPECT_EQ(button->actionCountForControlEvent(CCControlEventTouchDown), 1u);
  EXPECT_EQ(button->actionCountForControlEvent(CCControlEventTouchUpOutside), 0u);
  button->sendActionsForControlEvents(CCControlEventTouchUpInside);
  ASSERT_EQ(owner->controlEvents.size(), 1u);
  EXPECT_EQ(owner->controlEvents[0].first, button);
  EXPECT_EQ(owner->controlEvents[0].second, static_cast<CCControlEvent>(CCControlEventTouchUpInside));
  // With no target the button gets no action, and the reader-wide resolver isn't consulted, as the
  // empty event list above shows.
  EXPECT_EQ(static_cast<CCControlButton*>(childrenOf(node)[2])->actionCountForControlEvent(32), 0u);
}

TEST_F(CCBReaderTest, NodesAreCreatedFirstAndAnnouncedChildrenFirstWithoutParent) {
  LayoutNode root("TestRootLayer");
  root.child(LayoutNode("CCNode").child(LayoutNode("CCSprite")).child(LayoutNode("CCLabelTTF")))
      .child(LayoutNode("CCLayerColor"));
  RecordingListener listener;
  CCNode* node = readLayout(LayoutBuilder().root(root), nullptr, nullptr, nullptr, &listener);
  ASSERT_NE(node, nullptr);
  // Siblings are announced in layout order, each parent after its children and the root last.
  // TestRootLayer shows up as RecordingLayer, the class that its loader creates.
  EXPECT_EQ(listener.events, (layouttest::Events { "loaded CCSprite", "loaded CCLabelTTF", "loaded CCNode",
                                                   "loaded CCLayerColor", "loaded RecordingLayer" }));
  // The flag was recorded when the listener was called. Attaching comes after the notification, so
  // a listener can't rely on the node's parent.
  for (const auto& entry : listener.loaded) EXPECT_FALSE(entry.second) << "a notified node has no parent yet";
  EXPECT_EQ(listener.loaded[2].first->getChildrenCount(), 2u) << "but has its children";
}

TEST_F(CCBReaderTest, AGameLoaderRegistersTheClassesOfItsOwnLayoutWhileBeingCreated) {
  auto bytes = LayoutBuilder().root(LayoutNode("TestRootLayer").child(LayoutNode("TestInnerPart"))).bytes();
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  auto* rootLoader = layouttest::RecordingLayerLoader::loader();
  library->registerCCNodeLoader("TestRootLayer", rootLoader);

  auto* reader = new CCBReader(library);
  EXPECT_EQ(reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480)), nullptr)
      << "an unknown class fails the read";
  // library and rootLoader are used again by the second reader, so both have to outlive the
  // release of this one.
  reader->release();

  std::vector<std::string> seen;
  // Runs while the root layer is being created, before the reader gets to its child. Registering
  // TestInnerPart here is early enough because a loader is looked up when its node is reached, not
  // for the whole document in advance.
  rootLoader->onLoadCCB = [&](CCNode* parent, CCBReader* r) {
    seen.push_back(parent ? "child" : "root");
    r->getCCNodeLoaderLibrary()->registerCCNodeLoader("TestInnerPart", layouttest::RecordingLayerLoader::loader());
  };
  reader = new CCBReader(library);
  CCNode* node = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
  reader->release();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(kindOf(childrenOf(node)[0]), "RecordingLayer");
  // The single entry shows that the hook ran once, for the root with a null parent. The inner part
  // is created by a different loader, on which no hook is set.
  EXPECT_EQ(seen, (std::vector<std::string> { "root" }));
}

TEST_F(CCBReaderTest, LibraryRegistersUnregistersAndShares) {
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  for (const char* name : { "CCNode", "CCLayer", "CCLayerColor", "CCLayerGradient", "CCSprite", "CCLabelTTF", "CCLabelBMFont",
                            "CCMenu", "CCMenuItemImage", "CCControlButton", "CCScale9Sprite", "CCScrollView",
                            "CCParticleSystemQuad", "CCBFile" }) {
    EXPECT_NE(library->getCCNodeLoader(name), nullptr) << name;
  }
  EXPECT_EQ(library->getCCNodeLoader("TestRootLayer"), nullptr);
  CCNodeLoader* loader = CCLayerLoader::loader();
  library->registerCCNodeLoader("PartA", loader);
  library->registerCCNodeLoader("PartB", loader);
  EXPECT_EQ(library->getCCNodeLoader("PartA"), library->getCCNodeLoader("PartB")) << "one loader under several names";
  library->unregisterCCNodeLoader("PartA");
  EXPECT_EQ(library->getCCNodeLoader("PartA"), nullptr);
  library->purge();
  EXPECT_EQ(library->count(), 0u);

  CCNodeLoaderLibrary* shared = CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary();
  EXPECT_EQ(shared, CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
  // The shared library is an object of its own, so the purge above didn't empty it.
  EXPECT_NE(shared->getCCNodeLoader("CCSprite"), nullptr);
  // Drops the process-wide instance so that later tests don't inherit it.
  CCNodeLoaderLibrary::purgeSharedCCNodeLoaderLibrary();
}

TEST_F(CCBReaderTest, ScriptingDocumentsCollectNamesInsteadOfBinding) {
  LayoutNode root("CCLayer");
  // In a scripting document the target type decides where a name is collected: names for the
  // document root go to the animation manager, names for the owner stay with the reader. Each
  // target appears here once with an outlet and once with a callback.
  root.controller("MainController")
      .child(LayoutNode("CCSprite").member("rootOutlet", kCCBTargetTypeDocumentRoot))
      .child(LayoutNode("CCSprite").member("ownerOutlet", kCCBTargetTypeOwner))
      .child(LayoutNode("CCControlButton").propBlockCCControl("ccControl", "onPress", kCCBTargetTypeDocumentRoot, 32))
      .child(LayoutNode("CCMenuItemImage").propBlock("block", "onItem", kCCBTargetTypeOwner));
  LayoutBuilder builder;
  builder.scripting(true).sequence("Intro", 1).callback(0, 0.5f, "onTime", kCCBTargetTypeDocumentRoot).autoPlay(0).root(root);
  auto bytes = builder.bytes();
  RecordingLayer* owner = RecordingLayer::create();
  // Kept until the end of the test, since the owner's names are read from the reader itself.
  auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
  CCNode* node = reader->readNodeGraphFromData(bytes.data(), bytes.size(), owner, CCSize(320, 480));
  ASSERT_NE(node, nullptr);
  EXPECT_TRUE(owner->events.empty()) << "nothing is resolved or assigned";
  auto* manager = static_cast<CCBAnimationManager*>(node->getUserObject());
  EXPECT_EQ(manager->getDocumentControllerName(), "MainController");
  ASSERT_EQ(manager->getDocumentOutletNames()->count(), 1u);
  EXPECT_STREQ(static_cast<CCString*>(manager->getDocumentOutletNames()->objectAtIndex(0))->getCString(), "rootOutlet");
  // Names and nodes are parallel lists: the node at index 0 is the one that the name at index 0
  // stands for.
  EXPECT_EQ(manager->getDocumentOutletNodes()->objectAtIndex(0), childrenOf(node)[0]);
  ASSERT_EQ(manager->getDocumentCallbackNames()->count(), 1u);
  EXPECT_EQ(manager->getDocumentCallbackControlEvents(), (std::vector<unsigned int> { 32 }));
  ASSERT_EQ(reader->getOwnerOutletNames()->count(), 1u);
  EXPECT_EQ(reader->getOwnerOutletNodes()->objectAtIndex(0), childrenOf(node)[1]);
  ASSERT_EQ(reader->getOwnerCallbackNames()->count(), 1u);
  // The menu item's layout gives no event mask, so 1 is recorded for it, in contrast to the 32
  // given for the button.
  EXPECT_EQ(reader->getOwnerCallbackControlEvents(), (std::vector<unsigned int> { 1 })) << "menu items as touch down";
  EXPECT_EQ(manager->getKeyframeCallbacks(), (std::vector<std::string> { "1:onTime" }));
  EXPECT_EQ(manager->getRunningSequenceName(), nullptr) << "a scripting document is not auto-played";
  reader->release();
}

TEST_F(CCBReaderTest, AScriptingRootThatIsItsOwnOutletAndCallbackIsFreedWithItsLastRelease) {
  LayoutNode root("CCControlButton");
  // The root is its own outlet and its own callback node, so the manager lists the root while the
  // root holds the manager as its user object. If both sides retained each other, neither would be
  // freed.
  root.member("rootOutlet", kCCBTargetTypeDocumentRoot)
      .propBlockCCControl("ccControl", "onPress", kCCBTargetTypeDocumentRoot, 32);
  LayoutBuilder builder;
  builder.scripting(true).root(root);
  auto bytes = builder.bytes();
  auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
  CCNode* node = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
  ASSERT_NE(node, nullptr);
  // Takes a reference for the test before the reader is released and the pool cleared; without it
  // those two steps could free the node.
  node->retain();
  reader->release();
  CCAutoreleasePool::getInstance()->clear();
  auto* manager = static_cast<CCBAnimationManager*>(node->getUserObject());
  ASSERT_EQ(manager->getDocumentOutletNodes()->count(), 1u);
  EXPECT_EQ(manager->getDocumentOutletNodes()->objectAtIndex(0), node);
  ASSERT_EQ(manager->getDocumentCallbackNodes()->count(), 1u);
  EXPECT_EQ(manager->getDocumentCallbackNodes()->objectAtIndex(0), node);
  // The getters used above may have left autoreleased objects that refer to the node. Clearing the
  // pool again drops them, so the count that follows is the test's own reference and nothing else.
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(node->retainCount(), 1u) << "the manager, which the root holds, does not hold the root";
  node->release();
}

// ---- files and sub-files ----

class CCBReaderFileTest : public CCBReaderTest {
 protected:
  testsupport::ScopedFileSandbox m_files;
  void write(const std::string& path, const LayoutBuilder& builder) { builder.writeTo(m_files.bundle(), path); }
  // Passes no assigner and no resolver, so bindings in the file tests go to their targets alone.
  // The reader is released before returning; the graph doesn't need it afterwards.
  CCNode* readFile(const char* name, CCObject* owner, CCNodeLoaderListener* listener = nullptr) {
    auto* reader = new CCBReader(layouttest::libraryWith({ "TestRootLayer", "TestSubLayer" }), nullptr, nullptr, listener);
    CCNode* root = reader->readNodeGraphFromFile(name, owner, CCSize(320, 480));
    reader->release();
    return root;
  }
};

TEST_F(CCBReaderFileTest, FileNamesGetTheEndingAndGoThroughTheSearchPaths) {
  write("layouts/Screen.ccbi", LayoutBuilder().root(LayoutNode("CCNode").tag(5)));
  CCFileUtils::sharedFileUtils()->addSearchPath((m_files.bundlePath() + "layouts").c_str());
  CCNode* plain = readFile("Screen", nullptr);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->getTag(), 5);
  EXPECT_NE(readFile("Screen.ccbi", nullptr), nullptr);
  // Checked before the failing read, so the single error counted below belongs to "Missing".
  EXPECT_EQ(errorLines(), 0u);
  EXPECT_EQ(readFile("Missing", nullptr), nullptr);
  EXPECT_EQ(errorLines(), 1u);
  EXPECT_EQ(errorsContaining("Missing.ccbi"), 1u);
}

TEST_F(CCBReaderFileTest, SubFilesReplaceTheirPlaceholderAndKeepTheirOwnManager) {
  LayoutBuilder sub;
  sub.sequence("SubIntro", 1).autoPlay(0).root(LayoutNode("TestSubLayer")
      .contentSize(50, 50, kCCBSizeTypePercent)
      .customInt("mDeclared", 1)
      .customInt("mKept", 2)
      .child(LayoutNode("CCSprite").member("mSubSprite", kCCBTargetTypeDocumentRoot))
      .child(LayoutNode("CCSprite").member("mSubOwned", kCCBTargetTypeOwner)));
  write("ccb/Sub.ccbi", sub);
  LayoutNode placeholder("CCBFile");
  // The placeholder sets geometry, a tag, visibility, a member, a child and two custom values. The
  // sub-file declares mDeclared, so 9 is applied over its 1. It doesn't declare mUndeclared, so
  // that value leaves no event on the loaded root.
  placeholder.member("mSub", kCCBTargetTypeDocumentRoot)
      .position(10, 20).scale(2, 3).rotation(15).tag(77).visible(false).anchorPoint(0, 0)
      .propCCBFile("ccbFile", "ccb/Sub.ccb")
      .customInt("mDeclared", 9)
      .customInt("mUndeclared", 8)
      .child(LayoutNode("CCLabelTTF"));
  LayoutBuilder outer;
  outer.sequence("Main", 2).root(LayoutNode("TestRootLayer").contentSize(200, 100).child(placeholder));
  write("Outer.ccbi", outer);

  RecordingLayer* owner = RecordingLayer::create();
  RecordingListener listener;
  CCNode* root = readFile("Outer", owner, &listener);
  ASSERT_NE(root, nullptr);
  auto children = childrenOf(root);
  ASSERT_EQ(children.size(), 1u);
  auto* subRoot = dynamic_cast<RecordingLayer*>(children[0]);
  ASSERT_NE(subRoot, nullptr) << kindOf(children[0]);
  EXPECT_EQ(subRoot->getPosition(), CCPoint(10, 20));
  EXPECT_EQ(subRoot->getScaleX(), 2);
  EXPECT_EQ(subRoot->getScaleY(), 3);
  EXPECT_EQ(subRoot->getRotation(), 15);
  EXPECT_EQ(subRoot->getTag(), 77);
  EXPECT_TRUE(subRoot->isVisible()) << "the placeholder's visibility is dropped";
  // This is 50 percent of the outer root's 200 × 100, not of the 320 × 480 passed to the reader.
  EXPECT_EQ(subRoot->getContentSize(), CCSize(100, 50)) << "sized against the placeholder's parent";
  ASSERT_EQ(childrenOf(subRoot).size(), 3u) << "the placeholder's children move to the loaded root";
  EXPECT_EQ(kindOf(childrenOf(subRoot)[2]), "CCLabelTTF");

  auto* outerRoot = static_cast<RecordingLayer*>(root);
  // The loaded root has to take the placeholder's place before the member is bound; otherwise the
  // layer would hold a node that isn't in the tree.
  EXPECT_EQ(outerRoot->members["mSub"], subRoot) << "the outer member gets the loaded root";
  EXPECT_EQ(subRoot->members["mSubSprite"], childrenOf(subRoot)[0]) << "the sub-file's document root is its own root";
  EXPECT_EQ(owner->members["mSubOwned"], childrenOf(subRoot)[1]) << "the owner is shared";
  // The sub-file's values first, then the placeholder's override of a declared name.
  EXPECT_EQ(subRoot->events, (layouttest::Events { "custom self:mDeclared=int:1", "custom self:mKept=int:2",
                                                   "member self:mSubSprite", "custom self:mDeclared=int:9" }));

  // The sub-file root was announced once, by its own read, and the placeholder never.
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "loaded CCBFile"), 0);
  // Two layers of this class exist, the sub-file's root and the outer root, so a third notice
  // would mean that the loaded root was announced again.
  EXPECT_EQ(std::count(listener.events.begin(), listener.events.end(), "loaded RecordingLayer"), 2);

  auto* outerManager = dynamic_cast<CCBAnimationManager*>(root->getUserObject());
  auto* subManager = dynamic_cast<CCBAnimationManager*>(subRoot->getUserObject());
  ASSERT_NE(outerManager, nullptr);
  ASSERT_NE(subManager, nullptr);
  EXPECT_NE(outerManager, subManager);
  EXPECT_EQ(subManager->getRootNode(), subRoot);
  EXPECT_STREQ(subManager->getRunningSequenceName(), "SubIntro") << "sub-files auto-play at once";
  EXPECT_EQ(outerManager->getRunningSequenceName(), nullptr) << "the outer file has no auto-play";
}

TEST_F(CCBReaderFileTest, ADocumentWhoseRootIsASubFileTakesTheLoadedRoot) {
  // The inner file has no animation, so the keyframes looked for below can come only from the
  // outer placeholder.
  write("Inner.ccbi", LayoutBuilder().root(LayoutNode("CCLayer").child(LayoutNode("CCSprite"))));
  LayoutNode placeholder("CCBFile");
  placeholder.position(5, 5).propCCBFile("ccbFile", "Inner.ccb")
      .animate(0, "position", kCCBPropTypePosition,
               { testsupport::LayoutKeyframe::point(0, 5, 5), testsupport::LayoutKeyframe::point(1, 50, 5) });
  write("Outer.ccbi", LayoutBuilder().sequence("Move", 1).root(placeholder));
  CCNode* root = readFile("Outer", nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(kindOf(root), "CCLayer");
  // One node is now the root of both documents but has a single user object. The manager found
  // there has to know the outer file's keyframes.
  auto* manager = dynamic_cast<CCBAnimationManager*>(root->getUserObject());
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->getRootNode(), root);
  EXPECT_TRUE(manager->isAnimated(root, "position")) << "the placeholder's keyframes moved to the loaded root";
}

TEST_F(CCBReaderFileTest, AMissingSubFileLeavesThePlaceholderAndOneErrorLine) {
  write("Outer.ccbi", LayoutBuilder().root(LayoutNode("CCNode").child(LayoutNode("CCBFile").propCCBFile("ccbFile", "ccb/Gone.ccb"))));
  // A missing sub-file doesn't fail the read, unlike a missing top-level file, which gives null;
  // the outer graph is kept.
  CCNode* root = readFile("Outer", nullptr);
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(kindOf(childrenOf(root)[0]), "CCBFile");
  EXPECT_EQ(errorLines(), 1u);
  EXPECT_EQ(errorsContaining("ccb/Gone.ccbi"), 1u);
}

TEST_F(CCBReaderFileTest, SubFilesThatIncludeThemselvesFailTheRead) {
  // Loop includes itself directly, while A and B include each other. The second case can't be
  // found by comparing a file with its own sub-file; the whole chain of files being read has to be
  // known.
  write("Loop.ccbi", LayoutBuilder().root(LayoutNode("CCNode").child(LayoutNode("CCBFile").propCCBFile("ccbFile", "Loop.ccb"))));
  write("A.ccbi", LayoutBuilder().root(LayoutNode("CCNode").child(LayoutNode("CCBFile").propCCBFile("ccbFile", "B.ccb"))));
  write("B.ccbi", LayoutBuilder().root(LayoutNode("CCNode").child(LayoutNode("CCBFile").propCCBFile("ccbFile", "A.ccb"))));
  for (const char* name : { "Loop", "A" }) {
    // errorLines() counts what has been recorded since the last clear, so each name starts from an
    // empty log.
    engine::LogRecorder::getInstance()->clear();
    // Unlike a missing sub-file, a cycle fails the outermost read too, and the failure is logged
    // once although it passes up through nested reads.
    EXPECT_EQ(readFile(name, nullptr), nullptr) << name;
    EXPECT_EQ(errorLines(), 1u) << name;
    EXPECT_EQ(errorsContaining("includes itself"), 1u) << name;
  }
}

}  // namespace
