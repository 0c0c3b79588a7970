// @file What the owner of a single tab button hears when it is tapped.
#pragma once

class CCObject;

class CCBPartsCommonTabBtnDelegate {
 public:
  virtual ~CCBPartsCommonTabBtnDelegate() = default;

  // The button of the layout that was tapped.
  virtual void commonTabBtnClicked(CCObject* sender) = 0;
};
