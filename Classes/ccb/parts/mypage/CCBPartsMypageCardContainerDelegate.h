// @file What the home's card panel tells the home screen.
#pragma once

class CCBPartsMypageCardContainerDelegate {
 public:
  virtual ~CCBPartsMypageCardContainerDelegate() = default;
  // "In" (false) or "out" (true) has ended.
  virtual void endAnimationCallbackMypageContainer(bool out) = 0;
  virtual void loadedCardTexture() = 0;
  virtual void pressedPlayVoice() = 0;
  virtual void pressedEpisode() = 0;
  virtual void pressedCardContainerChangeScene(int sceneId) = 0;
  virtual void toggleCardContainer(bool visible) = 0;
};
