// @file The listener of the home menu panel (the home screen).
#pragma once

class CCBPartsMypageMenuContainerDelegate {
 public:
  virtual ~CCBPartsMypageMenuContainerDelegate() = default;
  // Both notice icons have loaded their pictures.
  virtual void loadedMenuTextureIcon() = 0;
  // "allIn" (false) or "out" (true) has ended.
  virtual void endAnimationCallbackMypageContainer(bool out) = 0;
};
