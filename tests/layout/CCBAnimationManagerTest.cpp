// @file Timelines through the real reader: ends, chaining, loops, callbacks, sounds, visibility, easings.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/layout/CCBSequence.h"
#include "engine/layout/RetainPtr.h"
#include "engine/layout/CCSpriteLoader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/layout/LayoutTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/SoundRecorder.h"

namespace {

using layouttest::childrenOf;
using layouttest::RecordingLayer;
using testsupport::advanceFrames;
using testsupport::LayoutBuilder;
using testsupport::LayoutKeyframe;
using testsupport::LayoutNode;

// A sprite whose own setVisible counts the calls, as game parts that replay effects do.
class CountingSprite : public CCSprite {
 public:
  static CountingSprite* create() {
    auto* sprite = new CountingSprite();
    sprite->init();
    sprite->autorelease();
    return sprite;
  }
  // Records the call before passing it on, including calls that do not change the state, so the
  // list shows exactly what the animation manager asked for.
  void setVisible(bool visible) override {
    calls.push_back(visible);
    CCSprite::setVisible(visible);
  }
  std::vector<bool> calls;
};

// Registered under a class name of its own, so only layout nodes of class CountingSprite are built
// this way and plain CCSprite nodes are unaffected.
class CountingSpriteLoader : public CCSpriteLoader {
 public:
  CCNode* createCCNode(CCNode*, CCBReader*) override { return CountingSprite::create(); }
};

class CCBAnimationManagerTest : public testsupport::QuietSceneTest {
 protected:
  // Reads the layout, makes the root its manager's delegate and puts it in the running scene.
  RecordingLayer* show(const LayoutBuilder& builder, CCObject* owner = nullptr) {
    // A library is made for each call, so loaders registered for one layout do not carry over to
    // the next.
    CCNodeLoaderLibrary* library = layouttest::libraryWith({ "TestRootLayer" });
    auto* counting = new CountingSpriteLoader();
    counting->autorelease();
    library->registerCCNodeLoader("CountingSprite", counting);
    auto bytes = builder.bytes();
    auto* reader = new CCBReader(library);
    CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), owner, CCSize(320, 480));
    // The reader is needed only while reading. What the tests use afterwards hangs on the root:
    // the manager is its user object.
    reader->release();
    auto* layer = dynamic_cast<RecordingLayer*>(root);
    // A root of another class gives nullptr, which is why every caller asserts on the result
    // before using it.
    if (!layer) return nullptr;
    // The delegate is in place before the layer joins the scene and frames advance, so even an
    // autoplayed sequence's end is recorded.
    manager(layer)->setDelegate(layer);
    scene()->addChild(layer);
    return layer;
  }
  // The cast is unchecked: it relies on the reader having stored the manager as the root's user
  // object, which the last test of this file verifies.
  static CCBAnimationManager* manager(CCNode* root) { return static_cast<CCBAnimationManager*>(root->getUserObject()); }
  // Timeline entries pair a name with the frame it was heard on; only the name is compared here.
  static size_t count(const RecordingLayer* layer, const std::string& what) {
    size_t n = 0;
    for (const auto& entry : layer->timeline) n += entry.first == what ? 1 : 0;
    return n;
  }
};

// Moves along x from 0 to toX over the whole duration. With 2 s and 120 that is one unit per frame
// at 60 frames a second, so a position can be read as a frame count.
LayoutNode movingSprite(int sequenceId, float duration, float toX) {
  LayoutNode sprite("CCSprite");
  sprite.position(0, 0).animate(sequenceId, "position", kCCBPropTypePosition,
                                { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(duration, toX, 0) });
  return sprite;
}

