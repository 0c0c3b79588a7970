// @file The director: the running scene and the scene stack, the frame loop, and the engine's shared services.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

class CCActionManager;
class CCArray;
class CCEGLView;
class CCKeypadDispatcher;
class CCScene;
class CCScheduler;
class CCTouchDispatcher;

// One frame (mainLoop / mainLoopWithDelta), under the frame mutex:
//   1. pre-frame hooks (e.g. HTTP completions handed to this thread);
//   2. the scheduler with the frame's delta (time-scaled): updates by priority, then timers;
//   3. the action manager with the same scaled delta;
//   4. a pending scene change: the old scene's onExit (and cleanup when it leaves the stack),
//      then the new scene's onEnter and onEnterTransitionDidFinish;
//   5. the walk of the running scene: draw() on every visible node, GL only with a renderer;
//   6. the autorelease pool is drained.
// Steps 2 and 3 are skipped while the director is paused; nothing runs while animation is
// stopped.
class CCDirector : public CCObject {
 public:
  static CCDirector* sharedDirector();

  // Scenes. Every change takes effect at the start of step 4 of the next frame.
  void runWithScene(CCScene* scene);
  void replaceScene(CCScene* scene);
  void pushScene(CCScene* scene);
  void popScene();
  void popToRootScene();
  CCScene* getRunningScene() const { return m_pRunningScene; }
  // The scene the next frame switches to, or null.
  CCScene* getNextScene() const { return m_pNextScene; }
  unsigned int getSceneCount() const;
  // Ends the run: the next frame exits and cleans up every scene and stops animation.
  void end();

  // The frame loop.
  void mainLoop();
  void mainLoopWithDelta(float dt);
  void setAnimationInterval(double interval) { m_dAnimationInterval = interval; }
  double getAnimationInterval() const { return m_dAnimationInterval; }
  void startAnimation();
  void stopAnimation();
  bool isAnimating() const { return m_bAnimating; }
  void pause();
  void resume();
  bool isPaused() const { return m_bPaused; }
  float getDeltaTime() const { return m_fDeltaTime; }
  unsigned int getTotalFrames() const { return m_uTotalFrames; }
  void setNextDeltaTimeZero(bool zero) { m_bNextDeltaTimeZero = zero; }
  // Held for the whole of each frame; code on other threads takes it before touching the scene.
  std::recursive_mutex& getFrameMutex() { return m_frameMutex; }
  // Runs `hook` at the start of every frame, on the frame's thread; the id removes it.
  int addPreFrameHook(std::function<void()> hook);
  void removePreFrameHook(int id);

  // The view and the geometry of the design area.
  void setOpenGLView(CCEGLView* view);
  CCEGLView* getOpenGLView() const { return m_pobOpenGLView; }
  // The design size in points (the view's design resolution).
  CCSize getWinSize() const;
  CCSize getWinSizeInPixels() const;
  CCSize getVisibleSize() const;
  CCPoint getVisibleOrigin() const;
  // View space (y down) to design space (y up) and back.
  CCPoint convertToGL(const CCPoint& uiPoint) const;
  CCPoint convertToUI(const CCPoint& glPoint) const;
  void setContentScaleFactor(float scale);
  float getContentScaleFactor() const { return m_fContentScaleFactor; }
  void setDisplayStats(bool displayStats) { m_bDisplayStats = displayStats; }
  bool isDisplayStats() const { return m_bDisplayStats; }

  // Shared services.
  CCScheduler* getScheduler() const { return m_pScheduler; }
  CCActionManager* getActionManager() const { return m_pActionManager; }
  CCTouchDispatcher* getTouchDispatcher() const { return m_pTouchDispatcher; }
  CCKeypadDispatcher* getKeypadDispatcher() const { return m_pKeypadDispatcher; }
  // Frees what the caches hold and nobody uses: unused textures, then whatever the purge hooks free.
  void purgeCachedData();
  // Runs `hook` from purgeCachedData; caches made later (font data) register here.
  int addPurgeHook(std::function<void()> hook);
  void removePurgeHook(int id);

  // Memory figures the game records once a second (bytes).
  void setFreeMemorySize(int64_t bytes) { m_freeMemorySize = bytes; }
  int64_t getFreeMemorySize() const { return m_freeMemorySize; }
  void setResidentMemorySize(int64_t bytes) { m_residentMemorySize = bytes; }
  int64_t getResidentMemorySize() const { return m_residentMemorySize; }

  // Back to a fresh director for the next test: every scene exits and is cleaned up, schedules,
  // actions and touch and keypad registrations are dropped, counters, time scale and switches
  // are reset and the autorelease pool is drained. The view, the hooks and the services stay.
  void resetForTests();

 private:
  struct Hook {
    int id { 0 };
    std::function<void()> function;
  };

  CCDirector();
  ~CCDirector() override;

  void runFrame(float dt);
  int addHook(std::vector<Hook>& hooks, std::function<void()> hook);
  static void runHooks(const std::vector<Hook>& hooks);
  static void removeHook(std::vector<Hook>& hooks, int id);
  void setPendingScene(CCScene* scene);
  void setNextScene();
  void purgeScenes();
  float realDelta();

  CCScheduler* m_pScheduler { nullptr };
  CCActionManager* m_pActionManager { nullptr };
  CCTouchDispatcher* m_pTouchDispatcher { nullptr };
  CCKeypadDispatcher* m_pKeypadDispatcher { nullptr };
  CCEGLView* m_pobOpenGLView { nullptr };

  CCScene* m_pRunningScene { nullptr };
  CCScene* m_pNextScene { nullptr };
  CCArray* m_pobScenesStack { nullptr };
  // Whether the scene being left gets cleanup (it leaves the stack) or only onExit (pushed over).
  bool m_bSendCleanupToScene { false };
  bool m_bPurgeDirectorInNextLoop { false };

  double m_dAnimationInterval { 1.0 / 60 };
  bool m_bAnimating { true };
  bool m_bPaused { false };
  bool m_bDisplayStats { false };
  bool m_bNextDeltaTimeZero { true };
  float m_fDeltaTime { 0.0f };
  unsigned int m_uTotalFrames { 0 };
  int64_t m_lastFrameMicros { 0 };
  float m_fContentScaleFactor { 1.0f };
  int64_t m_freeMemorySize { 0 };
  int64_t m_residentMemorySize { 0 };

  std::recursive_mutex m_frameMutex;
  std::vector<Hook> m_preFrameHooks;
  std::vector<Hook> m_purgeHooks;
  int m_nextHookId { 1 };
};
