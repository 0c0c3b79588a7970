// @file The base scene every screen runs in.
#include "Classes/SceneManager/BasicScene.h"

#include <mutex>
#include <set>
#include <string>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "Classes/core/bridge/PlatformUtil.h"
#include "Classes/core/movie/CCMana.h"
#include "Classes/core/sound/SceneMusicManager.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLayerColor.h"
#include "platform/OSPluginManager.h"

namespace {

// Builds a scene from the table rows of its id and runs it from entry to exit. A change without a
// fade builds and replaces at once. With a fade, a full-colour layer turns opaque, its last action
// sets m_endActionFinished, and update() then creates the next scene, marks it to fade in and
// hands it to the director. Touch input goes off when a change starts and comes back in
// onSceneStartActionFinished, which runs at the end of a scene's init and again after its fade-in.
constexpr const char* kNotificationEndActionStarted = "scene_end_action_started";
constexpr const char* kNotificationStartActionFinished = "scene_start_action_finished";

void setTouchDispatching(bool on) { CCDirector::sharedDirector()->getTouchDispatcher()->setDispatchEvents(on); }

// Sprite frames go first because each one holds its texture; a texture is free for the second call
// to drop once no frame keeps it.
void purgeUnusedCaches() {
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  CCDirector::sharedDirector()->purgeCachedData();
}

}  // namespace

BasicScene* BasicScene::create(SceneConst::SceneId id) {
  auto* scene = new BasicScene();
  if (!scene->initWithSceneId(id)) {
    delete scene;
    return nullptr;
  }
  // The caller gets a scene it doesn't own, so it must hand it on, as to replaceScene, before the
  // autorelease pool drains.
  scene->autorelease();
  return scene;
}

bool BasicScene::initWithSceneId(SceneConst::SceneId id) {
  if (!CCScene::init()) return false;
  m_nextSceneId = SceneConst::kSceneIdNone;
  m_elapsed = 0;
  // Set before loadLayout and showPlatformBars, which look up their table rows by it.
  m_sceneId = id;
  const ccColor3B fade = SceneManager::getInstance()->getFadeColor();
  m_fadeColor = ccColor4B { fade.r, fade.g, fade.b, 255 };
  loadLayout();
  // The host and the tools read the scene id from the tag.
  setTag(id);
  scheduleUpdate();
  // m_useFade is still false here, so this turns touches on and posts the notification without
  // looking for a layer. A fading change turns touches off again through changeSceneSetFadeIn,
  // which therefore has to come after create().
  onSceneStartActionFinished();
  showPlatformBars();
  return true;
}

namespace {

std::mutex s_missingMutex;
bool s_missingScreensExpected = false;
std::set<SceneConst::SceneId> s_reportedMissing;

// In the expected mode each id is logged once: insert() tells whether it was new, so opening one
// scene twice gives one line. Otherwise each opening raises the assertion. The lock covers the
// flag and the set and is released before the assertion.
void reportMissingScreen(SceneConst::SceneId id, const char* className) {
  const char* name = className ? className : "";
  {
    std::lock_guard<std::mutex> lock(s_missingMutex);
    if (s_missingScreensExpected) {
      if (s_reportedMissing.insert(id).second) {
        CCLog("scene %d (%s) has no screen in this build yet: it opens as an empty scene", id, name);
      }
      return;
    }
  }
  engine::assertFailed("CCBローダーの生成関数が無い");
  CCLog("BasicScene: scene %d opens without its class %s", id, name);
}

}  // namespace

void BasicScene::setMissingScreensExpected(bool expected) {
  std::lock_guard<std::mutex> lock(s_missingMutex);
  s_missingScreensExpected = expected;
  // Forgetting the reported ids lets each missing screen be logged once more after the mode is
  // set.
  s_reportedMissing.clear();
}

void BasicScene::loadLayout() {
  SceneConst* tables = SceneConst::getInstance();
  const char* ccbName = tables->getCcbName(m_sceneId);
  // A scene without a layout row is valid: it stays empty and m_layoutRoot stays null.
  if (!ccbName) return;
  const std::string fileName = std::string(ccbName) + ".ccbi";
  SceneConst::LoaderCreateFunc createLoader = tables->getCcbLoaderCreateFunc(m_sceneId);
  CCNodeLoader* loader = nullptr;
  if (createLoader) {
    loader = createLoader();
  } else {
    reportMissingScreen(m_sceneId, tables->getCcbLoaderClassName(m_sceneId));
    // Until the feature registers its class, the layout (when shipped) shows as plain nodes.
    if (!CCFileUtils::sharedFileUtils()->isFileExist(fileName)) return;
    loader = CCLayerLoader::loader();
  }
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  library->registerCCNodeLoader(ccbName, loader);
  auto* reader = new CCBReader(library);
  CCNode* root = reader->readNodeGraphFromFile(fileName.c_str());
  // addChild keeps the node alive; m_layoutRoot is a plain pointer to it and must be cleared when
  // the children go.
  if (root) {
    addChild(root);
    m_layoutRoot = root;
  }
  reader->release();
}

