// @file What a card tile tells its owner: a tap and a long press.
#pragma once

class CCObject;

class CCBPartsThumbDelegate {
 public:
  virtual ~CCBPartsThumbDelegate() = default;
  virtual void singleTapFromThumb(CCObject* sender) = 0;
  virtual void longTapFromThumb(CCObject* sender) = 0;
};
