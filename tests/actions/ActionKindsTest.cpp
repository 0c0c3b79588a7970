// @file What each kind of action does to its node, easing curves, copies and reverses.
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCActionTween.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/actions/CallRecorder.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

using testsupport::advanceFrames;

namespace {

// Checks what each kind of action leaves behind on a node, using a fixture that puts one fresh
// node into the scene for every test. Most tests hand an action to runToEnd and then compare the
// node's state; others step a chosen number of frames to look at a moment in between. The first
// frame after an action starts advances it by zero time, so n frames amount to (n - 1)/60 s, and
// the frame counts throughout rely on that. Small helper classes record destruction, tween values
// and copies.
class ActionKindsTest : public testsupport::SceneTest {
 protected:
  void SetUp() override {
    // The base class goes first because scene() is used right below. The scene then holds the
    // reference that keeps node valid.
    SceneTest::SetUp();
    node = CCNode::create();
    scene()->addChild(node);
  }

  // Runs the action to its end (1/60 s frames) and one frame more.
  void runToEnd(CCFiniteTimeAction* action) {
    node->runAction(action);
    // Adding 0.5 rounds to the nearest frame, so a float slightly under a whole number loses none.
    // 0.2 s gives 12 + 2 = 14 frames, and an instant action with duration 0 gets 2.
    advanceFrames(static_cast<int>(action->getDuration() * 60 + 0.5f) + 2);
  }

