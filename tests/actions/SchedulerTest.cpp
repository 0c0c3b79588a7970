// @file The scheduler: intervals, repeats, delays, priorities, pausing, time scale, changes mid-update.
#include <gtest/gtest.h>

#include "engine/actions/CCScheduler.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "tests/actions/CallRecorder.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

using testsupport::advanceFrames;

namespace {

class SchedulerTest : public testsupport::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    scheduler = CCDirector::sharedDirector()->getScheduler();
    recorder = new CallRecorder();
  }
  void TearDown() override {
    scheduler->unscheduleAllForTarget(recorder);
    recorder->release();
    SceneTest::TearDown();
  }

  // The frames (0 = the first after scheduling) in which `name` was called.
  std::vector<unsigned int> framesOf(const std::string& name) const {
    std::vector<unsigned int> frames = recorder->framesOf(name);
    for (unsigned int& frame : frames) frame -= start;
    return frames;
  }
  void markStart() { start = CCDirector::sharedDirector()->getTotalFrames(); }

  CCScheduler* scheduler { nullptr };
  CallRecorder* recorder { nullptr };
  unsigned int start { 0 };
};

TEST_F(SchedulerTest, TimersFireWhenTheirTimeReachesTheInterval) {
  struct Case {
    float interval;
    unsigned int repeat;
    float delay;
    std::vector<unsigned int> frames;
  };
  const std::vector<Case> cases = {
    // The first update counts as time 0; an interval of 0 fires every frame after it.
    { 0.0f, kCCRepeatForever, 0.0f, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 } },
    { 0.25f, kCCRepeatForever, 0.0f, { 15, 30, 45, 60 } },
    // Delay first, then `repeat` more calls at the interval.
    { 0.25f, 2, 1.0f, { 60, 75, 90 } },
    // Once, after a delay.
    { 0.0f, 0, 0.5f, { 30 } },
    { 0.0f, 0, 0.0f, { 1 } },
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.interval << " " << c.repeat << " " << c.delay);
    recorder->calls.clear();
    markStart();
    scheduler->scheduleSelector(schedule_selector(&CallRecorder::tick), recorder, c.interval, c.repeat, c.delay, false);
    advanceFrames(static_cast<int>(c.frames.back()) + 1);
    scheduler->unscheduleAllForTarget(recorder);
    EXPECT_EQ(framesOf("tick"), c.frames);
  }
}

TEST_F(SchedulerTest, ATimerGetsTheTimeThatPassedAndFiresAtMostOnceAFrame) {
  markStart();
  scheduler->scheduleSelector(schedule_selector(&CallRecorder::tick), recorder, 0.5f, false);
  advanceFrames(31);
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_NEAR(recorder->calls[0].value, 0.5f, 1e-4);

  // One long frame is one call, with all of its time.
  recorder->calls.clear();
  advanceFrames(1, 2.0f);
  ASSERT_EQ(recorder->calls.size(), 1u);
  EXPECT_NEAR(recorder->calls[0].value, 2.0f, 1e-4);
}

TEST_F(SchedulerTest, ReschedulingChangesOnlyTheInterval) {
  markStart();
  scheduler->scheduleSelector(schedule_selector(&CallRecorder::tick), recorder, 0.5f, false);
  advanceFrames(20);
  // A new repeat count and delay are ignored; the time already gathered stays.
  scheduler->scheduleSelector(schedule_selector(&CallRecorder::tick), recorder, 0.25f, 0, 3.0f, false);
  advanceFrames(60);
  EXPECT_EQ(framesOf("tick"), std::vector<unsigned int>({ 20, 35, 50, 65 }));
}

TEST_F(SchedulerTest, PausedTargetsWaitAndTimeScaleScalesEveryDelta) {
  markStart();
  scheduler->scheduleSelector(schedule_selector(&CallRecorder::tick), recorder, 0.25f, false);
  advanceFrames(10);
  scheduler->pauseTarget(recorder);
  EXPECT_TRUE(scheduler->isTargetPaused(recorder));
  advanceFrames(100);
  EXPECT_TRUE(recorder->calls.empty());
  scheduler->resumeTarget(recorder);
  advanceFrames(6);  // frames 110..115: 15 frames of running time in all
  EXPECT_EQ(framesOf("tick"), std::vector<unsigned int>({ 115 }));

  recorder->calls.clear();
  scheduler->setTimeScale(2.0f);
  advanceFrames(8);
  ASSERT_EQ(recorder->calls.size(), 1u);
  // Eight frames of 2/60 s each: the first past 0.25 s.
  EXPECT_NEAR(recorder->calls[0].value, 16.0f / 60, 1e-4);
}

