// @file What the wish menu tells the scene that opened it.
#pragma once

class CCBPartsWishContainerMenuDelegate {
 public:
  virtual ~CCBPartsWishContainerMenuDelegate() = default;
  // The circle board button.
  virtual void menuBbsTapped() = 0;
};
