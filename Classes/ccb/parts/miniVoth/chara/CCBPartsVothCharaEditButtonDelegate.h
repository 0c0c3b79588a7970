// @file The listener of a mini character's deck-editing button.
#pragma once

class CCNode;

class CCBPartsVothCharaEditButtonDelegate {
 public:
  virtual ~CCBPartsVothCharaEditButtonDelegate() = default;
  virtual void pressedVothCharaEditButton(CCNode* button) = 0;
};