  CCNode* node { nullptr };
};

TEST_F(ActionKindsTest, IntervalActionsReachTheirTargets) {
  node->setPosition(ccp(10, 20));
  runToEnd(CCMoveBy::create(0.2f, ccp(5, -5)));
  // A relative move: (10 + 5, 20 - 5). Each later step in this test starts from where the one
  // before left the node.
  EXPECT_EQ(node->getPosition(), ccp(15, 15));

  runToEnd(CCJumpTo::create(0.3f, ccp(40, 15), 30, 2));
  EXPECT_EQ(node->getPosition(), ccp(40, 15));
  // The arc is back at height 0 after the last jump, so only the offset remains: 40 - 10 = 30.
  runToEnd(CCJumpBy::create(0.3f, ccp(-10, 0), 30, 3));
  EXPECT_EQ(node->getPosition(), ccp(30, 15));

  ccBezierConfig curve;
  // The control points shape the path only; the curve has to end exactly on endPosition.
  curve.controlPoint_1 = ccp(0, 50);
  curve.controlPoint_2 = ccp(50, 50);
  curve.endPosition = ccp(100, 0);
  runToEnd(CCBezierTo::create(0.25f, curve));
  EXPECT_EQ(node->getPosition(), ccp(100, 0));

  runToEnd(CCScaleTo::create(0.1f, 2.0f, 3.0f));
  EXPECT_EQ(node->getScaleX(), 2.0f);
  EXPECT_EQ(node->getScaleY(), 3.0f);
  // CCScaleBy multiplies the current scale: 2 * 0.5 = 1 and 3 * 0.5 = 1.5.
  runToEnd(CCScaleBy::create(0.1f, 0.5f));
  EXPECT_EQ(node->getScaleX(), 1.0f);
  EXPECT_EQ(node->getScaleY(), 1.5f);

  node->setRotation(350);
  // The difference 10 - 350 = -340 is more than half a turn, so 360 is added and the node turns by
  // +20. The angle is not wrapped afterwards, hence 370 and not 10.
  runToEnd(CCRotateTo::create(0.1f, 10));
  EXPECT_NEAR(node->getRotation(), 370, 1e-4);  // the short way: on through 360
  runToEnd(CCRotateBy::create(0.1f, -30));
  EXPECT_NEAR(node->getRotation(), 340, 1e-4);

  runToEnd(CCSkewTo::create(0.1f, 20, -10));
  EXPECT_FLOAT_EQ(node->getSkewX(), 20);
  EXPECT_FLOAT_EQ(node->getSkewY(), -10);
  runToEnd(CCSkewBy::create(0.1f, 5, 5));
  EXPECT_FLOAT_EQ(node->getSkewX(), 25);
  EXPECT_FLOAT_EQ(node->getSkewY(), -5);
}

TEST_F(ActionKindsTest, FadesTintsAndBlinks) {
  runToEnd(CCFadeOut::create(0.1f));
  EXPECT_EQ(node->getOpacity(), 0);
  runToEnd(CCFadeIn::create(0.1f));
  EXPECT_EQ(node->getOpacity(), 255);
  runToEnd(CCFadeTo::create(0.1f, 128));
  EXPECT_EQ(node->getOpacity(), 128);

  runToEnd(CCTintTo::create(0.1f, 255, 0, 100));
  EXPECT_EQ(node->getColor(), ccc3(255, 0, 100));
  // From (255, 0, 100) the sums are 200, 300 and -100; the last two end at 255 and 0.
  runToEnd(CCTintBy::create(0.1f, -55, 300, -200));
  EXPECT_EQ(node->getColor(), ccc3(200, 255, 0));  // clamped to the byte range

  // Four blinks in 0.4 s: hidden in the first half of each 0.1 s slice, visible again at the end.
  node->runAction(CCBlink::create(0.4f, 4));
  // 0.033 s lies in the hidden half of the first slice, which lasts until 0.05 s; three frames
  // later, 0.083 s lies in its visible half.
  advanceFrames(3);  // 2/60 s in
  EXPECT_FALSE(node->isVisible());
  advanceFrames(3);  // 5/60 s in
  EXPECT_TRUE(node->isVisible());
  // 36 frames in all reach 0.58 s, well past the end of the blinking.
  advanceFrames(30);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionKindsTest, InstantKindsActOnTheirTarget) {
  runToEnd(CCHide::create());
  EXPECT_FALSE(node->isVisible());
  runToEnd(CCShow::create());
  EXPECT_TRUE(node->isVisible());
  runToEnd(CCToggleVisibility::create());
  EXPECT_FALSE(node->isVisible());
  runToEnd(CCPlace::create(ccp(7, 8)));
  EXPECT_EQ(node->getPosition(), ccp(7, 8));

  auto* recorder = new CallRecorder();
  auto* payload = CCNode::create();
  // The action is given only the address of this local, so it must live until runToEnd has
  // returned.
  int data = 5;
  runToEnd(CCCallFuncO::create(recorder, callfuncO_selector(&CallRecorder::withObject), payload));
  // The pointers are compared and not followed, so the check does not need payload to be alive
  // still.
  EXPECT_EQ(recorder->lastObject, payload);
  struct DataTarget : CCObject {
    void take(CCNode* n, void* d) {
      // Inside this struct node means its own field, not the fixture's node.
      node = n;
      value = *static_cast<int*>(d);
    }
    CCNode* node { nullptr };
    int value { 0 };
  };
  auto* dataTarget = new DataTarget();
  runToEnd(CCCallFuncND::create(dataTarget, callfuncND_selector(&DataTarget::take), &data));
  EXPECT_EQ(dataTarget->node, node);
  EXPECT_EQ(dataTarget->value, 5);
  dataTarget->release();
  recorder->release();
}

// Reports its own destruction through a flag, which must outlive the node. The constructor
// autoreleases, so after addChild the parent's reference is the one that counts.
class TrackedNode : public CCNode {
 public:
  explicit TrackedNode(bool* destroyed) : m_destroyed(destroyed) { autorelease(); }
  ~TrackedNode() override { *m_destroyed = true; }

