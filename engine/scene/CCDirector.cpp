// @file The director: scene changes, the frame loop and the shared services.
#include "engine/scene/CCDirector.h"

#include <algorithm>
#include <chrono>

#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/input/CCKeypadDispatcher.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/Renderer.h"

namespace {

// The steady clock never runs backwards, so a change of the device's time can't disturb frame
// deltas.
int64_t steadyMicros() {
  using namespace std::chrono;
  return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

// The caller owns the one reference. Both the constructor and resetForTests build their dispatcher
// here, so each gets an initialized one.
CCTouchDispatcher* makeTouchDispatcher() {
  auto* dispatcher = new CCTouchDispatcher();
  dispatcher->init();
  return dispatcher;
}

}  // namespace

CCDirector* CCDirector::sharedDirector() {
  // Made on first use and kept for the life of the process.
  static CCDirector* director = new CCDirector();
  return director;
}

CCDirector::CCDirector()
    : m_pScheduler(new CCScheduler()),
      m_pActionManager(new CCActionManager()),
      m_pTouchDispatcher(makeTouchDispatcher()),
      m_pKeypadDispatcher(new CCKeypadDispatcher()),
      m_pobScenesStack(new CCArray()) {}

// The scenes go first, as purgeScenes still walks the scene stack. The keypad dispatcher is
// deleted outright, while the other services are reference counted.
CCDirector::~CCDirector() {
  purgeScenes();
  CC_SAFE_RELEASE(m_pobScenesStack);
  delete m_pKeypadDispatcher;
  CC_SAFE_RELEASE(m_pTouchDispatcher);
  CC_SAFE_RELEASE(m_pActionManager);
  CC_SAFE_RELEASE(m_pScheduler);
}

// Scenes

void CCDirector::setPendingScene(CCScene* scene) {
  // The pending slot owns one reference. Asking twice for the same scene changes nothing, and a
  // scene displaced before its frame comes is released without ever being entered.
  if (scene == m_pNextScene) return;
  CC_SAFE_RETAIN(scene);
  CC_SAFE_RELEASE(m_pNextScene);
  m_pNextScene = scene;
}

void CCDirector::runWithScene(CCScene* scene) {
  if (!scene) {
    CCLogAssert("CCDirector::runWithScene: scene must not be null");
    return;
  }
  if (m_pRunningScene) CCLogAssert("CCDirector::runWithScene: a scene is already running");
  pushScene(scene);
  startAnimation();
}

void CCDirector::replaceScene(CCScene* scene) {
  if (!scene) {
    CCLogAssert("CCDirector::replaceScene: scene must not be null");
    return;
  }
  if (m_pobScenesStack->count() == 0) {
    CCLogAssert("CCDirector::replaceScene: no scene yet; use runWithScene");
    runWithScene(scene);
    return;
  }
  m_bSendCleanupToScene = true;
  // The stack changes at once, but the running scene stays on screen until the next switch, kept
  // alive by the reference in m_pRunningScene.
  m_pobScenesStack->replaceObjectAtIndex(m_pobScenesStack->count() - 1, scene);
  setPendingScene(scene);
}

void CCDirector::pushScene(CCScene* scene) {
  if (!scene) {
    CCLogAssert("CCDirector::pushScene: scene must not be null");
    return;
  }
  // The covered scene stays on the stack, so it gets only its exit calls and keeps its schedules
  // for its return.
  m_bSendCleanupToScene = false;
  m_pobScenesStack->addObject(scene);
  setPendingScene(scene);
}

void CCDirector::popScene() {
  if (m_pobScenesStack->count() == 0) {
    CCLogAssert("CCDirector::popScene: no scene to pop");
    return;
  }
  m_pobScenesStack->removeLastObject();
  unsigned int count = m_pobScenesStack->count();
  // Popping the last scene ends the run. The scene is off the stack by now, yet m_pRunningScene
  // still holds it, so purgeScenes can exit and clean it up.
  if (count == 0) {
    end();
    return;
  }
  m_bSendCleanupToScene = true;
  setPendingScene(static_cast<CCScene*>(m_pobScenesStack->objectAtIndex(count - 1)));
}

void CCDirector::popToRootScene() {
  unsigned int count = m_pobScenesStack->count();
  if (count <= 1) return;
  // With A, B, C on the stack and C running, C is removed without cleanup here, B is cleaned up,
  // and A becomes pending. Cleanup comes before the removal, which may drop the scene's last
  // reference.
  while (m_pobScenesStack->count() > 1) {
    auto* scene = static_cast<CCScene*>(m_pobScenesStack->lastObject());
    // Scenes under the running one were pushed over (exited, not cleaned up); the running one
    // is cleaned up when the switch happens.
    if (scene != m_pRunningScene) scene->cleanup();
    m_pobScenesStack->removeLastObject();
  }
  m_bSendCleanupToScene = true;
  setPendingScene(static_cast<CCScene*>(m_pobScenesStack->lastObject()));
}

unsigned int CCDirector::getSceneCount() const {
  return m_pobScenesStack->count();
}

void CCDirector::end() {
  // Only sets a flag, so a frame in progress finishes with its scenes intact.
  m_bPurgeDirectorInNextLoop = true;
}

void CCDirector::setNextScene() {
  // Taken first: the hooks below may ask for another change, which then waits a frame.
  CCScene* entering = m_pNextScene;
  m_pNextScene = nullptr;
  // Copied before any scene hook runs, since a push or pop from onExit would change the flag for
  // this switch.
  const bool cleanupLeaving = m_bSendCleanupToScene;
  CCScene* leaving = m_pRunningScene;

  // Both can be the same scene, for example after a push and a pop within one frame. It then
  // neither exits nor enters again, and only the extra reference is released.
  if (leaving && leaving != entering) {
    leaving->onExitTransitionDidStart();
    leaving->onExit();
    if (cleanupLeaving) leaving->cleanup();
  }
  // Set before the entering hooks, so getRunningScene() called from onEnter already gives the new
  // scene.
  m_pRunningScene = entering;  // takes over the pending reference
  CC_SAFE_RELEASE(leaving);
  if (entering && !entering->isRunning()) {
    entering->onEnter();
    entering->onEnterTransitionDidFinish();
  }
}

void CCDirector::purgeScenes() {
  CCScene* running = m_pRunningScene;
  // Cleared first, so the exit hooks of the scene find no running scene.
  m_pRunningScene = nullptr;
  if (running) {
    if (running->isRunning()) {
      running->onExitTransitionDidStart();
      running->onExit();
    }
    running->cleanup();
    running->release();
  }
  // A pending scene is dropped here, after the exit hooks, so one requested by those hooks goes
  // too.
  setPendingScene(nullptr);
  // Scenes pushed over were exited when they were covered; they still hold schedules.
  for (CCObject* object : *m_pobScenesStack) {
    // The running scene was cleaned up above. The test keeps it from being cleaned up twice when
    // it is also on the stack.
    if (object != running) static_cast<CCScene*>(object)->cleanup();
  }
  m_pobScenesStack->removeAllObjects();
}

// The frame loop

float CCDirector::realDelta() {
  int64_t now = steadyMicros();
  float dt = 0.0f;
  // A last time of 0 means no frame has been measured yet. Otherwise the difference becomes
  // seconds: from 1000000 to 1016000 microseconds gives 0.016.
  if (!m_bNextDeltaTimeZero && m_lastFrameMicros != 0) {
    dt = std::max(0.0f, static_cast<float>(now - m_lastFrameMicros) / 1e6f);
  }
  m_bNextDeltaTimeZero = false;
  m_lastFrameMicros = now;
  return dt;
}

void CCDirector::mainLoop() {
  runFrame(realDelta());
}

void CCDirector::mainLoopWithDelta(float dt) {
  m_bNextDeltaTimeZero = false;
  // The real time is noted even though dt was given, so a later mainLoop() measures from this
  // frame and not from an older one.
  m_lastFrameMicros = steadyMicros();
  runFrame(std::max(0.0f, dt));
}

void CCDirector::runFrame(float dt) {
  // The mutex is recursive, so a hook or node callback on this thread may lock it again without
  // blocking.
  std::lock_guard<std::recursive_mutex> lock(m_frameMutex);
  // Comes before the m_bAnimating test, so end() takes effect even when animation is stopped.
  if (m_bPurgeDirectorInNextLoop) {
    m_bPurgeDirectorInNextLoop = false;
    purgeScenes();
    stopAnimation();
    CCAutoreleasePool::getInstance()->clear();
    return;
  }
  if (!m_bAnimating) return;

  m_fDeltaTime = dt;
  // Outside the pause test, so the hooks run in paused frames too.
  runHooks(m_preFrameHooks);
  if (!m_bPaused) {
    m_pScheduler->update(dt);
    // The scheduler gets the raw delta, but the action manager needs it scaled here: 0.016 at a
    // time scale of 0.5 becomes 0.008. The scale is read after the scheduler's update, so a change
    // made by a callback already counts.
    m_pActionManager->update(dt * m_pScheduler->getTimeScale());
  }
  // After the updates, so a scene requested by one of them is entered and drawn in this same
  // frame. It also runs while paused.
  if (m_pNextScene) setNextScene();

  engine::Renderer* renderer = engine::Renderer::current();
  if (renderer) renderer->beginFrame();
  if (m_pRunningScene) m_pRunningScene->visit();
  if (renderer) renderer->endFrame();

  ++m_uTotalFrames;
  // Last, so that objects autoreleased during the frame stay valid until it has been drawn.
  CCAutoreleasePool::getInstance()->clear();
}

void CCDirector::startAnimation() {
  // Only a real restart zeroes the next delta, which keeps the stopped time out of it. A call
  // while already animating loses no time.
  if (!m_bAnimating) m_bNextDeltaTimeZero = true;
  m_bAnimating = true;
}

void CCDirector::stopAnimation() {
  m_bAnimating = false;
}

void CCDirector::pause() {
  m_bPaused = true;
}

void CCDirector::resume() {
  // Without this return, a resume() with no pause before it would throw away one frame's delta.
  if (!m_bPaused) return;
  m_bPaused = false;
  m_bNextDeltaTimeZero = true;
}

void CCDirector::runHooks(const std::vector<Hook>& hooks) {
  // A copy: a hook may add or remove hooks.
  std::vector<Hook> current = hooks;
  for (const Hook& hook : current) {
    if (hook.function) hook.function();
  }
}

void CCDirector::removeHook(std::vector<Hook>& hooks, int id) {
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& hook) { return hook.id == id; }),
              hooks.end());
}

