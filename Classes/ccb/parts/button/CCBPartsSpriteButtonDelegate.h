// @file What the owner of a sprite button is told.
#pragma once

class CCBPartsSpriteButton;

class CCBPartsSpriteButtonDelegate {
 public:
  virtual ~CCBPartsSpriteButtonDelegate() = default;

  virtual void pressedSpriteButton(CCBPartsSpriteButton* button) = 0;
};