TEST_F(CCBAnimationManagerTest, ATwoSecondTimelineEndsOnTheFrameAtTwoSecondsAndReportsOnce) {
  LayoutBuilder builder;
  builder.sequence("Move", 2).autoPlay(0).root(LayoutNode("TestRootLayer").child(movingSprite(0, 2, 120)));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  CCNode* sprite = childrenOf(root)[0];
  EXPECT_STREQ(manager(root)->getRunningSequenceName(), "Move");

  // The first frame shows time 0 and does not advance. An end at n seconds thus falls on frame 1 +
  // 60n, here frame 121, and the tests below write their steps as 1 + something for this reason.
  advanceFrames(1);  // the timeline's time 0
  EXPECT_EQ(sprite->getPositionX(), 0);
  // 119 frames after time 0 is 119/60 = 1.983 s, which puts the sprite at 119 of 120.
  advanceFrames(119);
  EXPECT_TRUE(root->timeline.empty()) << "not yet at 1.983 s";
  EXPECT_LT(sprite->getPositionX(), 120);
  EXPECT_NEAR(sprite->getPositionX(), 119, 0.01);
  advanceFrames(1);
  ASSERT_EQ(root->timeline.size(), 1u);
  EXPECT_EQ(root->timeline[0].first, "completed Move");
  EXPECT_EQ(sprite->getPositionX(), 120) << "the last keyframe is reached on the same frame";
  EXPECT_EQ(manager(root)->getRunningSequenceName(), nullptr);
  EXPECT_STREQ(manager(root)->getLastCompletedSequenceName(), "Move");
  // Nothing is chained to this sequence, so five more seconds must add no second report.
  advanceFrames(300);
  EXPECT_EQ(root->timeline.size(), 1u);
}

TEST_F(CCBAnimationManagerTest, AChainedSequenceStartsOnTheFrameItsPredecessorEnds) {
  LayoutNode sprite("CCSprite");
  sprite.position(0, 0)
      .animate(0, "position", kCCBPropTypePosition, { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(1, 60, 0) })
      .animate(1, "position", kCCBPropTypePosition,
               { LayoutKeyframe::point(0, 200, 0), LayoutKeyframe::point(1, 260, 0) });
  LayoutBuilder builder;
  // The third argument is the id of the sequence to follow. Ids count from 0 in order of
  // declaration, so Intro leads to Loop, and Loop, whose own id is 1, leads to itself.
  builder.sequence("Intro", 1, 1).sequence("Loop", 1, 1).autoPlay(0).root(LayoutNode("TestRootLayer").child(sprite));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  CCNode* node = childrenOf(root)[0];
  advanceFrames(1 + 59);
  EXPECT_TRUE(root->timeline.empty());
  advanceFrames(1);
  ASSERT_EQ(root->timeline.size(), 1u);
  // The frame of the first end is the base that all later ends are measured from.
  unsigned end = root->timeline[0].second;
  EXPECT_STREQ(manager(root)->getRunningSequenceName(), "Loop") << "the delegate hears first, then the chain starts";
  EXPECT_EQ(node->getPositionX(), 200) << "the chained sequence's first frame is shown at once";
  advanceFrames(30);
  EXPECT_NEAR(node->getPositionX(), 230, 0.01) << "its time 0 was the frame the predecessor ended";
  advanceFrames(30);
  // Together with the two steps of 30 this makes 180 frames since the first end, room for exactly
  // three rounds of 60. Any lost or extra frame per round would shift the numbers below.
  advanceFrames(120);
  // A sequence chained to itself reports every round, without drifting.
  std::vector<std::pair<std::string, unsigned>> expected = {
    { "completed Intro", end }, { "completed Loop", end + 60 }, { "completed Loop", end + 120 },
    { "completed Loop", end + 180 } };
  EXPECT_EQ(root->timeline, expected);
}

TEST_F(CCBAnimationManagerTest, ASequenceStartedByTheDelegateWinsOverTheChainedOne) {
  LayoutBuilder builder;
  builder.sequence("Intro", 0.5f, 1).sequence("Loop", 1, 1).sequence("Out", 1).autoPlay(0)
      .root(LayoutNode("TestRootLayer").child(movingSprite(2, 1, 50)));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  // A delegate that reacts to one sequence's end by starting another from inside the callback. It
  // keeps the names in the order heard, so a report from Loop would show up too.
  struct Redirect : public CCBAnimationManagerDelegate {
    CCBAnimationManager* manager { nullptr };
    std::vector<std::string> heard;
    void completedAnimationSequenceNamed(const char* name) override {
      heard.push_back(name);
      // At this moment Intro's chained Loop has not started yet. The manager must notice that a
      // sequence was started here and leave the chain alone.
      if (std::string(name) == "Intro") manager->runAnimationsForSequenceNamed("Out");
    }
  } redirect;
  redirect.manager = manager(root);
  manager(root)->setDelegate(&redirect);
  // Intro lasts 0.5 s, so it ends 30 frames after time 0; Out then needs another 60 frames.
  advanceFrames(1 + 30);
  EXPECT_STREQ(manager(root)->getRunningSequenceName(), "Out");
  advanceFrames(60);
  EXPECT_EQ(redirect.heard, (std::vector<std::string> { "Intro", "Out" }));
  // The delegate is a local of this test while the manager lives on with the scene, so the pointer
  // is taken back before the local is destroyed.
  manager(root)->setDelegate(nullptr);
}

