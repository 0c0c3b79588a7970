// @file What the room's greeting panel tells the room scene.
#pragma once

class CCBPartsVothGreetingDelegate {
 public:
  virtual ~CCBPartsVothGreetingDelegate() = default;
  // The greeting coins changed: the header shows the new mini coins.
  virtual void updateMiniCoin() {}
};
