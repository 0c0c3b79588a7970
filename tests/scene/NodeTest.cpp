// @file The node: children order, tags, removal, geometry and conversions, colour cascade, user object.
#include <gtest/gtest.h>

#include "engine/scene/CCDirector.h"
#include "engine/scene/CCNode.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

using testsupport::advanceFrames;

namespace {

// Adds nothing to the shared fixture and only gives these tests their own suite name. Tests that
// never touch scene() work on detached nodes, which need no running scene.
class NodeTest : public testsupport::SceneTest {};

// The node is owned by the autorelease pool, so it must be given to a parent or retained before
// the next frame ends.
CCNode* tagged(int tag) {
  CCNode* node = CCNode::create();
  node->setTag(tag);
  return node;
}

// Reads the tags in the order the child array stores them, so it shows the effect of sorting
// directly. The cast relies on the array holding nothing but nodes.
std::vector<int> tagsOf(CCNode* parent) {
  std::vector<int> tags;
  CCObject* child = nullptr;
  CCARRAY_FOREACH(parent->getChildren(), child) { tags.push_back(static_cast<CCNode*>(child)->getTag()); }
  return tags;
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
  CCNode* parent = CCNode::create();
  parent->addChild(tagged(1), 2);
  parent->addChild(tagged(2), -1);
  parent->addChild(tagged(3), 0);
  parent->addChild(tagged(4), 2);
  parent->addChild(tagged(5), -1);
  // Grouped by z this is 2, 5 at -1, then 3 at 0, then 1, 4 at 2. Within a group the order is that
  // of the addChild calls.
  EXPECT_EQ(tagsOf(parent), std::vector<int>({ 2, 5, 3, 1, 4 }));

  // A reordered child goes last among its new z.
  parent->reorderChild(parent->getChildByTag(1), -1);
  EXPECT_EQ(tagsOf(parent), std::vector<int>({ 2, 5, 1, 3, 4 }));
  parent->getChildByTag(2)->setZOrder(0);
  // Tag 2 leaves the -1 group and joins z 0 behind 3, which was there first. setZOrder on an
  // attached child therefore sorts it just as reorderChild does.
  EXPECT_EQ(tagsOf(parent), std::vector<int>({ 5, 1, 3, 2, 4 }));
  EXPECT_EQ(parent->getChildByTag(2)->getZOrder(), 0);
}

TEST_F(NodeTest, TagsFindTheFirstMatchAndRemovalDetaches) {
  CCNode* parent = CCNode::create();
  CCNode* first = tagged(7);
  CCNode* second = tagged(7);
  parent->addChild(first);
  parent->addChild(second, 0, 7);
  EXPECT_EQ(parent->getChildByTag(7), first);
  EXPECT_EQ(parent->getChildByTag(8), nullptr);

  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), second);
  // Reading first after its removal is fine because no frame has run, so the autorelease pool
  // still holds it. The same goes for adding it again below.
  EXPECT_EQ(first->getParent(), nullptr);
  second->removeFromParent();
  EXPECT_EQ(parent->getChildrenCount(), 0u);

  // A node with a parent cannot be added elsewhere.
  CCNode* other = CCNode::create();
  parent->addChild(first);
  other->addChild(first);
  // The second addChild is refused and changes nothing: first keeps its old parent and is not
  // moved over to other.
  EXPECT_EQ(first->getParent(), parent);
  parent->removeAllChildrenWithCleanup(true);
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  parent->removeChildByTag(99);  // logged, harmless
}

