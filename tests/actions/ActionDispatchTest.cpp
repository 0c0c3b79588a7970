// @file Engine actions step to the same node states frame by frame, and game subclasses of actions
// and nodes get every overridden call, whichever way the engine reaches them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "tests/actions/CallRecorder.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

using testsupport::advanceFrames;

namespace {

// Guards engine actions against changes in behaviour by comparing hashes with recorded constants.
// The first test runs a table of actions, each on a new node, and hashes the node's state after
// every frame. The second runs game subclasses inside a repeat, collects every overridden call as
// a line of text through a global list, and checks the number, order and arguments of those calls.
// Both drive their nodes through runAndHash, so the frame count and the order in which values are
// hashed are part of the recorded numbers.
constexpr int kFrames = 120;

// FNV-1a over the exact bits of what it is fed.
class StateHash {
 public:
  // Copying the bits makes the check exact: the smallest rounding difference changes the hash, and
  // 0.0 and -0.0 count as different.
  void add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    add(bits);
  }
  // The bytes are taken by shifting, lowest first, so the result does not depend on the byte order
  // of the machine.
  void add(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
      m_hash ^= (value >> (8 * i)) & 0xffu;
      m_hash *= 1099511628211ull;
    }
  }
  // Neither length nor separator is hashed, so "ab" then "c" gives the same value as "a" then
  // "bc".
  void add(const std::string& text) {
    for (unsigned char c : text) {
      m_hash ^= c;
      m_hash *= 1099511628211ull;
    }
  }
  std::uint64_t value() const { return m_hash; }

 private:
  std::uint64_t m_hash { 14695981039346656037ull };
};

// The recorded constants depend on this exact list and order; adding, dropping or moving a field
// changes all of them.
void addNodeState(StateHash& hash, CCNode* node) {
  hash.add(node->getPositionX());
  hash.add(node->getPositionY());
  hash.add(node->getRotationX());
  hash.add(node->getRotationY());
  hash.add(node->getScaleX());
  hash.add(node->getScaleY());
  hash.add(static_cast<std::uint32_t>(node->getOpacity()));
  const ccColor3B& color = node->getColor();
  // Packs the three bytes into one value: (10, 200, 30) becomes 0x0AC81E.
  hash.add(static_cast<std::uint32_t>(color.r << 16 | color.g << 8 | color.b));
  hash.add(static_cast<std::uint32_t>(node->isVisible()));
  // Shows the frame in which an action ends, even when the node itself no longer changes.
  hash.add(static_cast<std::uint32_t>(node->numberOfRunningActions()));
}

class ActionDispatchTest : public testsupport::SceneTest {
 protected:
  // Runs the action on the node for kFrames frames; the hash of the node's state after each one.
  std::uint64_t runAndHash(CCNode* node, CCAction* action) {
    // The scene's reference keeps the autoreleased node alive while frames pass, so the node is
    // added before the first one.
    scene()->addChild(node);
    node->setPosition(ccp(10, 20));
    node->runAction(action);
    StateHash hash;
    for (int frame = 0; frame < kFrames; ++frame) {
      advanceFrames(1);
      addNodeState(hash, node);
    }
    // Takes the node out of the scene, so that it plays no part in the next run.
    node->removeFromParent();
    return hash.value();
  }
};

// Node and action are stored as factories because autoreleased objects made along with the table
// could be gone before their turn comes.
struct RecordedRun {
  const char* name;
  std::function<CCNode*()> node;
  std::function<CCAction*()> action;
  std::uint64_t hash;
};

CCNode* plainNode() {
  return CCNode::create();
}

CCNode* sprite() {
  return CCSprite::create();
}

