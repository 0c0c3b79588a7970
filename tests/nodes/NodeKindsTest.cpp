// @file Parallax, progress timers and their actions, clipping nodes, particle systems and draw nodes.
#include "engine/actions/CCActionInterval.h"
#include "engine/actions/CCProgressFromTo.h"
#include "engine/actions/CCProgressTo.h"
#include "engine/platform/Random.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCParallaxNode.h"
#include "engine/scene/CCParticleSystemQuad.h"
#include "engine/scene/CCProgressTimer.h"
#include "engine/scene/CCSprite.h"
#include "nodes/NodeTestSupport.h"

namespace {

// Checks node behaviour in two ways: some tests call visit(), update() or a setter directly and
// read the result, others put the node in a running scene and let step() drive the director at
// 1/60 s a frame. An action's first frame counts as time 0, so a duration of n frames needs n + 1
// steps. Nodes come from create() autoreleased, so a test that reads one after its owner lets go
// must retain it first. The fixture adds nothing to NodeTest, whose tear-down resets the director,
// the caches and the autorelease pool between tests.
class NodeKindsTest : public testnodes::NodeTest {};

// Counts its life-cycle calls.
class LifeNode : public CCNode {
 public:
  // The node comes back autoreleased, so it lives on past the next pool drain only if a parent, a
  // clipping node or the test retains it.
  static LifeNode* create() {
    auto* node = new LifeNode();
    node->init();
    node->autorelease();
    return node;
  }
  // The override replaces CCNode's own hook, so the base call has to stay: it marks the node as
  // running, which isRunning() reports later.
  void onEnter() override {
    CCNode::onEnter();
    ++entered;
  }
  void onExit() override {
    CCNode::onExit();
    ++exited;
  }
  void draw() override { ++drawn; }
  int entered { 0 };
  int exited { 0 };
  int drawn { 0 };
};

TEST_F(NodeKindsTest, AParallaxChildMovesAtItsRatioOfTheNodesMovement) {
  CCNode* world = CCNode::create();
  world->setPosition(CCPoint(50, 0));
  CCParallaxNode* parallax = CCParallaxNode::create();
  parallax->setPosition(CCPoint(100, 20));
  world->addChild(parallax);
  CCNode* far = CCNode::create();
  CCNode* near = CCNode::create();
  // The placement in addChild uses the parallax node's own position, not the world's 50: x is 100
  // × 0.5 + 10 = 60. Only a visit brings in the parent's part.
  parallax->addChild(far, -1, CCPoint(0.5f, 1), CCPoint(10, 5));
  parallax->addChild(near, 1, CCPoint(2, 0), CCPoint(0, 0));
  // Placed at once from the node's own position.
  EXPECT_TRUE(far->getPosition().equals(CCPoint(100 * 0.5f + 10, 20 + 5)));

  // Each visit: absolute position (150, 20) × ratio + offset, in the world.
  parallax->visit();
  // The parents' movement is taken out again when the child is placed, so the world position is 85
  // and not 85 plus 150.
  EXPECT_TRUE(far->convertToWorldSpace(CCPointZero).equals(CCPoint(150 * 0.5f + 10, 20 + 5)));
  EXPECT_TRUE(near->convertToWorldSpace(CCPointZero).equals(CCPoint(300, 0)));
  // The parallax node itself is not touched here. Moving its parent makes the absolute x 100 - 50
  // = 50, and the next visit must notice that, giving 35.
  world->setPosition(CCPoint(-50, 0));
  parallax->visit();
  EXPECT_TRUE(far->convertToWorldSpace(CCPointZero).equals(CCPoint(50 * 0.5f + 10, 25)));

  // Children need a ratio; a removed child is no longer placed.
  parallax->addChild(CCNode::create(), 0, 7);
  // The overload without a ratio adds nothing, so the count stays at the two children added
  // before.
  EXPECT_EQ(parallax->getChildrenCount(), 2u);
  parallax->removeChild(near, true);
  world->setPosition(CCPoint(0, 0));
  parallax->visit();
  EXPECT_EQ(parallax->getChildrenCount(), 1u);
  parallax->removeAllChildrenWithCleanup(true);
  // No expectation follows: the point is that a visit with no children left runs through.
  parallax->visit();
}

TEST_F(NodeKindsTest, ProgressPercentageAndMidpointAreClamped) {
  CCProgressTimer* timer = CCProgressTimer::create(CCSprite::createWithTexture(makeTexture(40, 20, true)));
  EXPECT_EQ(timer->getType(), kCCProgressTimerTypeRadial);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 0);
  EXPECT_TRUE(timer->getContentSize().equals(CCSize(40, 20)));
  // Values inside 0 to 100 are kept exactly, 42.5 included; those outside go to the nearer end.
  for (auto [given, kept] : { std::pair<float, float> { -5, 0 }, { 42.5f, 42.5f }, { 100, 100 }, { 150, 100 } }) {
    timer->setPercentage(given);
    EXPECT_FLOAT_EQ(timer->getPercentage(), kept) << given;
  }
  // Each component is clamped by itself: x from -1 to 0, y from 2 to 1.
  timer->setMidpoint(CCPoint(-1, 2));
  EXPECT_TRUE(timer->getMidpoint().equals(CCPoint(0, 1)));
}

