// @file One frame of a 10,000-node scene graph with an action on every node (the engine's own, and
// a game's subclass of it), against the floor of a node-and-action object model and a plain loop
// of 10,000 virtual updates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/BenchRatios.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60;

// A game's own turn: a subclass of the engine's action, so every frame reaches it through the
// virtual operations.
class GameRotateBy : public CCRotateBy {
 public:
  static GameRotateBy* create(float duration, float deltaAngle) {
    auto* action = new GameRotateBy();
    action->initWithDuration(duration, deltaAngle);
    action->autorelease();
    return action;
  }
  void update(float time) override { CCRotateBy::update(time); }
};

// One frame of kNodes nodes, each turned forever by the action `makeTurn` gives.
template <class MakeTurn>
void runSceneFrames(benchmark::State& state, MakeTurn makeTurn) {
  CCDirector* director = CCDirector::sharedDirector();
  director->resetForTests();
  CCScene* scene = CCScene::create();
  for (int i = 0; i < kNodes; ++i) {
    CCNode* node = CCNode::create();
    node->setPosition(ccp(static_cast<float>(i % 320), static_cast<float>(i / 320)));
    node->runAction(CCRepeatForever::create(makeTurn()));
    scene->addChild(node);
  }
  director->runWithScene(scene);
  director->mainLoopWithDelta(kFrame);
  for (auto _ : state) director->mainLoopWithDelta(kFrame);
  state.counters["nodes"] = kNodes;
  director->resetForTests();
}

void BM_SceneFrame(benchmark::State& state) {
  runSceneFrames(state, [] { return CCRotateBy::create(1.0f, 360); });
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

// The same frame with the game's subclass on every node.
void BM_SceneFrameGameSubclass(benchmark::State& state) {
  runSceneFrames(state, [] { return GameRotateBy::create(1.0f, 360); });
}
BENCHMARK(BM_SceneFrameGameSubclass)->Unit(benchmark::kMicrosecond);

class Updatable {
 public:
  virtual ~Updatable() = default;
  virtual void update(float dt) = 0;
  float rotation() const { return m_rotation; }

 protected:
  float m_rotation { 0 };
};

// Two kinds, mixed, so that the call cannot be resolved at compile time.
class Spinner : public Updatable {
 public:
  void update(float dt) override { m_rotation += 360 * dt; }
};

class BackSpinner : public Updatable {
 public:
  void update(float dt) override { m_rotation -= 360 * dt; }
};

void BM_PlainVirtualUpdates(benchmark::State& state) {
  std::vector<std::unique_ptr<Updatable>> spinners;
  spinners.reserve(kNodes);
  for (int i = 0; i < kNodes; ++i) {
    if (i % 2) {
      spinners.push_back(std::make_unique<Spinner>());
    } else {
      spinners.push_back(std::make_unique<BackSpinner>());
    }
  }
  for (auto _ : state) {
    for (auto& spinner : spinners) spinner->update(kFrame);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(spinners.front()->rotation());
  state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_PlainVirtualUpdates)->Unit(benchmark::kMicrosecond);

// The control: objects of a node's size, each turned by one separately allocated action object,
// stepped through a virtual call and then visited through a virtual call (with a virtual draw),
// as a frame steps the actions and then walks the scene. This is the least a frame of nodes
// that each own an action can cost.
class ControlNode {
 public:
  virtual ~ControlNode() = default;
  virtual void visit() {
    if (!m_visible) return;
    draw();
  }
  virtual void draw() {}
  float m_rotation { 0 };
  bool m_visible { true };
  // The rest of a node's bytes, so that the walk touches as much memory as a node takes.
  unsigned char m_rest[sizeof(CCNode) - sizeof(void*) - sizeof(float) - sizeof(bool) - sizeof(void*)] {};
  class ControlAction* m_action { nullptr };
};

class ControlAction {
 public:
  explicit ControlAction(ControlNode* target) : m_target(target) {}
  virtual ~ControlAction() = default;
  virtual void step(float dt) { m_target->m_rotation += 360 * dt; }

 private:
  ControlNode* m_target;
};

void BM_NodeAndActionControl(benchmark::State& state) {
  std::vector<std::unique_ptr<ControlNode>> nodes;
  std::vector<std::unique_ptr<ControlAction>> actions;
  nodes.reserve(kNodes);
  actions.reserve(kNodes);
  for (int i = 0; i < kNodes; ++i) {
    nodes.push_back(std::make_unique<ControlNode>());
    actions.push_back(std::make_unique<ControlAction>(nodes.back().get()));
    nodes.back()->m_action = actions.back().get();
  }
  for (auto _ : state) {
    for (auto& node : nodes) node->m_action->step(kFrame);
    for (auto& node : nodes) node->visit();
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(nodes.front()->m_rotation);
  state.counters["nodes"] = kNodes;
}
BENCHMARK(BM_NodeAndActionControl)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // How many times the control's (and the plain loop's) time a frame takes.
  return bench::runWithRatios(argc, argv,
                              { { "frame_vs_node_and_action_control", "BM_SceneFrame", "BM_NodeAndActionControl", false },
                                { "frame_vs_plain_loop", "BM_SceneFrame", "BM_PlainVirtualUpdates", false },
                                { "subclass_frame_vs_node_and_action_control", "BM_SceneFrameGameSubclass",
                                  "BM_NodeAndActionControl", false } });
}
