// @file What the owner of a three-button row is told.
#pragma once

class CCObject;

class CCBPartsThreeButtonsDelegate {
 public:
  virtual ~CCBPartsThreeButtonsDelegate() = default;

  virtual void buttonClicked(CCObject* sender) = 0;
};