TEST_F(CCBAnimationManagerTest, ASequenceOfNoLengthChainedToItselfEndsOnceAFrame) {
  // Both zero and a negative length must still take one frame per round. Chaining inside the same
  // frame would never return, since each end would start the next round at once.
  for (float duration : { 0.0f, -10.0f }) {
    LayoutBuilder builder;
    builder.sequence("Zero", duration, 0).autoPlay(0).root(LayoutNode("TestRootLayer").child(movingSprite(0, 0, 10)));
    RecordingLayer* root = show(builder);
    ASSERT_NE(root, nullptr);
    advanceFrames(1);
    // Drops what the starting frame reported, so that the count covers exactly three frames and
    // must be three.
    root->events.clear();
    advanceFrames(3);
    EXPECT_EQ(root->events.size(), 3u) << "duration " << duration;
    // Takes this layout out of the scene so the next duration runs alone.
    root->removeFromParentAndCleanup(true);
  }
}

TEST_F(CCBAnimationManagerTest, ANewSequenceReplacesTheRunningOneAndOnlyItReportsItsEnd) {
  LayoutBuilder builder;
  builder.sequence("A", 1).sequence("B", 0.5f).root(LayoutNode("TestRootLayer").child(movingSprite(0, 1, 100)));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  manager(root)->runAnimationsForSequenceNamed("A");
  // A is stopped at about a third of its 60 frames.
  advanceFrames(20);
  manager(root)->runAnimationsForSequenceNamed("B");
  // 120 frames cover B's 30 as well as the 40 or so that A had left, so an end of A that was still
  // pending would be heard.
  advanceFrames(120);
  EXPECT_EQ(root->events, (layouttest::Events { "completed B" }));
}

TEST_F(CCBAnimationManagerTest, CallbackAndSoundKeyframesFireAtTheirTimesOnTheirTargets) {
  testsupport::SoundRecorder sounds;
  LayoutBuilder builder;
  builder.sequence("Main", 2)
      .callback(0, 0.5f, "onCallback1", kCCBTargetTypeDocumentRoot)
      .callback(0, 1.5f, "onCallback2", kCCBTargetTypeOwner)
      .callback(0, 1.6f, "missing:", kCCBTargetTypeOwner)
      .sound(0, 1, "se/hit.wav", 1, 0, 0.5f)
      .autoPlay(0)
      .root(LayoutNode("TestRootLayer"));
  // The owner is never added to a scene, so the test holds its own reference to keep it alive
  // until the callbacks at 1.5 s and 1.6 s.
  engine::RetainPtr<RecordingLayer> owner(RecordingLayer::create());
  RecordingLayer* root = show(builder, owner.get());
  ASSERT_NE(root, nullptr);
  // 30 frames reach 29/60 = 0.483 s, one frame short of the first callback.
  advanceFrames(1 + 29);
  EXPECT_TRUE(root->timeline.empty());
  advanceFrames(1);
  ASSERT_EQ(root->timeline.size(), 1u) << "at 0.5 s";
  EXPECT_EQ(root->timeline[0].first, "onCallback1");
  EXPECT_EQ(root->lastCallbackArgument, root);
  // Kept so that the owner's callback can be placed relative to it: 1.5 s minus 0.5 s is 60
  // frames.
  unsigned first = root->timeline[0].second;
  advanceFrames(29);
  EXPECT_EQ(sounds.audio().count("playEffect"), 0u);
  advanceFrames(1);
  EXPECT_EQ(sounds.audio().count("playEffect"), 1u) << "at 1 s";
  // Runs to 2.5 s, past both owner callbacks and the end of the sequence, so a sound played twice
  // would be counted too.
  advanceFrames(90);
  ASSERT_EQ(owner->timeline.size(), 1u);
  EXPECT_EQ(owner->timeline[0], std::make_pair(std::string("onCallback2"), first + 60)) << "at 1.5 s, on the owner";
  EXPECT_EQ(owner->lastCallbackArgument, root) << "callbacks get the document root";
  ASSERT_EQ(sounds.audio().count("playEffect"), 1u);
  const engine::MediaCall* played = sounds.audio().last("playEffect");
  EXPECT_EQ(played->args[0], "se/hit.wav") << "sounds take the path as stored";
  EXPECT_EQ(engine::LogRecorder::getInstance()->countContaining("missing:"), 1u) << "an unresolved callback is skipped";
}

