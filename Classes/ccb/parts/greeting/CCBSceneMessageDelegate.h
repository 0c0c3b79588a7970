// @file What the one-to-one message part tells the screen that slid it in.
#pragma once

class CCBSceneMessageDelegate {
 public:
  virtual ~CCBSceneMessageDelegate() = default;
  // The part has slid out and left its parent (told once).
  virtual void didHideSceneMessage() {}
};
