// @file Without a GL context the renderer, render textures and every node kind run and draw nothing, without errors.
#include <gtest/gtest.h>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/MatrixStack.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCProgressTimer.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/render/CCTexture2D.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

namespace {

// Runs the renderer, the scene's nodes and a render texture while no GL context is current, and
// checks that no error is logged and that the matrix stacks return to depth 1. SetUp skips the
// test if a context is available, as the calls would then really draw. It also empties the log
// recorder, because the tests assert on its error lines. The scene is reset before the renderer is
// attached and again before it is detached.
class NoContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (engine::GLContext::isAvailable()) GTEST_SKIP() << "a GL context is current";
    engine::LogRecorder::getInstance()->clear();
    testsupport::resetScene();
    m_renderer.attach();
  }
  // GoogleTest calls this even after a skip in SetUp, so detach() can be reached without an
  // attach() before it.
  void TearDown() override {
    testsupport::resetScene();
    m_renderer.detach();
  }

  engine::GLRenderer m_renderer;
};

TEST_F(NoContextTest, EveryNodeKindRunsItsFramesWithoutErrors) {
  CCScene* scene = testsupport::startScene();
  scene->addChild(CCLayerColor::create(ccc4(0, 0, 255, 255), 100, 100));
  scene->addChild(CCSprite::createWithTexture(CCTexture2D::placeholder()));
  scene->addChild(CCLabelTTF::create("テキスト", "Helvetica", 12));
  CCClippingNode* clip = CCClippingNode::create(CCLayerColor::create(ccc4(255, 255, 255, 255), 10, 10));
  clip->addChild(CCSprite::createWithTexture(CCTexture2D::placeholder()));
  scene->addChild(clip);
  CCProgressTimer* timer = CCProgressTimer::create(CCSprite::createWithTexture(CCTexture2D::placeholder()));
  // A value between 0 and 100 makes the timer handle a partial shape rather than an empty or a
  // full one.
  timer->setPercentage(40);
  scene->addChild(timer);
  CCDrawNode* shapes = CCDrawNode::create();
  shapes->drawDot(CCPoint(5, 5), 3, ccc4f(1, 0, 0, 1));
  scene->addChild(shapes);
  testsupport::advanceFrames(3);
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());
  // A push left without its pop in any visit would leave the depth above 1 after the three frames.
  EXPECT_EQ(engine::MatrixStack::depth(engine::MatrixMode::ModelView), 1);
}

TEST_F(NoContextTest, RenderTextureKeepsTheMatrixStacksBalancedAndReadsBackTransparentPixels) {
  CCRenderTexture* target = CCRenderTexture::create(4, 3);
  ASSERT_NE(target, nullptr);
  ASSERT_NE(target->getSprite(), nullptr);
  target->beginWithClear(1, 0, 0, 1);
  // The layer is visited by hand between begin and end, since it belongs to no scene.
  CCLayerColor::create(ccc4(255, 0, 0, 255), 4, 3)->visit();
  target->end();
  EXPECT_EQ(engine::MatrixStack::depth(engine::MatrixMode::ModelView), 1);
  EXPECT_EQ(engine::MatrixStack::depth(engine::MatrixMode::Projection), 1);
  CCImage* image = target->newCCImage();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->getWidth(), 4);
  // The fourth byte is the first pixel's alpha. The clear to opaque red would have made it 255; 0
  // shows that nothing was drawn.
  EXPECT_EQ(image->getData()[3], 0);
  // newCCImage() hands over a reference that the caller has to release.
  image->release();
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());
  // Frees the autoreleased target and layer now, while the renderer is still attached.
  CCAutoreleasePool::getInstance()->clear();
}

}  // namespace