TEST_F(CCBAnimationManagerTest, StartingASequenceCancelsPendingCallbacks) {
  LayoutBuilder builder;
  builder.sequence("Main", 2).sequence("Other", 2).callback(0, 1, "onCallback1").root(LayoutNode("TestRootLayer"));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  manager(root)->runAnimationsForSequenceNamed("Main");
  // The switch comes at about 0.5 s, before the callback at 1 s is due.
  advanceFrames(30);
  manager(root)->runAnimationsForSequenceNamed("Other");
  // More than three seconds, well beyond the time at which Main's callback would have fired.
  advanceFrames(200);
  EXPECT_EQ(count(root, "onCallback1"), 0u);
}

TEST_F(CCBAnimationManagerTest, VisibilityKeyframesGoThroughTheNodesOwnSetVisible) {
  LayoutNode sprite("CountingSprite");
  // The base value is hidden and the first keyframe lies at 0.5 s rather than 0, so the test can
  // tell the base value from the first keyframe's.
  sprite.visible(false).animate(0, "visible", kCCBPropTypeCheck,
                                { LayoutKeyframe::check(0.5f, true), LayoutKeyframe::check(1, false), LayoutKeyframe::check(1.5f, true) });
  LayoutBuilder builder;
  builder.sequence("Blink", 2).sequence("Still", 1).root(LayoutNode("TestRootLayer").child(sprite));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  auto* node = static_cast<CountingSprite*>(childrenOf(root)[0]);
  // Forgets the calls made while the layout was read, so only those of the sequence are counted.
  node->calls.clear();
  manager(root)->runAnimationsForSequenceNamed("Blink");
  EXPECT_EQ(node->calls, (std::vector<bool> { true })) << "the first keyframe's value at once";
  advanceFrames(1 + 59);
  EXPECT_TRUE(node->isVisible());
  advanceFrames(1);
  EXPECT_FALSE(node->isVisible()) << "switched when the segment to 1 s ends";
  advanceFrames(30);
  EXPECT_TRUE(node->isVisible());
  // Three calls for three keyframes: the one at 0.5 s was already applied at the start and is not
  // sent again when its time comes.
  EXPECT_EQ(node->calls, (std::vector<bool> { true, false, true }));
  manager(root)->runAnimationsForSequenceNamed("Still");
  EXPECT_FALSE(node->isVisible()) << "a sequence that leaves it alone restores the base value";
}

TEST_F(CCBAnimationManagerTest, TweenDurationMovesToTheFirstFrameAndDelaysTheRest) {
  LayoutNode sprite("CCSprite");
  // The base x of 0 differs from the first keyframe's 100, so there is a distance for the tween to
  // cover before the sequence proper begins.
  sprite.position(0, 0)
      .animate(0, "position", kCCBPropTypePosition, { LayoutKeyframe::point(0, 100, 0), LayoutKeyframe::point(1, 200, 0) });
  LayoutBuilder builder;
  builder.sequence("Go", 1).root(LayoutNode("TestRootLayer").child(sprite));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  CCNode* node = childrenOf(root)[0];
  manager(root)->runAnimationsForSequenceNamedTweenDuration("Go", 0.5f);
  // Starting with a tween does not jump to the first keyframe; the node stays where it was.
  EXPECT_EQ(node->getPositionX(), 0);
  // 0.25 s is half of the 0.5 s tween, hence half way from 0 to 100.
  advanceFrames(1 + 15);
  EXPECT_NEAR(node->getPositionX(), 50, 0.01);
  advanceFrames(15);
  EXPECT_NEAR(node->getPositionX(), 100, 0.01);
  // 1.0 s since the start is 0.5 s into the sequence itself, hence half way from 100 to 200.
  advanceFrames(30);
  EXPECT_NEAR(node->getPositionX(), 150, 0.01);
  // The steps add up to 91 frames: time 0 plus 90 frames for 0.5 s of tween and 1 s of sequence.
  advanceFrames(30);
  EXPECT_EQ(root->events, (layouttest::Events { "completed Go" })) << "the end comes after duration + tween";
}

