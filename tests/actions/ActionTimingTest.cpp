// @file When actions step, end and hand over: exact frames at 1/60 s, instants, repeats, zero durations.
#include <gtest/gtest.h>

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCScheduler.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/actions/CallRecorder.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

using testsupport::advanceFrames;

namespace {

class ActionTimingTest : public testsupport::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    node = CCNode::create();
    scene()->addChild(node);
    recorder = new CallRecorder();
  }
  void TearDown() override {
    recorder->release();
    SceneTest::TearDown();
  }

  // Runs the action and returns the director's frame count, so that frame k after it (k = 0 is
  // the frame of its first step, at time 0) has count start + k while it runs.
  unsigned int run(CCAction* action) {
    node->runAction(action);
    return CCDirector::sharedDirector()->getTotalFrames();
  }

  // Frames (0 = first step) in which the recorder heard `name`.
  std::vector<unsigned int> framesOf(const std::string& name, unsigned int start) const {
    std::vector<unsigned int> frames = recorder->framesOf(name);
    for (unsigned int& frame : frames) frame -= start;
    return frames;
  }

  CCNode* node { nullptr };
  CallRecorder* recorder { nullptr };
};

TEST_F(ActionTimingTest, SequenceEndsEachStepOnItsExactFrame) {
  unsigned int start = run(CCSequence::create(CCMoveTo::create(0.5f, ccp(100, 0)),
                                              CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)),
                                              CCFadeTo::create(0.25f, 0), nullptr));
  advanceFrames(1);  // frame 0: time 0
  EXPECT_EQ(node->getPositionX(), 0);
  advanceFrames(29);  // frame 29
  EXPECT_LT(node->getPositionX(), 100);
  EXPECT_TRUE(recorder->calls.empty());

  advanceFrames(1);  // frame 30: 0.5 s
  EXPECT_EQ(node->getPositionX(), 100);
  EXPECT_EQ(framesOf("first", start), std::vector<unsigned int>({ 30 }));
  EXPECT_EQ(node->getOpacity(), 255);

  advanceFrames(14);  // frame 44
  EXPECT_GT(node->getOpacity(), 0);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  advanceFrames(1);  // frame 45: 0.75 s
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(recorder->calls.size(), 1u);
}

TEST_F(ActionTimingTest, InstantActionsRunInTheFrameTheirTurnComes) {
  unsigned int start =
      run(CCSequence::create(CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)),
                             CCDelayTime::create(0.1f),
                             CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::second)),
                             CCCallFuncN::create(recorder, callfuncN_selector(&CallRecorder::withNode)),
                             CCDelayTime::create(0.0001f),
                             CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::third)), nullptr));
  advanceFrames(20);
  EXPECT_EQ(framesOf("first", start), std::vector<unsigned int>({ 0 }));
  EXPECT_EQ(framesOf("second", start), std::vector<unsigned int>({ 6 }));
  EXPECT_EQ(framesOf("node", start), std::vector<unsigned int>({ 6 }));
  EXPECT_EQ(recorder->lastNode, node);
  // A tiny delay still takes its own step.
  EXPECT_EQ(framesOf("third", start), std::vector<unsigned int>({ 7 }));
}

TEST_F(ActionTimingTest, AnInstantActionRunOnItsOwnFiresOnItsFirstStep) {
  unsigned int start = run(CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)));
  EXPECT_TRUE(recorder->calls.empty());
  advanceFrames(3);
  EXPECT_EQ(framesOf("first", start), std::vector<unsigned int>({ 0 }));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ZeroAndNegativeDurationsEndOnTheNextStep) {
  for (float duration : { 0.0f, -1.0f }) {
    SCOPED_TRACE(duration);
    node->setPosition(ccp(0, 0));
    run(CCMoveTo::create(duration, ccp(50, 0)));
    advanceFrames(1);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    advanceFrames(1);
    EXPECT_EQ(node->getPositionX(), 50);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
  }
}

TEST_F(ActionTimingTest, RepeatForeverCarriesTimeIntoTheNextRound) {
  run(CCRepeatForever::create(CCRotateBy::create(1.0f, 360)));
  advanceFrames(31);  // frames 0..30
  EXPECT_NEAR(node->getRotation(), 180, 0.01);
  advanceFrames(60);  // frame 90
  EXPECT_NEAR(node->getRotation(), 540, 0.01);
  EXPECT_EQ(node->numberOfRunningActions(), 1u);

  node->stopAllActions();
  unsigned int start = run(CCRepeatForever::create(CCSequence::create(
      CCDelayTime::create(0.5f), CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)), nullptr)));
  advanceFrames(100);
  EXPECT_EQ(framesOf("first", start), std::vector<unsigned int>({ 30, 60, 90 }));
}

