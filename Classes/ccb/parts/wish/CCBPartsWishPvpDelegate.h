// @file What the rival panel tells the wish quest scene.
#pragma once

class CCBPartsWishPvpDelegate {
 public:
  virtual ~CCBPartsWishPvpDelegate() = default;
  // The player ran away and the server has taken the escape.
  virtual void pvpEscape() = 0;
};
