// @file Scene-graph reset and the scene test fixture.
#include "tests/support/SceneTest.h"

#include "engine/base/CCAutoreleasePool.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/NativeEntry.h"
#include "tests/support/FrameStepper.h"

namespace testsupport {

// Returns the shared director, view, text hooks and autorelease pool to a start state, then builds
// a running scene on them for each test. The pool is drained last, so objects autoreleased by the
// earlier steps go too.
void resetScene() {
  CCDirector* director = CCDirector::sharedDirector();
  director->resetForTests();
  CCEGLView::sharedOpenGLView()->reset();
  director->setOpenGLView(CCEGLView::sharedOpenGLView());
  engine::TextInputHooks::clear();
  CCAutoreleasePool::getInstance()->clear();
}

CCScene* startScene(CCScene* scene, CCSize frame, CCSize design) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(frame.width, frame.height);
  // With the default sizes the scale is the smaller of 640/320 = 2 and 1136/544 = 2.09, so 1088 of
  // the 1136 pixels in height are used.
  view->setDesignResolutionSize(design.width, design.height, kResolutionShowAll);
  CCDirector* director = CCDirector::sharedDirector();
  director->setOpenGLView(view);
  if (!scene) scene = CCScene::create();
  director->runWithScene(scene);
  advanceFrames(1);
  return scene;
}

void SceneTest::SetUp() {
  resetScene();
  m_scene = startScene();
}

void SceneTest::TearDown() {
  resetScene();
  // The fixture never retains the scene, so the pointer is not kept past the reset.
  m_scene = nullptr;
}

}  // namespace testsupport