TEST_F(NodeKindsTest, ProgressGeometryCoversTheShownPart) {
  CCProgressTimer* timer = CCProgressTimer::create(CCSprite::createWithTexture(makeTexture(40, 20, true)));

  // A quarter sweep: midpoint, 12 o'clock, the top-right corner, and the hit on the right edge.
  timer->setPercentage(25);
  // The vertices are read before the next setter call, so the checks do not depend on whether the
  // vector is rebuilt in place.
  const std::vector<ccV2F_C4B_T2F>& fan = timer->getVertexData();
  // An assertion rather than an expectation, because the lines below index up to the last of the
  // four vertices.
  ASSERT_EQ(fan.size(), 4u);
  EXPECT_FLOAT_EQ(fan[0].vertices.x, 20);
  EXPECT_FLOAT_EQ(fan[1].vertices.y, 20);
  EXPECT_FLOAT_EQ(fan[2].vertices.x, 40);
  EXPECT_FLOAT_EQ(fan[2].vertices.y, 20);
  // The hit is computed by intersecting the sweep with the edge, hence the tolerance. At 25% the
  // sweep points to 3 o'clock, which meets the 40 × 20 sprite at (40, 10).
  EXPECT_NEAR(fan[3].vertices.x, 40, 1e-3f);
  EXPECT_NEAR(fan[3].vertices.y, 10, 1e-3f);
  timer->setPercentage(100);
  // A full sweep needs the midpoint, the 12 o'clock point, all four corners and the closing hit: 1
  // + 1 + 4 + 1 = 7.
  EXPECT_EQ(timer->getVertexData().size(), 7u);

  // A bar growing rightwards from the left edge.
  timer->setType(kCCProgressTimerTypeBar);
  // The midpoint's x of 0 pins the left edge, and the change rate (1, 0) lets the width alone
  // follow the percentage. So 50% of 40 points gives a bar 20 wide and the full 20 high, with u
  // ending at 20 / 40 = 0.5.
  timer->setMidpoint(CCPoint(0, 0.5f));
  timer->setBarChangeRate(CCPoint(1, 0));
  timer->setPercentage(50);
  const std::vector<ccV2F_C4B_T2F>& bar = timer->getVertexData();
  ASSERT_EQ(bar.size(), 4u);
  EXPECT_FLOAT_EQ(bar[0].vertices.x, 0);   // top left
  EXPECT_FLOAT_EQ(bar[0].vertices.y, 20);
  EXPECT_FLOAT_EQ(bar[3].vertices.x, 20);  // bottom right
  EXPECT_FLOAT_EQ(bar[3].vertices.y, 0);
  EXPECT_FLOAT_EQ(bar[3].texCoords.u, 0.5f);
  timer->setReverseDirection(true);
  // Reversed, the bar takes eight vertices instead of four, so a reader of the geometry must go by
  // the size of the vector.
  EXPECT_EQ(timer->getVertexData().size(), 8u);

  timer->setOpacity(128);
  EXPECT_EQ(timer->getOpacity(), 128);
  // Colours are stored per vertex, so an opacity set after the geometry exists has to be written
  // into it too.
  EXPECT_EQ(timer->getVertexData()[0].colors.a, 128);
}

