// @file What the circle menu tells the scene that opened it.
#pragma once

class CCBPartsWishGuildMenu;

class CCBPartsWishGuildMenuDelegate {
 public:
  virtual ~CCBPartsWishGuildMenuDelegate() = default;
  // The close button: the scene returns to its own state and removes the menu.
  virtual void pressedGuildMenuClose(CCBPartsWishGuildMenu* menu) = 0;
};
