// @file The base scene every screen runs in: its layout, tall-screen placement, per-frame work and the fades of a scene change.
#pragma once

#include "Classes/SceneManager/SceneConst.h"
#include "engine/base/ccTypes.h"
#include "engine/scene/CCScene.h"

class CCLayerColor;

// Built from one row of the scene tables. The scene manager decides the next scene and calls
// changeScene on the running one, which fades out, builds the next BasicScene on the second
// frame after the fade and lets that one fade in.
class BasicScene : public CCScene {
 public:
  // Every base scene carries its scene id as its node tag.
  static constexpr int kTagFadeLayer = 22360679;
  static constexpr int kTagCommonHeader = 900;
  static constexpr int kTagCommonFooter = 901;
  static constexpr int kTagFooterMarker = 777;
  static constexpr int kFadeLayerZOrder = 2;
  static constexpr int kHeaderFooterZOrder = 100;
  static constexpr int kFooterMarkerZOrder = 50;
  static constexpr SceneConst::SceneId kMaxSceneId = 99998;
  // The movie debug scene plays its movies without the shared movie manager.
  static constexpr SceneConst::SceneId kSceneIdMovieDebug = 90014;

  static BasicScene* create(SceneConst::SceneId id);

  // Whether scenes whose screen class is not registered are expected (a desktop build whose
  // feature screens are still to come): each then says so once in a plain line instead of
  // raising the missing-loader assertion. Off by default.
  static void setMissingScreensExpected(bool expected);

  void update(float dt) override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  virtual bool initWithSceneId(SceneConst::SceneId id);

  // Starts the change from this (running) scene to `id`, with or without a fade.
  void changeScene(SceneConst::SceneId id, bool fade);
  // Marks the scene to fade in when it comes on screen and makes its fade layer.
  void changeSceneSetFadeIn();
  CCLayerColor* createFadeLayer();
  void changeSceneFadeOutStart();
  void changeSceneFadeInStart();
  void onSceneEndActionFinished();
  void onSceneStartActionFinished();

  SceneConst::SceneId getSceneId() const { return m_sceneId; }
  SceneConst::SceneId getNextSceneId() const { return m_nextSceneId; }
  // The root node of the scene's layout, or null.
  CCNode* getLayoutRoot() const { return m_layoutRoot; }
  // Frames until the engine caches are purged (0: none pending).
  void setPurgeCountdown(int frames) { m_purgeCountdown = frames; }

 private:
  void loadLayout();
  void placeHeaderAndFooter();
  // The platform's own header and footer bars: shown for normal layouts, hidden for tall ones.
  void showPlatformBars();
  // Every scene but 0 and the movie debug scene holds the movie manager node.
  void addMovieManager();

  SceneConst::SceneId m_sceneId { 0 };
  SceneConst::SceneId m_nextSceneId { SceneConst::kSceneIdNone };
  bool m_endActionFinished { false };
  ccColor4B m_fadeColor { 0, 0, 0, 255 };
  float m_elapsed { 0 };
  bool m_useFade { false };
  int m_waitFrames { 0 };
  int m_purgeCountdown { 0 };
  CCNode* m_layoutRoot { nullptr };
};

// C entry for the desktop host, which plays the app before every screen exists.
extern "C" {
__attribute__((visibility("default"))) void gameExpectMissingScreens(int expected);
}