TEST_F(NodeKindsTest, ProgressActionsMoveThePercentageOverTheirDuration) {
  CCScene* scene = runScene();
  CCProgressTimer* timer = CCProgressTimer::create(CCSprite::createWithTexture(makeTexture(40, 20, true)));
  scene->addChild(timer);
  timer->setPercentage(20);
  timer->runAction(CCProgressTo::create(0.5f, 70));
  step(1);  // the first step is time 0
  EXPECT_FLOAT_EQ(timer->getPercentage(), 20);
  step(15);
  // 15 frames are 0.25 s, half of the duration, so the value is halfway from 20 to 70.
  EXPECT_NEAR(timer->getPercentage(), 45, 0.01f);
  step(15);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 70);
  EXPECT_EQ(timer->numberOfRunningActions(), 0u);

  // A timer at 100 starts a progress-to again from 0.
  timer->setPercentage(100);
  timer->runAction(CCProgressTo::create(1, 50));
  // One frame for time 0 and 30 for 0.5 s: half the way from 0 to 50 is 25. Starting from 100
  // would give 75 instead.
  step(31);
  EXPECT_NEAR(timer->getPercentage(), 25, 0.01f);
  // The action is only half done; left running, it would go on setting the percentage alongside
  // the next one.
  timer->stopAllActions();

  CCProgressFromTo* fromTo = CCProgressFromTo::create(0.25f, 90, 10);
  // The reversed action runs from 10 to 90. The first frame already shows 90 although the timer
  // stood at 25, since this action brings its own start value.
  timer->runAction(CCSequence::create(fromTo, fromTo->reverse(), nullptr));
  step(1);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 90);
  step(15);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 10);
  step(15);
  EXPECT_FLOAT_EQ(timer->getPercentage(), 90);

  // On a node that is no progress timer the actions do nothing.
  CCNode* other = CCNode::create();
  scene->addChild(other);
  other->runAction(CCProgressTo::create(0.1f, 50));
  // 0.1 s is 6 frames, so 10 steps cover the start, the updates and the end of the action.
  step(10);
}

TEST_F(NodeKindsTest, TheStencilFollowsTheClippingNodesLifeCycle) {
  CCScene* scene = runScene();
  LifeNode* stencil = LifeNode::create();
  CCClippingNode* clipper = CCClippingNode::create(stencil);
  EXPECT_EQ(clipper->getStencil(), stencil);
  EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 1);
  EXPECT_FALSE(clipper->isInverted());
  clipper->setAlphaThreshold(0.01f);
  clipper->setInverted(true);
  EXPECT_FLOAT_EQ(clipper->getAlphaThreshold(), 0.01f);
  EXPECT_TRUE(clipper->isInverted());

  scene->addChild(clipper);
  // The stencil was handed over through create() and not added as a child, so the clipping node
  // has to pass its own entering on to it.
  EXPECT_EQ(stencil->entered, 1);
  EXPECT_TRUE(stencil->isRunning());
  // The stencil's draw hook runs each frame with the clipping node's.
  step(2);
  // Exactly one call a frame: a stencil also visited as an ordinary child would count 4.
  EXPECT_EQ(stencil->drawn, 2);
  // Its actions run while the clipping node is on stage.
  stencil->runAction(CCMoveTo::create(1.f / 60, CCPoint(5, 5)));
  // The move lasts one frame, so the first step starts it and the second completes it.
  step(2);
  EXPECT_TRUE(stencil->getPosition().equals(CCPoint(5, 5)));

  // Swapped on stage: the old stencil leaves, the new one enters.
  LifeNode* replacement = LifeNode::create();
  // The frames stepped so far have drained the pool, so the clipping node may hold the last
  // reference. Without this retain, reading the exit count after the swap could touch a freed
  // node.
  stencil->retain();
  clipper->setStencil(replacement);
  EXPECT_EQ(stencil->exited, 1);
  EXPECT_EQ(replacement->entered, 1);
  stencil->release();

  // The replacement can still be read after the clipping node goes because no frame has run since
  // its creation, so its autorelease is still pending. A step() put in between would need a
  // retain.
  clipper->removeFromParentAndCleanup(true);
  EXPECT_EQ(replacement->exited, 1);
  EXPECT_FALSE(replacement->isRunning());
}