TEST_F(CCBAnimationManagerTest, EveryEasingCodeEndsExactlyOnItsKeyframe) {
  // Per code: the value a quarter and half way through a 0→100 segment (checked where the
  // curve's form is simple), and always the exact end.
  struct Case {
    int easing;
    // The easing's parameter as stored in the keyframe. For the cubic codes it is the exponent;
    // those that are given 0 here do not depend on it in this test.
    float option;
    // The expected x at 0.25 s of the one second segment.
    float quarter;  // NaN: not checked
  };
  const float skip = NAN;
  // With option 2 at a quarter of the way: in gives 0.25 squared, so 6.25; out gives the square
  // root of 0.25, so 50; in-out gives half of 0.5 squared, so 12.5. Instant is at its target from
  // the start, and the unknown code 99 moves linearly.
  const std::vector<Case> cases = {
    { kCCBKeyframeEasingInstant, 0, 100 },     { kCCBKeyframeEasingLinear, 0, 25 },
    { kCCBKeyframeEasingCubicIn, 2, 6.25f },  { kCCBKeyframeEasingCubicOut, 2, 50 },
    { kCCBKeyframeEasingCubicInOut, 2, 12.5f }, { kCCBKeyframeEasingElasticIn, 0.3f, skip },
    { kCCBKeyframeEasingElasticOut, 0.3f, skip }, { kCCBKeyframeEasingElasticInOut, 0.3f, skip },
    { kCCBKeyframeEasingBounceIn, 0, skip },  { kCCBKeyframeEasingBounceOut, 0, skip },
    { kCCBKeyframeEasingBounceInOut, 0, skip }, { kCCBKeyframeEasingBackIn, 0, skip },
    { kCCBKeyframeEasingBackOut, 0, skip },   { kCCBKeyframeEasingBackInOut, 0, skip },
    { 99, 0, 25 },
  };
  for (const auto& c : cases) {
    LayoutNode sprite("CCSprite");
    // The easing belongs to the keyframe that opens the segment, so the closing one needs none.
    sprite.position(0, 0).animate(0, "position", kCCBPropTypePosition,
                                  { LayoutKeyframe::point(0, 0, 0, c.easing, c.option), LayoutKeyframe::point(1, 100, 0) });
    LayoutBuilder builder;
    builder.sequence("Ease", 1).autoPlay(0).root(LayoutNode("TestRootLayer").child(sprite));
    RecordingLayer* root = show(builder);
    ASSERT_NE(root, nullptr) << c.easing;
    CCNode* node = childrenOf(root)[0];
    advanceFrames(1 + 15);
    if (!std::isnan(c.quarter)) {
      EXPECT_NEAR(node->getPositionX(), c.quarter, 0.05) << "easing " << c.easing;
    }
    advanceFrames(45);
    // Compared exactly, not nearly: curves that overshoot or are computed with powers and sines
    // must still land on the keyframe's own value.
    EXPECT_EQ(node->getPositionX(), 100) << "easing " << c.easing;
    root->removeFromParentAndCleanup(true);
  }
}

TEST_F(CCBAnimationManagerTest, EveryAnimatablePropertyFollowsItsKeyframes) {
  // Position and scale use types that need converting, so that the test shows keyframes being
  // converted like base values. With a parent of 200 by 100, 50 percent becomes (100, 50); with a
  // resolution scale of 2, a scale of (2, 3) becomes (4, 6).
  LayoutNode sprite("CCSprite");
  sprite.position(10, 10, kCCBPositionTypePercent).scale(1, 1, kCCBScaleTypeMultiplyResolution).rotation(0)
      .propByte("opacity", 255).propColor3("color", 255, 255, 255).skew(0, 0)
      .animate(0, "position", kCCBPropTypePosition, { LayoutKeyframe::point(0, 10, 10), LayoutKeyframe::point(1, 50, 50) })
      .animate(0, "scale", kCCBPropTypeScaleLock, { LayoutKeyframe::point(0, 1, 1), LayoutKeyframe::point(1, 2, 3) })
      .animate(0, "rotation", kCCBPropTypeDegrees, { LayoutKeyframe::degrees(0, 0), LayoutKeyframe::degrees(1, 720) })
      .animate(0, "opacity", kCCBPropTypeByte, { LayoutKeyframe::byte(0, 255), LayoutKeyframe::byte(1, 0) })
      .animate(0, "color", kCCBPropTypeColor3, { LayoutKeyframe::color(0, 255, 255, 255), LayoutKeyframe::color(1, 0, 100, 200) })
      .animate(0, "skew", kCCBPropTypeFloatXY, { LayoutKeyframe::point(0, 0, 0), LayoutKeyframe::point(1, 10, 20) });
  LayoutBuilder builder;
  builder.sequence("All", 1).sequence("None", 1).autoPlay(0)
      .root(LayoutNode("TestRootLayer").contentSize(200, 100).child(sprite));
  // Has to be set before the layout is shown, because the base scale of 1 is expected to come out
  // as 2.
  CCBReader::setResolutionScale(2);
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  CCNode* node = childrenOf(root)[0];
  // Half way through, 720 degrees must read 360. Turning by the shortest way would not move at
  // all, since 720 and 0 are the same direction.
  advanceFrames(1 + 30);
  EXPECT_NEAR(node->getRotation(), 360, 0.01) << "rotation turns through the whole difference";
  advanceFrames(30);
  EXPECT_EQ(node->getPosition(), CCPoint(100, 50)) << "keyframes take the base value's position type";
  EXPECT_EQ(node->getScaleX(), 4);
  EXPECT_EQ(node->getScaleY(), 6) << "and its scale type";
  EXPECT_EQ(node->getRotation(), 720);
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_TRUE(node->getColor() == ccc3(0, 100, 200));
  EXPECT_EQ(node->getSkewX(), 10);
  EXPECT_EQ(node->getSkewY(), 20);
  // None has no keyframes, so what it shows is the base values: 10 percent of 200 by 100 is (20,
  // 10), and scale 1 times 2 is 2.
  manager(root)->runAnimationsForSequenceNamed("None");
  EXPECT_EQ(node->getPosition(), CCPoint(20, 10)) << "base values come back";
  EXPECT_EQ(node->getScaleX(), 2);
  EXPECT_EQ(node->getRotation(), 0);
  EXPECT_EQ(node->getOpacity(), 255);
  EXPECT_TRUE(node->getColor() == ccc3(255, 255, 255));
  // With nothing to go back to, skew keeps the value the finished sequence left.
  EXPECT_EQ(node->getSkewX(), 10) << "skew has no base value";
  // The scale is a static of the reader and outlives this test, so it is put back for the tests
  // that follow.
  CCBReader::setResolutionScale(1);
}