TEST_F(NodeTest, ConversionsFollowAnchorScaleRotationAndParents) {
  CCNode* parent = CCNode::create();
  parent->setPosition(ccp(100, 50));
  parent->setScale(2);
  scene()->addChild(parent);

  CCNode* child = CCNode::create();
  child->setContentSize(CCSize(40, 20));
  child->setAnchorPoint(ccp(0.5f, 0.5f));
  child->setPosition(ccp(10, 10));
  child->setRotation(90);
  parent->addChild(child);

  // The child's centre sits at its position in the parent: (100 + 2 * 10, 50 + 2 * 10).
  CCPoint centre = child->convertToWorldSpace(ccp(20, 10));
  EXPECT_NEAR(centre.x, 120, 1e-3);
  EXPECT_NEAR(centre.y, 70, 1e-3);
  // Turned 90 degrees clockwise: the child's +x points down the screen.
  CCPoint right = child->convertToWorldSpace(ccp(40, 10));
  EXPECT_NEAR(right.x, 120, 1e-3);
  EXPECT_NEAR(right.y, 30, 1e-3);
  // The inverse of the conversion above: the world point (120, 30) leads back to the local point
  // (40, 10) it came from.
  CCPoint back = child->convertToNodeSpace(ccp(120, 30));
  EXPECT_NEAR(back.x, 40, 1e-3);
  EXPECT_NEAR(back.y, 10, 1e-3);
  // The same world point as the centre, but measured from the anchor. Its local position (20, 10)
  // less the anchor's (20, 10) leaves zero.
  CCPoint fromAnchor = child->convertToNodeSpaceAR(ccp(120, 70));
  EXPECT_NEAR(fromAnchor.x, 0, 1e-3);
  EXPECT_NEAR(fromAnchor.y, 0, 1e-3);

  // The box is in the parent's space, so the parent's scale and position play no part. The 40 by
  // 20 child turned by 90 degrees covers 20 by 40 around (10, 10), which puts its origin at (10 -
  // 10, 10 - 20) = (0, -10).
  CCRect box = child->boundingBox();
  EXPECT_NEAR(box.origin.x, 0, 1e-3);
  EXPECT_NEAR(box.origin.y, -10, 1e-3);
  EXPECT_NEAR(box.size.width, 20, 1e-3);
  EXPECT_NEAR(box.size.height, 40, 1e-3);

  // Ignoring the anchor for position puts the corner at the position.
  child->setRotation(0);
  child->ignoreAnchorPointForPosition(true);
  EXPECT_NEAR(child->boundingBox().origin.x, 10, 1e-3);
  EXPECT_NEAR(child->boundingBox().origin.y, 10, 1e-3);

  // A negative x scale mirrors about the anchor.
  child->ignoreAnchorPointForPosition(false);
  child->setScaleX(-1);
  CCPoint mirrored = child->convertToWorldSpace(ccp(40, 10));
  // Local x 40 lies 20 to the right of the anchor at 20. Mirrored it falls 20 to the left, at 10 -
  // 20 = -10 in the parent, which is 100 + 2 * -10 = 80 in the world.
  EXPECT_NEAR(mirrored.x, 100 + 2 * (10 - 20), 1e-3);

  // Skew slants x by the tangent of the y angle.
  CCNode* skewed = CCNode::create();
  skewed->setSkewX(45);
  CCPoint slanted = CCPointApplyAffineTransform(ccp(0, 10), skewed->nodeToParentTransform());
  EXPECT_NEAR(slanted.x, 10, 1e-3);
  EXPECT_NEAR(slanted.y, 10, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeThroughCascadingParents) {
  CCNode* parent = CCNode::create();
  CCNode* child = CCNode::create();
  CCNode* grandchild = CCNode::create();
  parent->addChild(child);
  child->addChild(grandchild);

  parent->setOpacity(128);
  EXPECT_EQ(child->getDisplayedOpacity(), 255);  // no cascade yet

  parent->setCascadeOpacityEnabled(true);
  parent->setOpacity(128);
  child->setOpacity(200);
  // The cascade changes only the displayed value. The node's own opacity stays as set, so it can
  // be worked out afresh when the parent changes or goes away.
  EXPECT_EQ(child->getOpacity(), 200);
  EXPECT_EQ(child->getDisplayedOpacity(), 100);        // 200 * 128 / 255
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 255);  // the child does not cascade

  child->setCascadeOpacityEnabled(true);
  child->setOpacity(200);
  EXPECT_EQ(grandchild->getDisplayedOpacity(), 100);  // 255 * 100 / 255

  // A child added to a cascading parent shows through it at once, and leaves it on removal.
  CCNode* late = CCNode::create();
  parent->addChild(late);
  EXPECT_EQ(late->getDisplayedOpacity(), 128);
  late->removeFromParent();
  EXPECT_EQ(late->getDisplayedOpacity(), 255);

  parent->setCascadeColorEnabled(true);
  parent->setColor(ccc3(255, 128, 0));
  child->setColor(ccc3(100, 255, 255));
  EXPECT_EQ(child->getColor(), ccc3(100, 255, 255));
  // Each channel is scaled by the parent's: 100 * 255 / 255 = 100, 255 * 128 / 255 = 128 and 255 *
  // 0 / 255 = 0. The child's own colour is left alone, as with opacity.
  EXPECT_EQ(child->getDisplayedColor(), ccc3(100, 128, 0));
}

TEST_F(NodeTest, UserObjectIsRetainedAndAutoreleasedNodesGoNextFrame) {
  CCNode* holder = CCNode::create();
  scene()->addChild(holder);
  CCNode* object = CCNode::create();
  holder->setUserObject(object);
  // One reference belongs to the autorelease pool and one to the holder. The frame below drains
  // the pool and leaves the holder's.
  EXPECT_EQ(object->retainCount(), 2u);
  advanceFrames(1);
  EXPECT_EQ(object->retainCount(), 1u);
  EXPECT_EQ(holder->getUserObject(), object);
  // Drops the last reference, so object is a dangling pointer from here on.
  holder->setUserObject(nullptr);
}

// Makes destruction visible by raising a counter in its destructor. The counter is borrowed and
// must outlive every tracked node.
class Tracked : public CCNode {
 public:
  explicit Tracked(int* destroyed) : m_destroyed(destroyed) {}
  ~Tracked() override { ++*m_destroyed; }
  static Tracked* create(int* destroyed) {
    auto* node = new Tracked(destroyed);
    node->autorelease();
    return node;
  }

 private:
  int* m_destroyed;
};

TEST_F(NodeTest, AutoreleasedNodesLiveUntilTheFrameEndsUnlessKept) {
  int destroyed = 0;
  Tracked* loose = Tracked::create(&destroyed);
  Tracked* added = Tracked::create(&destroyed);
  Tracked* retained = Tracked::create(&destroyed);
  scene()->addChild(added);
  retained->retain();
  loose->setPosition(ccp(1, 1));  // still usable until the frame ends
  EXPECT_EQ(destroyed, 0);
  advanceFrames(1);
  // Only loose is gone: the scene holds added and the explicit retain() holds retained. Each of
  // those two then dies at once when its remaining reference is dropped, without waiting for
  // another frame.
  EXPECT_EQ(destroyed, 1);
  added->removeFromParent();
  EXPECT_EQ(destroyed, 2);
  retained->release();
  EXPECT_EQ(destroyed, 3);
}

}  // namespace