class Updater : public CCObject {
 public:
  Updater(std::vector<std::string>* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  void update(float dt) override {
    m_log->push_back(m_name);
    lastDelta = dt;
    if (onUpdate) onUpdate();
  }
  std::function<void()> onUpdate;
  float lastDelta { 0 };

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInTheOrderScheduled) {
  std::vector<std::string> log;
  Updater a(&log, "a5"), b(&log, "b-1"), c(&log, "c0"), d(&log, "d-1");
  for (Updater* u : { &a, &b, &c, &d }) u->retain();  // stack objects: never let the count reach 0
  scheduler->scheduleUpdateForTarget(&a, 5, false);
  scheduler->scheduleUpdateForTarget(&b, -1, false);
  scheduler->scheduleUpdateForTarget(&c, 0, false);
  scheduler->scheduleUpdateForTarget(&d, -1, false);
  scheduler->scheduleUpdateForTarget(&c, -100, false);  // already scheduled: keeps priority 0
  advanceFrames(1);
  EXPECT_EQ(log, std::vector<std::string>({ "b-1", "d-1", "c0", "a5" }));
  EXPECT_FLOAT_EQ(a.lastDelta, 1.0f / 60);
  for (Updater* u : { &a, &b, &c, &d }) scheduler->unscheduleUpdateForTarget(u);
  advanceFrames(1);
}

TEST_F(SchedulerTest, ChangesDuringTheUpdateAreSafe) {
  std::vector<std::string> log;
  auto* first = new Updater(&log, "first");
  auto* second = new Updater(&log, "second");
  auto* late = new Updater(&log, "late");
  scheduler->scheduleUpdateForTarget(first, 0, false);
  scheduler->scheduleUpdateForTarget(second, 1, false);
  // The first unschedules the second, which is then let go; it is not called in this frame,
  // and its memory outlives the update. The first also schedules a newcomer for next frame.
  first->onUpdate = [&]() {
    if (second) {
      scheduler->unscheduleUpdateForTarget(second);
      second->release();
      second = nullptr;
      scheduler->scheduleUpdateForTarget(late, -5, false);
    }
  };
  advanceFrames(1);
  EXPECT_EQ(log, std::vector<std::string>({ "first" }));
  advanceFrames(1);
  EXPECT_EQ(log, std::vector<std::string>({ "first", "late", "first" }));

  // A timer unscheduling itself and its target's other timers from inside its call.
  struct SelfStopper : CCObject {
    CCScheduler* scheduler { nullptr };
    int calls { 0 };
    void tick(float) {
      ++calls;
      scheduler->unscheduleAllForTarget(this);
      release();
    }
    void other(float) { ++calls; }
  };
  auto* stopper = new SelfStopper();
  stopper->scheduler = scheduler;
  scheduler->scheduleSelector(schedule_selector(&SelfStopper::tick), stopper, 0, false);
  scheduler->scheduleSelector(schedule_selector(&SelfStopper::other), stopper, 0, false);
  stopper->retain();
  advanceFrames(3);
  EXPECT_EQ(stopper->calls, 1);
  EXPECT_EQ(stopper->retainCount(), 1u);
  stopper->release();

  scheduler->unscheduleUpdateForTarget(first);
  scheduler->unscheduleUpdateForTarget(late);
  first->release();
  late->release();
}

TEST_F(SchedulerTest, TheSchedulerHoldsItsTargets) {
  auto* target = new CallRecorder();
  scheduler->scheduleSelector(schedule_selector(&CallRecorder::tick), target, 0, false);
  scheduler->scheduleUpdateForTarget(target, 0, false);
  EXPECT_EQ(target->retainCount(), 3u);
  scheduler->unscheduleSelector(schedule_selector(&CallRecorder::tick), target);
  EXPECT_TRUE(scheduler->isUpdateScheduled(target));
  scheduler->unscheduleAllForTarget(target);
  EXPECT_FALSE(scheduler->isUpdateScheduled(target));
  EXPECT_EQ(target->retainCount(), 1u);
  target->release();
}

}  // namespace
