// @file One frame of a 10,000-node scene graph with an action on every node, against a plain
// loop of 10,000 virtual updates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"

namespace {

constexpr int kNodes = 10000;
constexpr float kFrame = 1.0f / 60;

void BM_SceneFrame(benchmark::State& state) {
  CCDirector* director = CCDirector::sharedDirector();
  director->resetForTests();
  CCScene* scene = CCScene::create();
  for (int i = 0; i < kNodes; ++i) {
    CCNode* node = CCNode::create();
    node->setPosition(ccp(static_cast<float>(i % 320), static_cast<float>(i / 320)));
    node->runAction(CCRepeatForever::create(CCRotateBy::create(1.0f, 360)));
    scene->addChild(node);
  }
  director->runWithScene(scene);
  director->mainLoopWithDelta(kFrame);
  for (auto _ : state) director->mainLoopWithDelta(kFrame);
  state.counters["nodes"] = kNodes;
  director->resetForTests();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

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

}  // namespace

BENCHMARK_MAIN();