int CCDirector::addHook(std::vector<Hook>& hooks, std::function<void()> hook) {
  // Both hook lists draw on the same counter, so an id is unique across them. It must still be
  // given to the remove method of its own list; the other one finds no match and does nothing.
  int id = m_nextHookId++;
  hooks.push_back({ id, std::move(hook) });
  return id;
}

int CCDirector::addPreFrameHook(std::function<void()> hook) {
  return addHook(m_preFrameHooks, std::move(hook));
}

void CCDirector::removePreFrameHook(int id) {
  removeHook(m_preFrameHooks, id);
}

int CCDirector::addPurgeHook(std::function<void()> hook) {
  return addHook(m_purgeHooks, std::move(hook));
}

void CCDirector::removePurgeHook(int id) {
  removeHook(m_purgeHooks, id);
}

// View and geometry

void CCDirector::setOpenGLView(CCEGLView* view) {
  // Stores the pointer without retaining it, so the view must outlive its use here. Null makes the
  // size getters fall back to the shared view.
  m_pobOpenGLView = view;
}

CCSize CCDirector::getWinSize() const {
  CCEGLView* view = m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
  return view->getDesignResolutionSize();
}

CCSize CCDirector::getWinSizeInPixels() const {
  // A design size of 480 x 320 at a scale factor of 2 gives 960 x 640.
  return getWinSize() * m_fContentScaleFactor;
}