void BasicScene::showPlatformBars() {
  // Scene 0 counts as tall in the lookup, so the bars are hidden there too.
  OSPluginManager::setVisibleHeaderFooter(!SceneConst::getInstance()->getSceneEnable4inch(m_sceneId));
}

void BasicScene::addMovieManager() {
  if (m_sceneId == 0 || m_sceneId == kSceneIdMovieDebug) return;
  CCMana* mana = CCMana::sharedMana();
  if (!mana->isInitialized()) {
    // The manager lives for the process: the scenes come and go around it.
    if (!mana->init()) return;
    // This extra reference keeps the shared node alive when onExit removes all children of the
    // scene holding it.
    mana->retain();
  }
  // A node can have one parent at a time, so it leaves the scene before joining this one.
  if (mana->getParent()) mana->removeFromParent();
  addChild(mana);
}

void BasicScene::onEnter() {
  showPlatformBars();
  // Done before the base call, so the movie node is already a child when the scene enters.
  addMovieManager();
  CCScene::onEnter();
  CCLog("[%s] sceneId = %d", "onEnter", m_sceneId);
  if (m_useFade) changeSceneFadeInStart();
  const float visibleHeight = CCDirector::sharedDirector()->getVisibleSize().height;
  // Centres the design area: a visible height 88 units above the design height raises the scene by
  // 44.
  setPositionY((visibleHeight - ScreenConst::kDesignHeightNormal) / 2);
  placeHeaderAndFooter();
}

void BasicScene::placeHeaderAndFooter() {
  // onExit clears the root, so a scene entered again stops here and the shift below is not added
  // twice.
  if (!m_layoutRoot) return;
  CCNode* header = m_layoutRoot->getChildByTag(kTagCommonHeader);
  CCNode* footer = m_layoutRoot->getChildByTag(kTagCommonFooter);
  if (SceneConst::getInstance()->getSceneEnable4inch(m_sceneId) && ScreenConst::isTallScreen()) {
    if (header) header->setPositionY(header->getPosition().y + ScreenConst::kTallScreenShift);
    if (footer) footer->setPositionY(footer->getPosition().y - ScreenConst::kTallScreenShift);
  }
  if (header) m_layoutRoot->reorderChild(header, kHeaderFooterZOrder);
  if (!footer) return;
  m_layoutRoot->reorderChild(footer, kHeaderFooterZOrder);
  // An empty node that can be found by its tag; its z-order of 50 lies below the 100 of header and
  // footer.
  CCNode* marker = CCNode::create();
  m_layoutRoot->addChild(marker, kFooterMarkerZOrder, kTagFooterMarker);
}

void BasicScene::onEnterTransitionDidFinish() {
  SceneManager* manager = SceneManager::getInstance();
  manager->setCurrentSceneId(m_sceneId);
  CCScene::onEnterTransitionDidFinish();
  // Balances the two shows of SceneManager::changeScene.
  manager->hideLoadingIndicator();
  manager->hideLoadingIndicator();
  SceneMusicManager::sharedSceneMusicManager()->playSceneMusic(m_sceneId);
}

void BasicScene::onExit() {
  CCScene::onExit();
  Util::resetCurrentShowPopupCount();
  CCLog("[%s] sceneId = %d", "onExit", m_sceneId);
  SceneManager* manager = SceneManager::getInstance();
  manager->setPreviousSceneId(m_sceneId);
  manager->setNextSceneId(SceneConst::kSceneIdNone);
  cleanup();
  removeAllChildren();
  // The node may have been freed with the children, so the pointer must not outlive them.
  m_layoutRoot = nullptr;
  // Comes last, since the removed children have by then given up the frames and textures they
  // used.
  purgeUnusedCaches();
}