TEST_F(CCBAnimationManagerTest, SequencesAreFoundByNameAndIdAndUnknownNamesAreErrors) {
  LayoutBuilder builder;
  // The arguments are name, length, id of the sequence to follow and own id, with -1 for none to
  // follow. Ids 4 and 7 differ from the positions 0 and 1, so a lookup by position would fail
  // here.
  builder.sequence("First", 1, -1, 4).sequence("Second", 2, 4, 7).autoPlay(7).root(LayoutNode("TestRootLayer"));
  RecordingLayer* root = show(builder);
  ASSERT_NE(root, nullptr);
  CCBAnimationManager* m = manager(root);
  EXPECT_EQ(m->getAutoPlaySequenceId(), 7);
  EXPECT_STREQ(m->getRunningSequenceName(), "Second");
  EXPECT_EQ(m->getSequences()->count(), 2u);
  EXPECT_EQ(m->getSequenceId("First"), 4);
  // -1 marks a name that is not found.
  EXPECT_EQ(m->getSequenceId("Nope"), -1);
  CCBSequence* second = m->getSequence(7);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->getDuration(), 2);
  EXPECT_EQ(second->getChainedSequenceId(), 4);
  m->runAnimationsForSequenceIdTweenDuration(4, 0);
  EXPECT_STREQ(m->getRunningSequenceName(), "First");
  // Emptied so that the single error line counted below must come from the unknown name.
  engine::LogRecorder::getInstance()->clear();
  m->runAnimationsForSequenceNamed("Nope");
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 1u);
  EXPECT_STREQ(m->getRunningSequenceName(), "First") << "an unknown name changes nothing";
}

TEST_F(CCBAnimationManagerTest, TheManagerIsTheRootsUserObjectAndOutlivesTheReader) {
  auto bytes = LayoutBuilder().sequence("S", 1).root(LayoutNode("CCNode")).bytes();
  auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
  CCNode* root = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
  ASSERT_NE(root, nullptr);
  CCBAnimationManager* fromReader = reader->getAnimationManager();
  // The test takes its own reference first; the pool's is about to go, and without this one the
  // root would go with it.
  root->retain();
  reader->release();
  // Carries out the pending releases now, so a manager that only the reader or the pool kept alive
  // would be gone before it is used below.
  CCAutoreleasePool::getInstance()->clear();
  EXPECT_EQ(root->getUserObject(), fromReader);
  EXPECT_EQ(manager(root)->getRootNode(), root);
  // A sequence declared without an id gets 0 when it is the first.
  EXPECT_EQ(manager(root)->getSequenceId("S"), 0);
  // Balances the retain above.
  root->release();
}

}  // namespace
