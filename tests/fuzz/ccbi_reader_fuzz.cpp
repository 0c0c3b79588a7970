// @file Fuzz target of the layout reader: any bytes must read or fail cleanly, then run their timelines.
#include <cstddef>
#include <cstdint>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBAnimationManager.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"

namespace {

CCScene* startScene() {
  engine::LogRecorder::getInstance()->setEcho(false);
  CCDirector* director = CCDirector::sharedDirector();
  director->setOpenGLView(CCEGLView::sharedOpenGLView());
  CCScene* scene = CCScene::create();
  // The scene serves all inputs, so it needs a reference of its own; without it, clearing the
  // autorelease pool after an input would drop the one create() gave.
  scene->retain();
  director->runWithScene(scene);
  director->mainLoopWithDelta(1.0f / 60);
  return scene;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static CCScene* scene = startScene();
  auto* reader = new CCBReader(CCNodeLoaderLibrary::sharedCCNodeLoaderLibrary());
  CCNode* root = reader->readNodeGraphFromData(data, size, nullptr, CCSize(320, 480));
  reader->release();
  if (root) {
    // Run what the layout plays: keyframes, callbacks, sounds and chained sequences.
    scene->addChild(root);
    if (auto* manager = dynamic_cast<CCBAnimationManager*>(root->getUserObject())) {
      if (manager->getSequences()->count() > 0 && manager->getRunningSequenceName() == nullptr) {
        // An auto-play id of -1 stands for none, and sequence 0 is played instead; an id of 3
        // stays 3. The count check above ensures there is a sequence at all.
        manager->runAnimationsForSequenceIdTweenDuration(manager->getAutoPlaySequenceId() == -1 ? 0 : manager->getAutoPlaySequenceId(), 0.1f);
      }
    }
    // Four steps of 0.5 advance the timelines by two seconds, well past the 0.1 tween.
    for (int frame = 0; frame < 4; ++frame) CCDirector::sharedDirector()->mainLoopWithDelta(0.5f);
    // The scene outlives this input, so a layout left in it would keep running during the next
    // ones.
    root->removeFromParentAndCleanup(true);
  }
  CCAutoreleasePool::getInstance()->clear();
  engine::LogRecorder::getInstance()->clear();
  return 0;
}