 private:
  bool* m_destroyed;
};

TEST_F(ActionKindsTest, RemoveSelfTakesTheNodeAwayWithCleanup) {
  bool destroyed = false;
  auto* child = new TrackedNode(&destroyed);
  node->addChild(child);
  // The move placed after the removal must never run, since its target is gone by then.
  child->runAction(CCSequence::create(CCDelayTime::create(0.1f), CCRemoveSelf::create(),
                                      CCMoveBy::create(1.0f, ccp(10, 0)), nullptr));
  // Six frames are 5/60 s, just short of the 0.1 s delay, so the child must still be there.
  advanceFrames(6);
  EXPECT_EQ(node->getChildrenCount(), 1u);
  advanceFrames(1);  // frame 6: removed with cleanup, the rest of the sequence dropped
  EXPECT_EQ(node->getChildrenCount(), 0u);
  // Holds only if the removal drops the last reference, so an action or manager that kept the node
  // would be noticed here.
  EXPECT_TRUE(destroyed);
}

TEST_F(ActionKindsTest, EveryEaseStartsAndEndsWhereThePlainActionDoes) {
  using Make = std::function<CCActionInterval*(CCActionInterval*)>;
  const std::vector<std::pair<const char*, Make>> eases = {
    { "In", [](CCActionInterval* a) { return CCEaseIn::create(a, 2.5f); } },
    { "Out", [](CCActionInterval* a) { return CCEaseOut::create(a, 0.8f); } },
    { "InOut", [](CCActionInterval* a) { return CCEaseInOut::create(a, 3.0f); } },
    { "SineIn", [](CCActionInterval* a) { return CCEaseSineIn::create(a); } },
    { "SineOut", [](CCActionInterval* a) { return CCEaseSineOut::create(a); } },
    { "SineInOut", [](CCActionInterval* a) { return CCEaseSineInOut::create(a); } },
    { "ExponentialIn", [](CCActionInterval* a) { return CCEaseExponentialIn::create(a); } },
    { "ExponentialOut", [](CCActionInterval* a) { return CCEaseExponentialOut::create(a); } },
    { "ExponentialInOut", [](CCActionInterval* a) { return CCEaseExponentialInOut::create(a); } },
    { "BackIn", [](CCActionInterval* a) { return CCEaseBackIn::create(a); } },
    { "BackOut", [](CCActionInterval* a) { return CCEaseBackOut::create(a); } },
    { "BackInOut", [](CCActionInterval* a) { return CCEaseBackInOut::create(a); } },
    { "BounceIn", [](CCActionInterval* a) { return CCEaseBounceIn::create(a); } },
    { "BounceOut", [](CCActionInterval* a) { return CCEaseBounceOut::create(a); } },
    { "BounceInOut", [](CCActionInterval* a) { return CCEaseBounceInOut::create(a); } },
    { "ElasticIn", [](CCActionInterval* a) { return CCEaseElasticIn::create(a); } },
    { "ElasticOut", [](CCActionInterval* a) { return CCEaseElasticOut::create(a); } },
    { "ElasticInOut", [](CCActionInterval* a) { return CCEaseElasticInOut::create(a); } },
  };
  for (const auto& [name, make] : eases) {
    SCOPED_TRACE(name);
    node->setPosition(ccp(0, 0));
    // Every ease wraps a new move from 0 to 100, so the x position reads directly as the eased
    // progress in percent.
    CCActionInterval* ease = make(CCMoveTo::create(0.5f, ccp(100, 0)));
    ASSERT_NE(ease, nullptr);
    EXPECT_EQ(ease->getDuration(), 0.5f);
    node->runAction(ease);
    // The frame with zero time must leave the node exactly at the start, even for curves whose
    // formula only comes close to 0 there.
    advanceFrames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    // 16 frames in all are 15/60 s, half of the 0.5 s.
    advanceFrames(15);
    float middle = node->getPositionX();
    // 31 frames in all are exactly 0.5 s, so the target must be hit and the action removed in that
    // same frame.
    advanceFrames(15);
    EXPECT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // The curves bend: the middle of each is off the straight line but the in/out pairs mirror.
    if (std::string(name).find("InOut") == std::string::npos) {
      EXPECT_NE(middle, 50.0f);
    }
  }
}

TEST_F(ActionKindsTest, RateEasesFollowTheirPowers) {
  node->runAction(CCEaseIn::create(CCMoveTo::create(0.5f, ccp(100, 0)), 2.0f));
  advanceFrames(16);
  // Halfway, 0.5 to the power of 2 is 0.25, so x is 25. The ease out uses the inverse power: 0.5
  // to the power of 1/2 is 0.7071.
  EXPECT_NEAR(node->getPositionX(), 25, 0.01);
  // The second move measures from the node's current place, so the first is stopped and the node
  // put back to 0.
  node->stopAllActions();
  node->setPosition(ccp(0, 0));
  node->runAction(CCEaseOut::create(CCMoveTo::create(0.5f, ccp(100, 0)), 2.0f));
  advanceFrames(16);
  EXPECT_NEAR(node->getPositionX(), 70.71, 0.01);
}

// A game-side instant action that copies itself through its base, as the engine's copy idiom asks.
class PlayCue : public CCActionInstant {
 public:
  static PlayCue* create(int cue) {
    auto* action = new PlayCue();
    action->m_cue = cue;
    action->autorelease();
    return action;
  }
  CCObject* copyWithZone(CCZone* zone) override {
    CCZone* newZone = nullptr;
    PlayCue* copy = nullptr;
    // A zone that already carries an object comes from a subclass that made the copy itself; this
    // level then only fills in its own fields. Otherwise the copy and a temporary zone are made
    // here.
    if (zone && zone->m_pCopyObject) {
      copy = static_cast<PlayCue*>(zone->m_pCopyObject);
    } else {
      copy = new PlayCue();
      zone = newZone = new CCZone(copy);
    }
    // The base writes its fields, such as the tag, into the object that the zone carries, so the
    // zone must be set up before this call.
    CCActionInstant::copyWithZone(zone);
    copy->m_cue = m_cue;
    // newZone is set only when the zone was made here; a zone passed in belongs to the caller.
    CC_SAFE_DELETE(newZone);
    return copy;
  }
  void update(float /*time*/) override { ++played; }
  int m_cue { 0 };
  int played { 0 };
};

TEST_F(ActionKindsTest, CopiesKeepTheirKindAndRunOnTheirOwn) {
  PlayCue* cue = PlayCue::create(12);
  cue->setTag(3);
  // copy() returns an object the caller owns, hence the release below and the autorelease on the
  // sequence copy further down.
  auto* copy = static_cast<PlayCue*>(cue->copy());
  EXPECT_EQ(copy->m_cue, 12);
  EXPECT_EQ(copy->getTag(), 3);
  copy->release();

  CCSequence* original = CCSequence::create(CCMoveBy::create(0.25f, ccp(10, 0)), PlayCue::create(1), nullptr);
  auto* duplicate = static_cast<CCSequence*>(original->copy()->autorelease());
  CCNode* other = CCNode::create();
  scene()->addChild(other);
  // Original and duplicate run at the same time on two nodes, so any state they shared would
  // disturb one of the moves. 20 frames are 19/60 s, past the 0.25 s they need.
  node->runAction(original);
  other->runAction(duplicate);
  advanceFrames(20);
  EXPECT_EQ(node->getPositionX(), 10);
  EXPECT_EQ(other->getPositionX(), 10);
}

TEST_F(ActionKindsTest, ReversesUndoTheirAction) {
  node->setPosition(ccp(5, 5));
  CCActionInterval* forward = CCSequence::create(CCMoveBy::create(0.1f, ccp(20, 0)), CCScaleBy::create(0.1f, 2.0f),
                                                 CCRotateBy::create(0.1f, 45), nullptr);
  // The steps are reversed in order as well as in effect: turn by -45, scale by 1/2, move by -20.
  CCActionInterval* backward = forward->reverse();
  // The reversed action is autoreleased and has to wait while the frames of the forward one pass,
  // so a reference is held until it has run.
  backward->retain();
  runToEnd(forward);
  EXPECT_EQ(node->getPositionX(), 25);
  EXPECT_EQ(node->getScale(), 2);
  runToEnd(backward);
  backward->release();
  EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
  EXPECT_NEAR(node->getScale(), 1, 1e-4);
  EXPECT_NEAR(node->getRotation(), 0, 1e-4);
  // An absolute move does not know where it will start, so it has no reverse.
  EXPECT_EQ(CCMoveTo::create(0.1f, ccp(0, 0))->reverse(), nullptr);
}

// Both a node and a delegate, because the tween reports its values to the very node it runs on.
class TweenTarget : public CCNode, public CCActionTweenDelegate {
 public:
  void updateTweenAction(float value, const char* key) override {
    values.push_back(value);
    lastKey = key;
  }
  std::vector<float> values;
  std::string lastKey;
};

TEST_F(ActionKindsTest, TweenAndTargetedActionsDriveTheirTargets) {
  auto* target = new TweenTarget();
  target->autorelease();
  scene()->addChild(target);
  target->runAction(CCActionTween::create(0.5f, "width", 200, 100));
  // 0.5 s are 30 frames; the two extra cover the zero-time first frame and one spare. The first
  // value is therefore exactly the start, 200, and the last exactly 100.
  advanceFrames(32);
  ASSERT_FALSE(target->values.empty());
  EXPECT_EQ(target->values.front(), 200);
  EXPECT_EQ(target->values.back(), 100);
  EXPECT_EQ(target->lastKey, "width");

  CCNode* other = CCNode::create();
  scene()->addChild(other);
  // The action runs on node but moves other, so node must stay at the origin.
  runToEnd(CCTargetedAction::create(other, CCMoveTo::create(0.1f, ccp(9, 9))));
  EXPECT_EQ(other->getPosition(), ccp(9, 9));
  EXPECT_EQ(node->getPosition(), ccp(0, 0));
}

}  // namespace
