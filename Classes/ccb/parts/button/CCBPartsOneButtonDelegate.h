// @file What the owner of a one-button row is told.
#pragma once

class CCObject;

class CCBPartsOneButtonDelegate {
 public:
  virtual ~CCBPartsOneButtonDelegate() = default;

  virtual void buttonClicked(CCObject* sender) = 0;
};
