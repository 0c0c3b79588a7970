// @file Enter, exit and cleanup order, drawing order, and what a frame does in what order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCScheduler.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/Renderer.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

using testsupport::advanceFrames;

namespace {

using Log = std::vector<std::string>;

// A node that logs its life-cycle calls and draws.
class LoggingNode : public CCNode {
 public:
  // The returned node belongs to the autorelease pool, so it lives only until the pool drains at
  // the end of a frame unless a parent or a retain() holds it by then. The log pointer is borrowed
  // and must outlive the node, whose exit and cleanup also write to it.
  static LoggingNode* create(Log* log, const std::string& name) {
    auto* node = new LoggingNode(log, name);
    node->autorelease();
    return node;
  }
  // The entry is logged before the base call because CCNode::onEnter is what enters the children.
  // Logging after it would put child.onEnter ahead of parent.onEnter and break the expected lists
  // below. The other hooks here keep the same order for the same reason.
  void onEnter() override {
    m_log->push_back(m_name + ".onEnter");
    CCNode::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    m_log->push_back(m_name + ".didFinish");
    CCNode::onEnterTransitionDidFinish();
  }
  void onExit() override {
    m_log->push_back(m_name + ".onExit");
    CCNode::onExit();
  }
  void cleanup() override {
    m_log->push_back(m_name + ".cleanup");
    CCNode::cleanup();
  }
  // The draw line is written before the hook runs, so whatever the hook causes, such as
  // front.onExit, lands after front.draw in the log. An empty hook is skipped, since calling an
  // empty std::function throws.
  void draw() override {
    m_log->push_back(m_name + ".draw");
    if (onDraw) onDraw();
  }
  void tick(float) { m_log->push_back(m_name + ".tick"); }
  void update(float) override { m_log->push_back(m_name + ".update"); }

  std::function<void()> onDraw;

 private:
  LoggingNode(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  Log* m_log;
  std::string m_name;
};

// The scene counterpart of LoggingNode. It does not override draw, which is why the expected lists
// hold no draw line for a scene even in frames where one is drawn.
class LoggingScene : public CCScene {
 public:
  // The scene starts with the one reference from new, and autorelease() hands that to the pool. A
  // test must therefore pass the scene to the director before the next frame ends if it wants to
  // go on using it.
  static LoggingScene* create(Log* log, const std::string& name) {
    auto* scene = new LoggingScene(log, name);
    scene->init();
    scene->autorelease();
    return scene;
  }
  void onEnter() override {
    m_log->push_back(m_name + ".onEnter");
    CCScene::onEnter();
  }
  void onEnterTransitionDidFinish() override {
    m_log->push_back(m_name + ".didFinish");
    CCScene::onEnterTransitionDidFinish();
  }
  void onExit() override {
    m_log->push_back(m_name + ".onExit");
    CCScene::onExit();
  }
  void cleanup() override {
    m_log->push_back(m_name + ".cleanup");
    CCScene::cleanup();
  }