TEST_F(ActionDispatchTest, EngineActionsGiveTheRecordedStatesFrameByFrame) {
  CallRecorder* recorder = new CallRecorder();
  const std::vector<RecordedRun> runs = {
    { "rotate by forever", plainNode, [] { return CCRepeatForever::create(CCRotateBy::create(1.0f, 360)); }, 14337917397274634665ull },
    { "rotate to", plainNode, [] { return CCRotateTo::create(0.7f, -250); }, 2151885356528325961ull },
    { "move by, move to", plainNode,
      [] { return CCSequence::create(CCMoveBy::create(0.4f, ccp(30, -7)), CCMoveTo::create(0.6f, ccp(-5, 90)), nullptr); }, 11852859294830768135ull },
    { "scale to, scale by repeated", plainNode,
      [] { return CCRepeat::create(CCSequence::create(CCScaleTo::create(0.3f, 2.5f, 0.5f), CCScaleBy::create(0.2f, 0.5f), nullptr), 3); }, 18286361980240405073ull },
    { "fades on a sprite", sprite,
      [] {
        // The three fades take 1.25 s of the 2 s run, so the hash also covers the frames after the
        // end, where the opacity must stay put.
        return CCSequence::create(CCFadeOut::create(0.5f), CCFadeIn::create(0.25f), CCFadeTo::create(0.5f, 90), nullptr);
      },
      738998272842694551ull },
    { "tints in a spawn", sprite,
      [] {
        // A spawn lasts as long as its longest member, here 1.1 s; the shorter tint and rotation
        // finish earlier and must hold their end values.
        return CCSpawn::create(CCTintTo::create(0.6f, 10, 200, 30), CCTintBy::create(1.1f, -40, 20, 60),
                               CCRotateBy::create(0.9f, 45, -30), nullptr);
      },
      4312089029044446947ull },
    { "eases forever", plainNode,
      [] {
        // The eight eases add up to 2.05 s, slightly more than 120 frames of 1/60 s, so the run
        // stops inside the last ease and before the first repeat.
        return CCRepeatForever::create(static_cast<CCActionInterval*>(CCSequence::create(
            CCEaseIn::create(CCMoveBy::create(0.3f, ccp(50, 0)), 2.0f), CCEaseOut::create(CCMoveBy::create(0.3f, ccp(-50, 0)), 3.0f),
            CCEaseInOut::create(CCScaleTo::create(0.2f, 1.7f), 2.0f), CCEaseSineInOut::create(CCRotateBy::create(0.25f, 90)),
            CCEaseBackOut::create(CCScaleTo::create(0.2f, 1.0f)), CCEaseBounceOut::create(CCFadeTo::create(0.3f, 40)),
            CCEaseElasticOut::create(CCFadeTo::create(0.3f, 255)), CCEaseExponentialIn::create(CCRotateTo::create(0.2f, 0)),
            nullptr)));
      },
      15025011998836940996ull },
    { "delays and calls", plainNode,
      [recorder] {
        // One round takes 0.15 + 0.1 + 0.05 = 0.3 s, so the four rounds are over after 1.2 s. The
        // calls, the hide and the show take no time.
        return CCRepeat::create(
            CCSequence::create(CCDelayTime::create(0.15f), CCCallFunc::create(recorder, callfunc_selector(&CallRecorder::first)),
                               CCMoveBy::create(0.1f, ccp(3, 3)),
                               CCCallFuncN::create(recorder, callfuncN_selector(&CallRecorder::withNode)), CCHide::create(),
                               CCDelayTime::create(0.05f), CCShow::create(), nullptr),
            4);
      },
      5209063009830328669ull },
  };
  for (const RecordedRun& run : runs) {
    const std::uint64_t hash = runAndHash(run.node(), run.action());
    EXPECT_EQ(hash, run.hash) << run.name;
  }
  // Two calls in each of four rounds. The node's state hash alone would not reveal a call that was
  // lost or made twice.
  EXPECT_EQ(recorder->calls.size(), 8u);
  recorder->release();
}

// What the game subclasses below hear, in order.
std::vector<std::string>* g_heard = nullptr;

// g_heard must point to a list whenever an overridden method runs, since it is used unchecked. Six
// decimals are kept, so a step of 1/60 s reads "rotate step 0.016667".
void hear(const char* what, float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%s %.6f", what, value);
  g_heard->push_back(text);
}