TEST_F(NodeKindsTest, AParticleSystemEmitsForItsDurationThenFinishes) {
  // Particle properties can vary at random; a fixed seed makes each run the same.
  engine::Random::getInstance()->seed(7);
  CCScene* scene = runScene();
  CCParticleSystemQuad* system = CCParticleSystemQuad::createWithTotalParticles(5);
  EXPECT_EQ(system->getTotalParticles(), 5u);
  EXPECT_TRUE(system->isActive());
  system->setDuration(0.5f);
  system->setEmissionRate(20);
  system->setLife(0.25f);
  system->setLifeVar(0);
  system->setStartColor(ccc4f(1, 0.5f, 0, 1));
  // The mode is set before the radius, which belongs to the radius mode.
  system->setEmitterMode(kCCParticleModeRadius);
  system->setStartRadius(30);
  system->setAutoRemoveOnFinish(true);
  EXPECT_FLOAT_EQ(system->getStartColor().g, 0.5f);
  EXPECT_FLOAT_EQ(system->getStartRadius(), 30);
  scene->addChild(system);

  step(6);  // 0.1 s at 20 a second
  EXPECT_GE(system->getParticleCount(), 1u);
  EXPECT_LE(system->getParticleCount(), 5u);
  // 36 frames make 0.6 s, past the 0.5 s of emission, while particles born near the end live until
  // about 0.75 s.
  step(30);
  EXPECT_FALSE(system->isActive());
  // The last particles die, and the system leaves its parent.
  system->retain();
  step(30);
  EXPECT_EQ(system->getParent(), nullptr);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  system->release();
}

TEST_F(NodeKindsTest, AParticleSystemStopsAndResetsOnRequest) {
  CCParticleSystemQuad* system = CCParticleSystemQuad::create();
  EXPECT_EQ(system->getTotalParticles(), 150u);
  system->setDuration(kCCParticleDurationInfinity);
  system->setEmissionRate(100);
  system->setLife(10);
  // No scene is needed: update() is called directly. Half a second at 100 a second stays below the
  // capacity of 150.
  system->update(0.5f);
  EXPECT_GT(system->getParticleCount(), 0u);
  EXPECT_TRUE(system->isActive());
  system->stopSystem();
  EXPECT_FALSE(system->isActive());
  unsigned int stopped = system->getParticleCount();
  system->update(0.5f);
  // Particles live 10 s, so none dies in this half second, and an unchanged count shows that
  // emission has stopped.
  EXPECT_EQ(system->getParticleCount(), stopped);
  system->resetSystem();
  EXPECT_TRUE(system->isActive());
  // 0.001 s is a tenth of the interval between two particles at 100 a second, so nothing new is
  // born and the count shows that the old ones are gone.
  system->update(0.001f);
  EXPECT_EQ(system->getParticleCount(), 0u);

  // Texture and blending: straight-alpha textures switch the default blend.
  system->setTexture(makeTexture(4, 4, false));
  EXPECT_EQ(system->getBlendFunc().src, CC_GL_SRC_ALPHA);
  system->setBlendAdditive(true);
  EXPECT_TRUE(system->isBlendAdditive());
}

TEST_F(NodeKindsTest, ADrawNodeRecordsItsShapesUntilCleared) {
  CCDrawNode* node = CCDrawNode::create();
  node->drawDot(CCPoint(1, 2), 3, ccc4f(1, 0, 0, 1));
  node->drawSegment(CCPoint(0, 0), CCPoint(10, 0), 1, ccc4f(0, 1, 0, 1));
  CCPoint square[] = { { 0, 0 }, { 5, 0 }, { 5, 5 }, { 0, 5 } };
  node->drawPolygon(square, 4, ccc4f(0, 0, 1, 0.5f), 2, ccc4f(1, 1, 1, 1));
  // One shape is recorded per call, in call order; the polygon's fill and border share one. The
  // assertion guards the indexing below.
  ASSERT_EQ(node->getShapes().size(), 3u);
  EXPECT_EQ(node->getShapes()[0].kind, CCDrawNode::Shape::Kind::Dot);
  EXPECT_FLOAT_EQ(node->getShapes()[0].radius, 3);
  EXPECT_EQ(node->getShapes()[1].points.size(), 2u);
  EXPECT_EQ(node->getShapes()[2].points.size(), 4u);
  EXPECT_FLOAT_EQ(node->getShapes()[2].borderWidth, 2);
  node->clear();
  EXPECT_TRUE(node->getShapes().empty());
}

}  // namespace
