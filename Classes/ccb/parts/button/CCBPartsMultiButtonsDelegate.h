// @file What the owner of a multi-button row is told.
#pragma once

class CCObject;

class CCBPartsMultiButtonsDelegate {
 public:
  virtual ~CCBPartsMultiButtonsDelegate() = default;

  virtual void buttonClicked(CCObject* sender) = 0;
};