TEST_F(ActionTimingTest, RepeatRunsEachRoundToItsEnd) {
  unsigned int start = run(CCSequence::create(CCRepeat::create(CCMoveBy::create(0.25f, ccp(10, 0)), 3),
                                              CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)),
                                              nullptr));
  advanceFrames(16);  // frame 15
  EXPECT_NEAR(node->getPositionX(), 10, 1e-3);
  advanceFrames(15);  // frame 30
  EXPECT_NEAR(node->getPositionX(), 20, 1e-3);
  advanceFrames(15);  // frame 45
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  EXPECT_EQ(framesOf("first", start), std::vector<unsigned int>({ 45 }));
  advanceFrames(10);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTimingTest, SpawnRunsBothAndLastsAsLongAsTheLonger) {
  run(CCSpawn::create(CCMoveTo::create(0.5f, ccp(60, 0)), CCFadeTo::create(0.25f, 0), nullptr));
  advanceFrames(16);  // frame 15
  EXPECT_EQ(node->getOpacity(), 0);
  EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
  advanceFrames(15);  // frame 30
  EXPECT_EQ(node->getPositionX(), 60);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, TimeScaleAndSpeedStretchTheTimeline) {
  CCDirector::sharedDirector()->getScheduler()->setTimeScale(0.5f);
  run(CCMoveTo::create(0.5f, ccp(100, 0)));
  advanceFrames(60);  // frame 59
  EXPECT_LT(node->getPositionX(), 100);
  advanceFrames(1);  // frame 60
  EXPECT_EQ(node->getPositionX(), 100);

  CCDirector::sharedDirector()->getScheduler()->setTimeScale(1.0f);
  node->setPosition(ccp(0, 0));
  run(CCSpeed::create(CCMoveTo::create(1.0f, ccp(100, 0)), 2.0f));
  advanceFrames(30);
  EXPECT_LT(node->getPositionX(), 100);
  advanceFrames(1);
  EXPECT_EQ(node->getPositionX(), 100);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ActionsWaitForOnEnterAndPauseOnExit) {
  CCNode* loose = CCNode::create();
  loose->runAction(CCMoveBy::create(0.5f, ccp(100, 0)));
  advanceFrames(10);
  EXPECT_EQ(loose->getPositionX(), 0);

  scene()->addChild(loose);
  advanceFrames(16);  // frames 0..15
  EXPECT_NEAR(loose->getPositionX(), 50, 1e-3);

  loose->retain();
  loose->removeFromParentAndCleanup(false);
  advanceFrames(10);
  EXPECT_NEAR(loose->getPositionX(), 50, 1e-3);
  EXPECT_EQ(loose->numberOfRunningActions(), 1u);
  scene()->addChild(loose);
  loose->release();
  advanceFrames(15);
  EXPECT_EQ(loose->getPositionX(), 100);
}

}  // namespace

namespace {

class Stopper : public CCObject {
 public:
  CCNode* node { nullptr };
  CCNode* other { nullptr };
  void stopAll() {
    node->stopAllActions();
    other->runAction(CCMoveBy::create(0.1f, ccp(1, 0)));
  }
};

TEST_F(ActionTimingTest, ActionsMayStopAndStartActionsFromInsideTheirStep) {
  auto* stopper = new Stopper();
  stopper->node = node;
  stopper->other = CCNode::create();
  scene()->addChild(stopper->other);
  node->runAction(CCCallFunc::create(stopper, callfunc_selector(&Stopper::stopAll)));
  node->runAction(CCMoveBy::create(1.0f, ccp(100, 0)));
  node->runAction(CCRepeatForever::create(CCRotateBy::create(1.0f, 90)));
  advanceFrames(1);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_EQ(node->getPositionX(), 0);
  // The newcomer on another node took its first step in the same frame.
  EXPECT_EQ(stopper->other->numberOfRunningActions(), 1u);
  advanceFrames(6);
  EXPECT_EQ(stopper->other->getPositionX(), 1);
  stopper->release();
}

}  // namespace

namespace {

class EarlierRemover : public CCObject {
 public:
  CCNode* node { nullptr };
  CCAction* earlier { nullptr };
  void removeEarlier() { node->stopAction(earlier); }
};

TEST_F(ActionTimingTest, RemovingAnEarlierActionMidStepSkipsNoOther) {
  auto* remover = new EarlierRemover();
  remover->node = node;
  remover->earlier = node->runAction(CCMoveBy::create(1.0f, ccp(100, 0)));
  unsigned int start = run(CCCallFunc::create(remover, callfunc_selector(&EarlierRemover::removeEarlier)));
  node->runAction(CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)));
  advanceFrames(1);
  EXPECT_EQ(framesOf("first", start), std::vector<unsigned int>({ 0 }));
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  remover->release();
}

}  // namespace