void BasicScene::update(float dt) {
  // A countdown of 3 purges on the third update; at 0 the first test stops it from running below
  // zero.
  if (m_purgeCountdown > 0 && --m_purgeCountdown == 0) purgeUnusedCaches();
  if (CCMana* mana = CCMana::currentMana()) {
    if (mana->isInitialized()) mana->execute();
  }
  CCScene::update(dt);
  m_elapsed += dt;
  // Memory is read about once a second. Steps of 0.4 s reach 1.2 on the third, and the extra 0.2
  // is dropped by the reset.
  if (m_elapsed >= 1.0f) {
    m_elapsed = 0;
    CCDirector* director = CCDirector::sharedDirector();
    director->setFreeMemorySize(PlatformUtil::getFreeMemorySize());
    director->setResidentMemorySize(PlatformUtil::getResidentMemorySize());
  }
  if (!m_endActionFinished) return;
  // m_waitFrames starts at 1: the first update after the fade lowers it to 0, the second builds
  // the next scene. Clearing the flag first keeps the replacement from being made twice.
  if (m_waitFrames <= 0) {
    m_endActionFinished = false;
    if (BasicScene* next = BasicScene::create(m_nextSceneId)) {
      // Must precede replaceScene, because onEnter reads m_useFade to decide whether to fade in.
      next->changeSceneSetFadeIn();
      CCDirector::sharedDirector()->replaceScene(next);
    }
  }
  --m_waitFrames;
}

void BasicScene::changeScene(SceneConst::SceneId id, bool fade) {
  if (id > kMaxSceneId) engine::assertFailed("不正なシーンID");
  SceneConst* tables = SceneConst::getInstance();
  const int leaving = tables->getSceneGameDataGroup(m_sceneId);
  const int entering = tables->getSceneGameDataGroup(id);
  // The group being left is cleared before the next scene is built, so its init can't find the old
  // data.
  if (Data::GameDataManager::shouldClearGroupOnChange(leaving, entering)) {
    Data::GameDataManager::sharedManager()->clearGroup(leaving);
  }
  m_nextSceneId = id;
  m_useFade = fade;
  m_endActionFinished = false;
  setTouchDispatching(false);
  if (!fade) {
    // Building the next scene already turns touches on again, through its init.
    if (BasicScene* next = BasicScene::create(id)) CCDirector::sharedDirector()->replaceScene(next);
    return;
  }
  CCLayerColor* layer = createFadeLayer();
  // The layer may be the one of a fade-in still running. Left alone, that sequence would work
  // against the fade-out and at its end hide the layer and turn touches on.
  layer->stopAllActions();
  layer->setOpacity(0);
  // An earlier fade-in hides the layer when it ends.
  layer->setVisible(true);
  changeSceneFadeOutStart();
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kNotificationEndActionStarted, this);
}

void BasicScene::changeSceneSetFadeIn() {
  m_useFade = true;
  createFadeLayer();
  // Input stays off until the fade-in has ended.
  setTouchDispatching(false);
}

CCLayerColor* BasicScene::createFadeLayer() {
  // Both fades share one layer, found by its tag; a node of another class under that tag doesn't
  // count.
  if (auto* existing = dynamic_cast<CCLayerColor*>(getChildByTag(kTagFadeLayer))) return existing;
  CCLayerColor* layer = CCLayerColor::create(m_fadeColor);
  addChild(layer, kFadeLayerZOrder, kTagFadeLayer);
  // The scene itself is raised on tall screens; the layer covers the whole visible area.
  if (ScreenConst::isTallScreen()) layer->setPositionY(layer->getPosition().y - ScreenConst::kTallScreenShift);
  return layer;
}

void BasicScene::changeSceneFadeOutStart() {
  CCLayerColor* layer = createFadeLayer();
  const float duration = SceneManager::getInstance()->getFadeTime();
  layer->runAction(CCSequence::create(CCFadeTo::create(duration, 255),
                                      CCCallFunc::create(this, callfunc_selector(&BasicScene::onSceneEndActionFinished)),
                                      nullptr));
}

void BasicScene::changeSceneFadeInStart() {
  CCLayerColor* layer = createFadeLayer();
  const float duration = SceneManager::getInstance()->getFadeTime();
  layer->setOpacity(255);
  // The two actions run in turn, so the layer is hidden and input returns after opacity has
  // reached 0.
  layer->runAction(CCSequence::create(CCFadeTo::create(duration, 0),
                                      CCCallFunc::create(this, callfunc_selector(&BasicScene::onSceneStartActionFinished)),
                                      nullptr));
}

void BasicScene::onSceneEndActionFinished() {
  m_waitFrames = 1;
  m_endActionFinished = true;
}

void BasicScene::onSceneStartActionFinished() {
  if (m_useFade) {
    if (CCNode* layer = getChildByTag(kTagFadeLayer)) layer->setVisible(false);
  }
  setTouchDispatching(true);
  CCNotificationCenter::sharedNotificationCenter()->postNotification(kNotificationStartActionFinished, this);
}

// Any non-zero value switches the expected mode on.
extern "C" void gameExpectMissingScreens(int expected) { BasicScene::setMissingScreensExpected(expected != 0); }