CCSize CCDirector::getVisibleSize() const {
  CCEGLView* view = m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
  return view->getVisibleSize();
}

CCPoint CCDirector::getVisibleOrigin() const {
  CCEGLView* view = m_pobOpenGLView ? m_pobOpenGLView : CCEGLView::sharedOpenGLView();
  return view->getVisibleOrigin();
}

CCPoint CCDirector::convertToGL(const CCPoint& uiPoint) const {
  // Mirrors y within the design height: at a height of 320, y 20 becomes 300. convertToUI does the
  // same sum, so one undoes the other.
  return CCPoint(uiPoint.x, getWinSize().height - uiPoint.y);
}

CCPoint CCDirector::convertToUI(const CCPoint& glPoint) const {
  return CCPoint(glPoint.x, getWinSize().height - glPoint.y);
}

void CCDirector::setContentScaleFactor(float scale) {
  if (scale <= 0) {
    CCLogAssert("CCDirector::setContentScaleFactor: scale must be above 0");
    return;
  }
  m_fContentScaleFactor = scale;
  // The factor is held in two places, so change it only through this method; otherwise the two
  // would disagree.
  engine::ContentScale::set(scale);
}

// Services

void CCDirector::purgeCachedData() {
  CCTextureCache::sharedTextureCache()->removeUnusedTextures();
  runHooks(m_purgeHooks);
}

void CCDirector::resetForTests() {
  std::lock_guard<std::recursive_mutex> lock(m_frameMutex);
  // The scenes go first, so that their exit and cleanup hooks still find the old services in
  // place.
  purgeScenes();
  m_pScheduler->unscheduleAll();
  m_pScheduler->setTimeScale(1.0f);
  m_pActionManager->removeAllActions();
  // Fresh dispatchers: no delegates, and no finger left down by the last test.
  CC_SAFE_RELEASE(m_pTouchDispatcher);
  // Pointers taken earlier from getTouchDispatcher() or getKeypadDispatcher() are stale after this
  // and must be fetched again.
  m_pTouchDispatcher = makeTouchDispatcher();
  delete m_pKeypadDispatcher;
  m_pKeypadDispatcher = new CCKeypadDispatcher();

  m_bSendCleanupToScene = false;
  m_bPurgeDirectorInNextLoop = false;
  m_dAnimationInterval = 1.0 / 60;
  m_bAnimating = true;
  m_bPaused = false;
  m_bDisplayStats = false;
  m_bNextDeltaTimeZero = true;
  m_fDeltaTime = 0.0f;
  m_uTotalFrames = 0;
  m_lastFrameMicros = 0;
  m_freeMemorySize = 0;
  m_residentMemorySize = 0;
  // Goes through the setter so that engine::ContentScale is reset as well.
  setContentScaleFactor(1.0f);
  // Last, to free also what the teardown above has autoreleased.
  CCAutoreleasePool::getInstance()->clear();
}