class GameRotateBy : public CCRotateBy {
 public:
  void step(float dt) override {
    hear("rotate step", dt);
    CCRotateBy::step(dt);
  }
  void update(float time) override {
    hear("rotate update", time);
    CCRotateBy::update(time);
  }
  bool isDone() override {
    // The base is asked first here because its answer is what gets recorded; the other overrides
    // record before they pass the call on.
    bool done = CCRotateBy::isDone();
    hear("rotate done", done);
    return done;
  }
  void startWithTarget(CCNode* target) override {
    hear("rotate start", 0);
    CCRotateBy::startWithTarget(target);
  }
};

class GameSequence : public CCSequence {
 public:
  void step(float dt) override {
    hear("sequence step", dt);
    CCSequence::step(dt);
  }
  void update(float time) override {
    hear("sequence update", time);
    CCSequence::update(time);
  }
  bool isDone() override {
    bool done = CCSequence::isDone();
    hear("sequence done", done);
    return done;
  }
  void stop() override {
    hear("sequence stop", 0);
    CCSequence::stop();
  }
};

// Overrides the setters through which the actions move, turn and scale the node, to show that the
// engine calls them virtually.
class GameNode : public CCNode {
 public:
  void setRotation(float rotation) override {
    hear("node rotation", rotation);
    CCNode::setRotation(rotation);
  }
  void setRotationX(float rotation) override {
    hear("node rotation x", rotation);
    CCNode::setRotationX(rotation);
  }
  void setPosition(const CCPoint& position) override {
    hear("node position x", position.x);
    CCNode::setPosition(position);
  }
  void setScaleY(float scale) override {
    hear("node scale y", scale);
    CCNode::setScaleY(scale);
  }
};

TEST_F(ActionDispatchTest, GameSubclassesInsideRepeatForeverHearEveryCallAsBefore) {
  std::vector<std::string> heard;
  // Set before runAndHash, whose own setPosition call already reaches the override and counts as
  // one "node position x".
  g_heard = &heard;
  auto* rotate = new GameRotateBy();
  // Built by hand because the static create functions would make the engine's class, not this
  // subclass.
  rotate->initWithDuration(0.25f, 90);
  rotate->autorelease();
  auto* sequence = new GameSequence();
  // One round lasts 0.25 s plus the spawn's longest 0.3 s, so 0.55 s. The 2 s run therefore begins
  // four rounds, which matches the four "rotate start" calls.
  sequence->initWithTwoActions(
      rotate, CCSpawn::create(CCMoveBy::create(0.2f, ccp(4, 0)), CCScaleTo::create(0.3f, 1.5f), CCRotateBy::create(0.1f, -30), nullptr));
  sequence->autorelease();
  auto* node = new GameNode();
  node->init();
  node->autorelease();
  runAndHash(node, CCRepeatForever::create(sequence));
  // The list is local to this test, so the global must not keep pointing to it.
  g_heard = nullptr;

  StateHash hash;
  for (const std::string& line : heard) hash.add(line);
  std::map<std::string, int> counts;
  // Cuts at the last space, since the names contain spaces too: "rotate update 0.500000" counts
  // under "rotate update".
  for (const std::string& line : heard) ++counts[line.substr(0, line.rfind(' '))];
  // The 126 sequence steps are one per frame plus two for each of the three restarts. "rotate
  // step" and "sequence stop" are absent on purpose: the map is compared as a whole, so even one
  // such call fails the test.
  const std::map<std::string, int> expected = {
    { "node position x", 46 }, { "node rotation x", 94 }, { "node scale y", 63 },
    { "rotate done", 59 },      { "rotate start", 4 },     { "rotate update", 67 },
    { "sequence done", 120 },   { "sequence step", 126 },  { "sequence update", 126 },
  };
  EXPECT_EQ(counts, expected);
  // Order and arguments of every call.
  EXPECT_EQ(heard.size(), 705u);
  EXPECT_EQ(hash.value(), 12485438572373178754ull);
}

}  // namespace
