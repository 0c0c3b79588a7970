// @file The first scene: shows the loading indicator and moves to the opening drama or the title.
#pragma once

#include "engine/scene/CCLayer.h"

class CCScene;

namespace Zorvik {

class SplashScene : public CCLayer {
 public:
  // User-default keys: true after the first launch / true while this launch plays the drama.
  static constexpr const char* kDramaFlagKey = "dramaflg";
  static constexpr const char* kPlayDramaFlagKey = "playDramaflg";
  static constexpr int kDramaSceneId = 1;

  // A base scene for scene 0 with the splash layer in it.
  static CCScene* scene();
  static SplashScene* create();

  bool init() override;
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  // The drama on the first launch, the title on every later one.
  void checkAndMoveScene();

 private:
  // A launch from a push notification moves on this long after the splash has appeared.
  static constexpr float kStartupPushDelay = 1.0f;
  void delayedMoveScene(float dt);
};

}  // namespace Zorvik