 private:
  LoggingScene(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
  Log* m_log;
  std::string m_name;
};

class LifeCycleTest : public testsupport::SceneTest {
 protected:
  Log log;
};

TEST_F(LifeCycleTest, AChildAddedToARunningParentEntersAtOnce) {
  LoggingNode* parent = LoggingNode::create(&log, "parent");
  LoggingNode* child = LoggingNode::create(&log, "child");
  parent->addChild(child);
  // The parent is not running yet, so attaching the child triggers no hook. Both nodes enter
  // together when the parent joins the running scene.
  EXPECT_TRUE(log.empty());
  scene()->addChild(parent);
  // Two full passes are expected: onEnter reaches the whole subtree before the first didFinish. A
  // child can thus rely on its ancestors having entered, but not on any node having finished its
  // transition.
  EXPECT_EQ(log, Log({ "parent.onEnter", "child.onEnter", "parent.didFinish", "child.didFinish" }));
  EXPECT_TRUE(child->isRunning());

  log.clear();
  parent->removeFromParentAndCleanup(true);
  // Removal is two passes as well, with every exit ahead of the first cleanup and the parent ahead
  // of its child in both.
  EXPECT_EQ(log, Log({ "parent.onExit", "child.onExit", "parent.cleanup", "child.cleanup" }));
  EXPECT_FALSE(child->isRunning());
  EXPECT_FALSE(parent->isRunning());
}

TEST_F(LifeCycleTest, CleanupStopsActionsAndSchedulesWhileExitOnlyPausesThem) {
  LoggingNode* node = LoggingNode::create(&log, "node");
  scene()->addChild(node);
  node->schedule(schedule_selector(&LoggingNode::tick));
  node->scheduleUpdate();
  node->runAction(CCMoveBy::create(1.0f, ccp(60, 0)));
  advanceFrames(2);
  log.clear();

  // The two frames above drained the pool, leaving the scene as the node's only owner. Without
  // this reference the removal below would destroy the node and the later reads would touch freed
  // memory.
  node->retain();
  // Passing false leaves out the cleanup pass. The action and both schedules stay registered but
  // paused, so three more frames add nothing to the log beyond the exit.
  node->removeFromParentAndCleanup(false);
  advanceFrames(3);
  EXPECT_EQ(log, Log({ "node.onExit" }));
  EXPECT_EQ(node->numberOfRunningActions(), 1u);
  float paused = node->getPositionX();

  scene()->addChild(node);
  advanceFrames(1);
  // The move picks up again from where it was paused without another runAction, which shows that
  // entering resumes what leaving had paused.
  EXPECT_GT(node->getPositionX(), paused);
  // A search is used instead of a full comparison because this frame also logs the enter hooks,
  // the update and the draw.
  EXPECT_NE(std::find(log.begin(), log.end(), "node.tick"), log.end());

  node->removeFromParentAndCleanup(true);
  EXPECT_EQ(node->numberOfRunningActions(), 0u);
  EXPECT_FALSE(node->isScheduled(schedule_selector(&LoggingNode::tick)));
  EXPECT_FALSE(CCDirector::sharedDirector()->getScheduler()->isUpdateScheduled(node));
  // Nothing holds it any more but this test.
  EXPECT_EQ(node->retainCount(), 1u);
  // Gives back the reference taken by retain() above. It is the last one, so the node must not be
  // used after this.
  node->release();
}

TEST_F(LifeCycleTest, VisitDrawsNegativeZFirstThenSelfThenTheRestAndSkipsHiddenSubtrees) {
  LoggingNode* root = LoggingNode::create(&log, "root");
  LoggingNode* front = LoggingNode::create(&log, "front");
  LoggingNode* back = LoggingNode::create(&log, "back");
  LoggingNode* hidden = LoggingNode::create(&log, "hidden");
  LoggingNode* underHidden = LoggingNode::create(&log, "underHidden");
  root->addChild(front, 1);
  root->addChild(back, -1);
  root->addChild(hidden, 0);
  hidden->addChild(underHidden);
  hidden->setVisible(false);
  scene()->addChild(root);
  log.clear();
  advanceFrames(1);
  // The node hidden has z 0 and would otherwise draw between root and front. Being invisible it is
  // skipped along with underHidden, although that child's own visible flag was never changed.
  EXPECT_EQ(log, Log({ "back.draw", "root.draw", "front.draw" }));

  // A draw hook may take its own node out of the tree mid-walk.
  log.clear();
  front->onDraw = [front]() { front->removeFromParent(); };
  advanceFrames(2);
  // Two frames are logged here. The first gives five entries, with front drawn and then removed by
  // its own hook; the second gives only back and root. The walk has to survive a change to the
  // child list it is going through.
  EXPECT_EQ(log, Log({ "back.draw", "root.draw", "front.draw", "front.onExit", "front.cleanup", "back.draw",
                       "root.draw" }));
}

// Counts renderer calls without drawing anything. Since depth rises on a push and falls on a pop,
// it ends at zero only if the two were called equally often, while pushes keeps the running total.
class RecordingRenderer : public engine::Renderer {
 public:
  void beginFrame() override { ++frames; }
  void pushMatrix() override { ++depth, ++pushes; }
  void popMatrix() override { --depth; }
  void applyTransform(const CCAffineTransform&, float) override { ++transforms; }
  int frames { 0 };
  int depth { 0 };
  int pushes { 0 };
  int transforms { 0 };
};

TEST_F(LifeCycleTest, ARendererSeesOneBalancedWalkPerFrame) {
  RecordingRenderer renderer;
  engine::Renderer::setCurrent(&renderer);
  CCNode* parent = CCNode::create();
  parent->addChild(CCNode::create());
  scene()->addChild(parent);
  advanceFrames(2);
  // The renderer is a local object, so the global pointer has to be cleared before the test
  // returns. It is done ahead of the checks, and the counts remain readable afterwards.
  engine::Renderer::setCurrent(nullptr);
  EXPECT_EQ(renderer.frames, 2);
  EXPECT_EQ(renderer.depth, 0);
  EXPECT_EQ(renderer.pushes, 6);  // scene, parent, child, twice
  // One transform is applied for each node visited: three nodes over two frames make 6, the same
  // as the pushes.
  EXPECT_EQ(renderer.transforms, 6);
}

TEST_F(LifeCycleTest, ReplaceSceneSwitchesOnTheNextFrameInHookOrder) {
  CCDirector* director = CCDirector::sharedDirector();
  LoggingScene* first = LoggingScene::create(&log, "first");
  director->replaceScene(first);
  advanceFrames(1);
  LoggingScene* second = LoggingScene::create(&log, "second");
  LoggingNode* node = LoggingNode::create(&log, "node");
  second->addChild(node);
  log.clear();

  director->replaceScene(second);
  // replaceScene only queues the switch. Until the next frame the old scene goes on running and no
  // hook has been called on either scene.
  EXPECT_EQ(director->getRunningScene(), first);
  EXPECT_TRUE(log.empty());
  advanceFrames(1);
  EXPECT_EQ(director->getRunningScene(), second);
  // The old scene is completely exited and cleaned up before the new one enters, so the two never
  // run together. The new scene is drawn in the same frame, hence node.draw at the end.
  EXPECT_EQ(log, Log({ "first.onExit", "first.cleanup", "second.onEnter", "node.onEnter", "second.didFinish",
                       "node.didFinish", "node.draw" }));
}

TEST_F(LifeCycleTest, PushedScenesPauseAndComeBackOnPop) {
  CCDirector* director = CCDirector::sharedDirector();
  LoggingScene* base = LoggingScene::create(&log, "base");
  director->replaceScene(base);
  advanceFrames(1);
  // A plain CCNode adds nothing to the log, so its position can show whether actions run without
  // disturbing the expected hook lists.
  CCNode* mover = CCNode::create();
  base->addChild(mover);
  mover->runAction(CCMoveBy::create(1.0f, ccp(60, 0)));
  advanceFrames(10);

  LoggingScene* top = LoggingScene::create(&log, "top");
  log.clear();
  director->pushScene(top);
  // The switch comes after the frame's actions, so the mover takes one more step.
  advanceFrames(1);
  float before = mover->getPositionX();
  advanceFrames(10);
  // There is no base.cleanup, because a pushed-over scene is only exited. That is what keeps the
  // mover's action alive for the return.
  EXPECT_EQ(log, Log({ "base.onExit", "top.onEnter", "top.didFinish" }));
  EXPECT_EQ(mover->getPositionX(), before);
  EXPECT_EQ(director->getSceneCount(), 2u);

  log.clear();
  director->popScene();
  // Two frames are needed. The switch back comes after the first frame's actions, so the mover,
  // still paused then, takes its next step only in the second.
  advanceFrames(2);
  EXPECT_EQ(log, Log({ "top.onExit", "top.cleanup", "base.onEnter", "base.didFinish" }));
  EXPECT_GT(mover->getPositionX(), before);
  EXPECT_EQ(director->getRunningScene(), base);

  director->pushScene(LoggingScene::create(&log, "a"));
  advanceFrames(1);
  director->pushScene(LoggingScene::create(&log, "b"));
  advanceFrames(1);
  log.clear();
  director->popToRootScene();
  advanceFrames(1);
  // The stack is base, a, b. Scene a had already exited when b was pushed over it, so it gets only
  // its cleanup, while the running b gets exit and cleanup. Base then enters again as the one
  // scene left.
  EXPECT_EQ(log, Log({ "a.cleanup", "b.onExit", "b.cleanup", "base.onEnter", "base.didFinish" }));
  EXPECT_EQ(director->getSceneCount(), 1u);
}

TEST_F(LifeCycleTest, AFrameRunsHooksSchedulerActionsSwitchDrawAndDrainInThatOrder) {
  CCDirector* director = CCDirector::sharedDirector();
  LoggingNode* node = LoggingNode::create(&log, "node");
  scene()->addChild(node);
  node->scheduleUpdate();
  // Logs one line per step. Its duration of 10 is far longer than the two frames run here, so it
  // cannot finish and drop out of the expected order.
  struct LogAction : CCActionInterval {
    Log* log { nullptr };
    void update(float) override { log->push_back("action"); }
  };
  auto* action = new LogAction();
  action->initWithDuration(10);
  action->log = &log;
  node->runAction(action);
  // The node's action keeps its own reference, so the one from new is given up here. Otherwise the
  // action would leak.
  action->release();
  int hook = director->addPreFrameHook([this]() { log.push_back("hook"); });
  // A first frame gets the enter hooks and the first round of every stage out of the way, so that
  // the list below holds exactly one frame.
  advanceFrames(1);
  log.clear();

  // Its destructor writes the log line. As the pool holds the only reference, the position of
  // "drained" marks the moment in the frame when the pool is emptied.
  struct Drained : CCObject {
    Log* log { nullptr };
    ~Drained() override { log->push_back("drained"); }
  };
  auto* drained = new Drained();
  drained->log = &log;
  drained->autorelease();
  LoggingScene* next = LoggingScene::create(&log, "next");
  director->replaceScene(next);
  advanceFrames(1);
  // The hook captures the fixture through this, so it has to be taken off before the fixture goes
  // away.
  director->removePreFrameHook(hook);
  // There is no node.draw because the switch comes before drawing, and by then the node's scene
  // has been replaced. The pool drains last, so autoreleased objects stay usable through the whole
  // frame.
  EXPECT_EQ(log, Log({ "hook", "node.update", "action", "node.onExit", "node.cleanup", "next.onEnter",
                       "next.didFinish", "drained" }));
}

TEST_F(LifeCycleTest, PauseStopsTimeButNotDrawingAndEndExitsEverything) {
  CCDirector* director = CCDirector::sharedDirector();
  LoggingNode* node = LoggingNode::create(&log, "node");
  scene()->addChild(node);
  node->scheduleUpdate();
  director->pause();
  log.clear();
  advanceFrames(2);
  EXPECT_EQ(log, Log({ "node.draw", "node.draw" }));
  director->resume();
  log.clear();
  advanceFrames(1);
  EXPECT_EQ(log, Log({ "node.update", "node.draw" }));

  director->stopAnimation();
  log.clear();
  advanceFrames(3);
  EXPECT_TRUE(log.empty());
  // Frames have to run again before end() is called, because end() takes effect inside the next
  // frame and a stopped director would not get to it.
  director->startAnimation();

  director->end();
  advanceFrames(1);
  // No draw line follows, since no scene is left to draw once the director has ended.
  EXPECT_EQ(log, Log({ "node.onExit", "node.cleanup" }));
  EXPECT_EQ(director->getRunningScene(), nullptr);
  EXPECT_FALSE(director->isAnimating());
}

}  // namespace
